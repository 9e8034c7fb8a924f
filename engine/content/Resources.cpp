/*
 * Turns resource paths into parsed templates and data documents, kept in one cache for each kind
 * under the path as written. The public calls differ in the required flag they pass down; the
 * cache lookup, reading, building and error handling then run through one shared routine.
 * Templates add a stack of the loads in progress, since building one may call back in for another;
 * that stack finds cycles and bounds the nesting. A ContentError from an existing file is cached
 * too, so a bad file is not read again before ClearCache.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/content/JsonReader.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Real content files stay below 100 KB.
constexpr std::size_t MaxContentFileBytes = 16 << 20;
// Templates nesting templates: each file loads the next one inside its own load.
constexpr std::size_t MaxTemplateChain = 32;

// The cache key: the path as written, once it is known to stay inside the content folder.
std::string CheckedPath(std::string_view path) {
    // Compared part by part, so "a/../b" is refused while a name such as "a..b" passes. The path
    // is not normalized: "A/B" and "A/./B" reach the same file but get separate cache entries.
    const std::filesystem::path relative(path);
    const bool escapes = relative.empty() || relative.has_root_path() ||
                         std::ranges::any_of(relative, [](const std::filesystem::path& part) {
                             return part == "..";
                         });
    if (escapes) {
        throw ContentError(
            fmt::format("resource path \"{}\": expected a relative path inside the content folder, "
                        "without \"..\"",
                        path));
    }
    return std::string(path);
}

nlohmann::json ReadDocument(const std::filesystem::path& file, const std::string& name) {
    try {
        return Json::Parse(ReadFileText(file, MaxContentFileBytes));
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace

Resources::Resources(std::filesystem::path contentDir, const ComponentRegistry& registry)
    : m_ContentDir(std::move(contentDir)), m_Registry(registry) {}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    return FetchTemplate(path, false);
}

std::shared_ptr<const Template> Resources::RequireTemplate(std::string_view path) {
    return FetchTemplate(path, true);
}

const nlohmann::json* Resources::LoadJson(std::string_view path) {
    // The shared pointer returned here is a temporary; the cache entry keeps the document alive
    // behind the raw pointer.
    return FetchJson(path, false).get();
}

const nlohmann::json& Resources::RequireJson(std::string_view path) {
    return *FetchJson(path, true);
}

void Resources::ClearCache() {
    m_Templates.clear();
    m_Json.clear();
}

std::shared_ptr<const Template> Resources::FetchTemplate(std::string_view path, bool required) {
    const std::string key = CheckedPath(path);
    // A template enters the cache only after its build, so a file reaching itself would recurse
    // without end unless caught here. With X, A and B loading, asking for A again reports "A -> B
    // -> A", leaving out X.
    if (const auto loading = std::ranges::find(m_Loading, key); loading != m_Loading.end()) {
        throw ContentError(fmt::format("{}.json: template cycle: {} -> {}", key,
                                       fmt::join(loading, m_Loading.end(), " -> "), key));
    }
    if (m_Loading.size() >= MaxTemplateChain) {
        throw ContentError(fmt::format("{}.json: nested templates more than {} files deep: {}", key,
                                       MaxTemplateChain, fmt::join(m_Loading, " -> ")));
    }
    return Fetch(
        m_Templates, key, required, [&](const nlohmann::json& document, const std::string& file) {
            const TemplateSource source{file, m_Registry, [this](const std::string& nested) {
                                            return FetchTemplate(nested, true);
                                        }};
            // Popped on both ways out: a key left behind by a failed load would make the next
            // request for it look like a cycle.
            m_Loading.push_back(key);
            try {
                std::shared_ptr<const Template> loaded = Template::Load(document, source);
                m_Loading.pop_back();
                return loaded;
            } catch (...) {
                m_Loading.pop_back();
                throw;
            }
        });
}

std::shared_ptr<const nlohmann::json> Resources::FetchJson(std::string_view path, bool required) {
    return Fetch(m_Json, CheckedPath(path), required,
                 [](nlohmann::json document, const std::string&) {
                     return std::make_shared<const nlohmann::json>(std::move(document));
                 });
}

template <class T, class Build>
std::shared_ptr<const T> Resources::Fetch(Cache<T>& cache, const std::string& key, bool required,
                                          Build build) {
    const std::string name = key + ".json";
    if (const auto cached = cache.find(key); cached != cache.end()) {
        Entry<T>& entry = cached->second;
        // An entry without a value is a remembered failure. Reported is still false if required
        // loads alone have met it, so the first optional one logs it.
        if (entry.Value) return entry.Value;
        if (required) throw ContentError(entry.Error);
        if (!std::exchange(entry.Reported, true)) Log::Error("{}", entry.Error);
        return nullptr;
    }
    const std::filesystem::path file = m_ContentDir / name;
    // A missing file leaves no cache entry, so one added later is found without ClearCache.
    if (!std::filesystem::is_regular_file(file)) {
        if (required)
            throw ContentError(fmt::format("{}: no such file in {}", name, m_ContentDir.string()));
        return nullptr;
    }
    try {
        std::shared_ptr<const T> value = build(ReadDocument(file, name), name);
        cache[key].Value = value;
        return value;
    } catch (const ContentError& error) {
        // Nested and required loads leave the report to whoever catches the error.
        cache[key] = {nullptr, error.what(), !required};
        if (required) throw;
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace Engine
