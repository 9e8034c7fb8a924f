/*
 * Keeps progress in an in-memory map backed by a SQLite save file. Opening fills the map; reads
 * and writes then touch only the map, and Flush sends the entries marked pending to the file. A
 * damaged file is moved aside and its readable rows are carried into a fresh one. Without a usable
 * file the store goes on in memory and Flush returns false.
 */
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

// Renames a damaged file to the first free "<path>.damaged[-N]", so an earlier one
// is never overwritten, and returns the new name.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view damage) {
    std::filesystem::path aside = WithSuffix(path, ".damaged");
    std::error_code error;
    // Tries ".damaged", then ".damaged-1", ".damaged-2" and so on. If the existence test itself
    // fails it yields false, which ends the loop and leaves the rename to report the problem.
    for (int n = 1; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    std::filesystem::rename(path, aside, error);
    if (error) {
        // Thrown during recovery, this passes through OpenOrRecover to the constructor, which logs
        // it. The salvaged values are in memory by then.
        throw SaveFileError(fmt::format("{}; cannot move it aside to {}: {}", damage,
                                        aside.string(), error.message()),
                            false);
    }
    // A leftover journal goes along, or SQLite would replay it into the fresh file.
    // Usually there is none, so a failed rename here is expected.
    for (const char* companion : {"-journal", "-wal"})
        std::filesystem::rename(WithSuffix(path, companion), WithSuffix(aside, companion), error);
    return aside;
}

void ReportBadRows(const std::filesystem::path& path, const std::vector<BadRow>& rows) {
    for (const BadRow& row : rows) {
        Log::Error("save file {}: key \"{}\" {}; that row is not used", path.string(), row.Key,
                   row.Problem);
    }
}

}  // namespace

Store::Store(std::filesystem::path path) : m_Path(std::move(path)) {
    try {
        OpenOrRecover();
    } catch (const SaveFileError& error) {
        Log::Error("cannot use save file {}: {}; progress is kept in memory only", m_Path.string(),
                   error.what());
    }
}

// Nothing is flushed here, so changes still pending are lost unless the caller has called Flush.
// The definition sits where SaveFile is a complete type, as destroying m_File requires.
Store::~Store() = default;

void Store::OpenOrRecover() {
    try {
        // Held in a local until the contents are loaded: if Read throws, the file object is
        // destroyed before the handler runs, so Recover does not work on a file still held here.
        auto file = std::make_unique<SaveFile>(m_Path);
        SaveContents contents = file->Read();
        ReportBadRows(m_Path, contents.BadRows);
        Load(contents.Values, false);
        m_File = std::move(file);
    } catch (const SaveFileError& error) {
        // Only damage leads to recovery. Other failures go on to the constructor, and the file is
        // left where it is.
        if (!error.Damaged()) throw;
        Recover(error.what());
    }
}

// Keeps the damaged file aside as it was and carries what it still holds into a
// fresh one.
void Store::Recover(const std::string& damage) {
    // Must come before MoveAside, since afterwards m_Path no longer names the damaged file.
    const SaveContents salvaged = SaveFile::Salvage(m_Path);
    // Loaded first, so that they stay in memory even if the file cannot be replaced.
    Load(salvaged.Values, true);
    m_MovedAside = MoveAside(m_Path, damage);
    const std::size_t kept = salvaged.Values.size();
    Log::Error("save file {} is damaged: {}; moved it aside to {} and started afresh{}",
               m_Path.string(), damage, m_MovedAside->string(),
               kept == 0 ? "" : fmt::format(" with the {} keys still readable", kept));
    ReportBadRows(*m_MovedAside, salvaged.BadRows);
    m_File = std::make_unique<SaveFile>(m_Path);
    // The salvaged entries were loaded as pending, so this writes them all to the fresh file.
    // Should opening that file throw, they stay pending in memory.
    if (kept > 0) Flush();
}

// Pending tells whether the file still lacks these values: false for rows just read from it, true
// for salvaged ones.
void Store::Load(const StoredValues& values, bool pending) {
    m_Entries.clear();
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
    // Replaces the value and its type together, so a string may take the place of an integer. The
    // entry becomes pending even when the value is unchanged.
    m_Entries.insert_or_assign(std::string(key), Entry{std::move(value), true});
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = m_Entries.find(key);
    // get_if gives null when the entry holds the other type, so callers cannot tell that from a
    // missing key; TypeOf can.
    return found == m_Entries.end() ? nullptr : std::get_if<T>(&found->second.Value);
}

bool Store::Flush() {
    if (!m_File) {
        Log::Error("cannot save progress: save file {} could not be opened", m_Path.string());
        return false;
    }
    // These point into m_Entries, which must not change until Write returns.
    std::vector<std::pair<const std::string*, const StoredValue*>> pending;
    for (const auto& [key, entry] : m_Entries)
        if (entry.Pending) pending.emplace_back(&key, &entry.Value);
    try {
        m_File->Write(pending);
    } catch (const SaveFileError& error) {
        Log::Error("cannot save progress to {}: {}", m_Path.string(), error.what());
        return false;
    }
    // Reached only after a successful write. After a failed one the marks remain, so the next
    // Flush sends the same entries again along with any newer ones.
    for (auto& [key, entry] : m_Entries) entry.Pending = false;
    return true;
}

}  // namespace Engine
