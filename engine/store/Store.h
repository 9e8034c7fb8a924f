#pragma once
// Saved progress: a key-value store kept in an SQLite file (save.db in the
// data folder). Each key holds either an int or a string. Values set are
// pending in memory until Flush writes them all at once.
//
// The destructor does NOT flush: a session that ends without a Flush loses its
// pending values, as when the system kills a mobile app. Callers flush at the
// points where progress must survive.
//
// What opening makes of a file found in the data folder:
// - a readable file of ours is used as it is; a row that holds no usable value
//   (a value of the wrong type, an integer beyond 32 bits, no value, a key that
//   is not text) is logged with the file and its key and reads as absent, so its
//   key takes the caller's default. The row stays in the file until that key is
//   written again.
// - a damaged file is logged, moved aside (see MovedAside) and replaced by a
//   fresh one holding every row that could still be read from it. Damaged means
//   SQLite refuses it (not a database; a truncated file, which SQLite reports as
//   malformed), its integrity check fails, or its schema is not the one we
//   create: a "prefs" table declared otherwise (without a "key" column nothing
//   is readable), or any trigger, view, index or table of its own.
// - recovery is crash-safe: the fresh file is written completely beside the
//   damaged one ("<path>.recovering") before the damaged one moves aside, and an
//   open that finds the fresh file but no save finishes the move.
// - a file locked by another process is waited for (StoreOptions::BusyTimeout),
//   and so is a lock met while saving.
// If no file can be used, the error is logged and the store works in memory:
// reads and writes work and Flush returns false, and each Flush tries to open
// the file again. Once it opens, its stored values are read for every key this
// run has not set, and the pending values are written.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace Engine {

class SaveFile;

struct StoreOptions {
    // How long opening and saving wait for another process's lock on the file.
    std::chrono::milliseconds BusyTimeout{5000};
    // Called with each step's name once that step of a recovery is on disk:
    // "salvaged", "written", "moved aside", "replaced". Tests stop the process there.
    std::function<void(std::string_view step)> AfterRecoveryStep;
};

class Store {
public:
    enum class ValueType { None, Int, String };

    explicit Store(std::filesystem::path path, StoreOptions options = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The value under key, or defaultValue when the key is absent or holds the
    // other type. Pending values are seen.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    // The type of the key's value; None when the key is absent.
    ValueType TypeOf(std::string_view key) const;

    // Sets the key's value, replacing whatever it held, of either type. Setting
    // the value a key already holds changes nothing, so Flush does not rewrite it.
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, std::string_view value);

    // Writes every pending value (the keys whose value changed) in one
    // transaction. On failure nothing is written, the reason is logged, the
    // values stay pending for a later Flush, and false is returned.
    bool Flush();

    const std::filesystem::path& Path() const { return m_Path; }
    // Where a damaged file found at open was moved to, if one was.
    std::optional<std::filesystem::path> MovedAside() const { return m_MovedAside; }

private:
    struct Entry {
        StoredValue Value;
        bool Pending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    bool Open();
    void OpenOrRecover();
    void FinishRecovery();
    void Recover(const std::string& damage);
    void Step(std::string_view name) const;
    void Load(const StoredValues& values, bool pending);
    void Set(std::string_view key, StoredValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path m_Path;
    StoreOptions m_Options;
    std::optional<std::filesystem::path> m_MovedAside;
    std::unique_ptr<SaveFile> m_File;
    Entries m_Entries;
};

}  // namespace Engine
