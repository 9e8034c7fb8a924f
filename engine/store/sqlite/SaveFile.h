#pragma once
// The SQLite file behind Store: one table "prefs" of key -> int or string.
// Private to the store; nothing outside engine/store includes it.

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

struct sqlite3;

namespace Engine {

// Why a save file cannot be used. A damaged file's content is at fault, so moving
// it aside and starting afresh helps; otherwise the place itself is unusable.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::string& reason, bool damaged)
        : std::runtime_error(reason), m_Damaged(damaged) {}
    bool Damaged() const { return m_Damaged; }

private:
    bool m_Damaged;
};

class SaveFile {
public:
    // Opens or creates the file and its table; reads and writes wait up to
    // busyTimeout for another process's lock. Throws SaveFileError, damaged when
    // SQLite refuses the file, its integrity check fails or its schema is not ours.
    SaveFile(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Every row: the usable ones by key, the others as bad rows. Throws SaveFileError.
    SaveContents Read() const;

    // Writes the values in one transaction; on failure nothing is written and
    // SaveFileError is thrown.
    void Write(const std::vector<std::pair<const std::string*, const StoredValue*>>& values);

    // The rows that can still be read from a damaged file: those of a "prefs"
    // table (not a view) with a "key" column, up to the first unreadable page. Never throws.
    static SaveContents Salvage(const std::filesystem::path& path);

private:
    sqlite3* m_Database = nullptr;
};

}  // namespace Engine
