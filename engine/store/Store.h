#pragma once
// Saved progress: a key-value store kept in an SQLite file (save.db in the
// data folder). Each key holds either an int or a string. Values set are
// pending in memory until Flush writes them all at once.
//
// The destructor does NOT flush: a session that ends without a Flush loses its
// pending values, as when the system kills a mobile app. Callers flush at the
// points where progress must survive.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Engine {

class Store {
public:
    // Opens or creates the file, creating missing parent folders, and loads every
    // value. A damaged file is logged, moved aside (see MovedAside) and replaced by
    // a fresh one. If no file can be used at all, the error is logged and the
    // store works in memory only: reads and writes work, Flush returns false.
    explicit Store(std::filesystem::path path);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The value under key, or defaultValue when the key is absent or holds the
    // other type. Pending values are seen.
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;

    // Sets the key's value, replacing whatever it held, of either type.
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, std::string_view value);

    // Writes every pending value in one transaction. On failure nothing is
    // written, the reason is logged, the values stay pending for a later Flush,
    // and false is returned.
    bool Flush();

    const std::filesystem::path& Path() const { return m_Path; }
    // Where a damaged file found at open was moved to, if one was.
    std::optional<std::filesystem::path> MovedAside() const { return m_MovedAside; }

private:
    using Value = std::variant<int32_t, std::string>;
    struct Entry {
        Value value;
        bool pending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

    void OpenOrRecover();
    void Open();
    static Entries Load(sqlite3* database);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path m_Path;
    std::optional<std::filesystem::path> m_MovedAside;
    Database m_Database;
    Entries m_Entries;
};

}  // namespace Engine
