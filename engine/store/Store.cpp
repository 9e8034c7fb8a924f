#include "engine/store/Store.h"

#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/sqlite/SaveFile.h"

namespace Engine {
namespace {

// Appends to the name itself, where the / operator would add a path component: "a.db" becomes
// "a.db.damaged".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
            std::string_view why) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw SaveFileError(fmt::format("{}; cannot move {} to {}: {}", why, from.string(),
                                        to.string(), error.message()),
                            false);
    }
}

constexpr const char* kCompanions[] = {"-journal", "-wal"};

// Renames a damaged file to the first free "<path>.damaged[-N]", so an earlier one
// is never overwritten, and returns the new name.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view damage) {
    std::filesystem::path aside = WithSuffix(path, ".damaged");
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    // A leftover journal goes along, or SQLite would replay it into the fresh file.
    // It goes first: should the run stop between the two, the next recovery picks
    // the same free name for the file and joins them again. Usually there is none,
    // so a failed rename here is expected.
    for (const char* companion : kCompanions)
        std::filesystem::rename(WithSuffix(path, companion), WithSuffix(aside, companion), error);
    Rename(path, aside, damage);
    return aside;
}

// A file and whatever SQLite keeps beside it.
void RemoveWithCompanions(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    for (const char* companion : kCompanions)
        std::filesystem::remove(WithSuffix(path, companion), error);
}

void ReportBadRows(const std::filesystem::path& path, const std::vector<BadRow>& rows) {
    for (const BadRow& row : rows) {
        Log::Error("save file {}: key \"{}\" {}; that row is not used", path.string(), row.Key,
                   row.Problem);
    }
}

}  // namespace

Store::Store(std::filesystem::path path, StoreOptions options)
    : m_Path(std::move(path)), m_Options(std::move(options)) {
    Open();
}

// Nothing is flushed here, so changes still pending are lost unless the caller has called Flush.
// The definition sits where SaveFile is a complete type, as destroying m_File requires.
Store::~Store() = default;

bool Store::Open() {
    try {
        OpenOrRecover();
        return true;
    } catch (const SaveFileError& error) {
        Log::Error("cannot use save file {}: {}; progress is kept in memory until it can be",
                   m_Path.string(), error.what());
        return false;
    }
}

void Store::OpenOrRecover() {
    FinishRecovery();
    try {
        auto file = std::make_unique<SaveFile>(m_Path, m_Options.BusyTimeout);
        SaveContents contents = file->Read();
        ReportBadRows(m_Path, contents.BadRows);
        Load(contents.Values, false);
        m_File = std::move(file);
    } catch (const SaveFileError& error) {
        if (!error.Damaged()) throw;
        Recover(error.what());
    }
}

// A recovery that stopped after the damaged file moved aside left the complete
// fresh file beside the save: it is moved into place. One that stopped earlier
// left the damaged file in place and perhaps part of a fresh one, which goes.
void Store::FinishRecovery() {
    const std::filesystem::path recovering = WithSuffix(m_Path, ".recovering");
    std::error_code error;
    if (!std::filesystem::exists(recovering, error)) return;
    if (std::filesystem::exists(m_Path, error)) {
        RemoveWithCompanions(recovering);
        return;
    }
    Rename(recovering, m_Path, "cannot finish the recovery of a damaged save");
    Log::Error(
        "save file {}: finished the recovery of a damaged save that an earlier run left "
        "unfinished",
        m_Path.string());
}

// Keeps the damaged file aside as it was and carries what it still holds into a
// fresh one, written in full before the damaged one moves.
void Store::Recover(const std::string& damage) {
    const SaveContents salvaged = SaveFile::Salvage(m_Path);
    // Loaded first, so that they stay in memory even if the file cannot be replaced.
    Load(salvaged.Values, true);
    const std::filesystem::path recovering = WithSuffix(m_Path, ".recovering");
    RemoveWithCompanions(recovering);
    Step("salvaged");
    {
        std::vector<std::pair<const std::string*, const StoredValue*>> rows;
        for (const auto& [key, value] : salvaged.Values) rows.emplace_back(&key, &value);
        SaveFile(recovering, m_Options.BusyTimeout).Write(rows);
    }
    Step("written");
    m_MovedAside = MoveAside(m_Path, damage);
    Step("moved aside");
    Rename(recovering, m_Path, damage);
    Step("replaced");
    const std::size_t kept = salvaged.Values.size();
    Log::Error("save file {} is damaged: {}; moved it aside to {} and started afresh{}",
               m_Path.string(), damage, m_MovedAside->string(),
               kept == 0 ? "" : fmt::format(" with the {} keys still readable", kept));
    ReportBadRows(*m_MovedAside, salvaged.BadRows);
    m_File = std::make_unique<SaveFile>(m_Path, m_Options.BusyTimeout);
    // What the fresh file holds is saved; a key this run set since stays pending.
    for (const auto& [key, value] : salvaged.Values) {
        Entry& entry = m_Entries.find(key)->second;
        if (entry.Value == value) entry.Pending = false;
    }
}

void Store::Step(std::string_view name) const {
    if (m_Options.AfterRecoveryStep) m_Options.AfterRecoveryStep(name);
}

// A key this run has already set keeps its value.
void Store::Load(const StoredValues& values, bool pending) {
    for (const auto& [key, value] : values) m_Entries.emplace(key, Entry{value, pending});
}

int32_t Store::GetInt(std::string_view key, int32_t defaultValue) const {
    // Types are not converted: a key holding the string "5" gives the default here, just as an
    // absent key does.
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return std::string(value ? *value : defaultValue);
}

bool Store::HasKey(std::string_view key) const {
    return m_Entries.contains(key);
}

Store::ValueType Store::TypeOf(std::string_view key) const {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) return ValueType::None;
    return std::holds_alternative<int32_t>(found->second.Value) ? ValueType::Int
                                                                : ValueType::String;
}

void Store::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::Set(std::string_view key, StoredValue value) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        m_Entries.emplace(std::string(key), Entry{std::move(value), true});
    } else if (found->second.Value != value) {
        found->second = Entry{std::move(value), true};
    }
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = m_Entries.find(key);
    // get_if gives null when the entry holds the other type, so callers cannot tell that from a
    // missing key; TypeOf can.
    return found == m_Entries.end() ? nullptr : std::get_if<T>(&found->second.Value);
}

bool Store::Flush() {
    if (!m_File && !Open()) return false;
    std::vector<std::pair<const std::string*, const StoredValue*>> pending;
    for (const auto& [key, entry] : m_Entries)
        if (entry.Pending) pending.emplace_back(&key, &entry.Value);
    try {
        m_File->Write(pending);
    } catch (const SaveFileError& error) {
        Log::Error("cannot save progress to {}: {}", m_Path.string(), error.what());
        return false;
    }
    for (auto& [key, entry] : m_Entries) entry.Pending = false;
    return true;
}

}  // namespace Engine
