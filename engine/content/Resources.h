#pragma once
// The content folder: templates and plain data files by resource path,
// "Levels/Level001" for <content>/Levels/Level001.json, each loaded once and
// cached until ClearCache (every scene change). Paths come from authored data
// and remote configuration, so absolute paths and ".." are refused with a
// ContentError.
//
// Templates are handed out as shared ownership: one the game keeps (a level it
// caches) lives on after ClearCache; a later load reads the file again. Hold
// the result in `auto`.
//
// Load* give nullptr for a missing file, and for a bad one, whose ContentError
// message is logged once; Require* throw ContentError for both.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"

namespace Engine {

class Resources final : public Module {
public:
    // The registry must outlive the module.
    Resources(std::filesystem::path contentDir, const ComponentRegistry& registry);

    const std::filesystem::path& ContentDir() const { return m_ContentDir; }
    const ComponentRegistry& Registry() const { return m_Registry; }

    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // Never nullptr.
    std::shared_ptr<const Template> RequireTemplate(std::string_view path);
    // Pointers and references to data files stay valid until ClearCache.
    const nlohmann::json* LoadJson(std::string_view path);
    const nlohmann::json& RequireJson(std::string_view path);

    void ClearCache();

private:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> Value;
        std::string Error;  // when the file is bad
        bool Reported = false;
    };
    template <class T>
    using Cache = std::unordered_map<std::string, Entry<T>>;

    std::shared_ptr<const Template> FetchTemplate(std::string_view path, bool required);
    std::shared_ptr<const nlohmann::json> FetchJson(std::string_view path, bool required);
    template <class T, class Build>
    std::shared_ptr<const T> Fetch(Cache<T>& cache, const std::string& key, bool required,
                                   Build build);

    std::filesystem::path m_ContentDir;
    const ComponentRegistry& m_Registry;
    Cache<Template> m_Templates;
    Cache<nlohmann::json> m_Json;
    std::vector<std::string> m_Loading;  // templates being loaded, outermost first
};

}  // namespace Engine
