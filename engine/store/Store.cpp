#include "engine/store/Store.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Exactly one of the two value columns is set in every row.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT, "
    "CHECK((int_value IS NULL) <> (string_value IS NULL)))";
// The prefs columns as DescribeColumns reports them for a table made by kCreateTable.
constexpr std::string_view kExpectedColumns =
    "key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT";

// Why a save file cannot be used. A damaged file's content is at fault, so moving
// it aside and starting afresh helps; otherwise the place itself is unusable.
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& reason, bool damaged)
        : std::runtime_error(reason), m_Damaged(damaged) {}
    bool Damaged() const { return m_Damaged; }

private:
    bool m_Damaged;
};

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const int primary = result & 0xff;
    throw StoreError(sqlite3_errmsg(database),
                     primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()),
                                       &statement, nullptr));
    return Statement(statement);
}

// Advances to the next row; false once there are no more.
bool Step(sqlite3* database, sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    // Braces fix the order: the text must be fetched before its length.
    return {reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// Rolls back unless committed, so a failed write leaves the file as it was.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : m_Database(database) {
        Execute(database, "BEGIN IMMEDIATE");
    }
    ~Transaction() {
        if (m_Database) sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        Execute(m_Database, "COMMIT");
        m_Database = nullptr;
    }

private:
    sqlite3* m_Database;
};

// Reads every page, so corruption anywhere shows at open rather than at a later flush.
void CheckIntegrity(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA quick_check");
    if (!Step(database, check.get())) return;
    std::string findings(ColumnText(check.get(), 0));
    if (findings == "ok") return;
    std::ranges::replace(findings, '\n', ' ');
    throw StoreError("integrity check failed: " + findings, true);
}

// The prefs table's columns as "name TYPE[ PRIMARY KEY], ...".
std::string DescribeColumns(sqlite3* database) {
    const Statement columns =
        Prepare(database, "SELECT name, type, pk FROM pragma_table_info('prefs')");
    std::string description;
    while (Step(database, columns.get())) {
        if (!description.empty()) description += ", ";
        description +=
            fmt::format("{} {}{}", ColumnText(columns.get(), 0), ColumnText(columns.get(), 1),
                        sqlite3_column_int(columns.get(), 2) != 0 ? " PRIMARY KEY" : "");
    }
    return description;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Renames a damaged file to the first free "<path>.damaged[-N]", so an earlier one
// is never overwritten, and returns the new name.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view damage) {
    std::filesystem::path aside = WithSuffix(path, ".damaged");
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    std::filesystem::rename(path, aside, error);
    if (error) {
        throw StoreError(fmt::format("{}; cannot move it aside to {}: {}", damage, aside.string(),
                                     error.message()),
                         false);
    }
    // A leftover journal goes along, or SQLite would replay it into the fresh file.
    // Usually there is none, so a failed rename here is expected.
    for (const char* companion : {"-journal", "-wal"})
        std::filesystem::rename(WithSuffix(path, companion), WithSuffix(aside, companion), error);
    return aside;
}

}  // namespace

void Store::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Store::Store(std::filesystem::path path) : m_Path(std::move(path)) {
    try {
        OpenOrRecover();
    } catch (const StoreError& error) {
        Log::Error("cannot use save file {}: {}; progress is kept in memory only", m_Path.string(),
                   error.what());
    }
}

void Store::OpenOrRecover() {
    try {
        Open();
    } catch (const StoreError& error) {
        if (!error.Damaged()) throw;
        m_MovedAside = MoveAside(m_Path, error.what());
        Log::Error("save file {} is damaged: {}; moved it aside to {} and started afresh",
                   m_Path.string(), error.what(), m_MovedAside->string());
        Open();
    }
}

void Store::Open() {
    std::error_code error;
    if (m_Path.has_parent_path()) std::filesystem::create_directories(m_Path.parent_path(), error);
    if (error) {
        throw StoreError(fmt::format("cannot create folder {}: {}", m_Path.parent_path().string(),
                                     error.message()),
                         false);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(m_Path.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database database(opened);
    Check(database.get(), result);

    CheckIntegrity(database.get());
    Execute(database.get(), kCreateTable);
    if (const std::string columns = DescribeColumns(database.get()); columns != kExpectedColumns) {
        throw StoreError(
            fmt::format("prefs table has columns ({}), expected ({})", columns, kExpectedColumns),
            true);
    }
    m_Entries = Load(database.get());
    m_Database = std::move(database);
}

Store::Entries Store::Load(sqlite3* database) {
    const Statement rows = Prepare(database, "SELECT key, int_value, string_value FROM prefs");
    Entries entries;
    while (Step(database, rows.get())) {
        sqlite3_stmt* row = rows.get();
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT)
            throw StoreError("a prefs row has no text key", true);
        std::string key(ColumnText(row, 0));
        const int intType = sqlite3_column_type(row, 1);
        const int stringType = sqlite3_column_type(row, 2);
        if (intType == SQLITE_INTEGER && stringType == SQLITE_NULL &&
            std::in_range<int32_t>(sqlite3_column_int64(row, 1))) {
            entries.emplace(std::move(key), Entry{sqlite3_column_int(row, 1)});
        } else if (intType == SQLITE_NULL && stringType == SQLITE_TEXT) {
            entries.emplace(std::move(key), Entry{std::string(ColumnText(row, 2))});
        } else {
            throw StoreError(fmt::format("prefs row \"{}\" holds no valid value", key), true);
        }
    }
    return entries;
}

int32_t Store::GetInt(std::string_view key, int32_t defaultValue) const {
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

void Store::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::Set(std::string_view key, Value value) {
    m_Entries.insert_or_assign(std::string(key), Entry{std::move(value), true});
}

template <class T>
const T* Store::Find(std::string_view key) const {
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : std::get_if<T>(&found->second.value);
}

bool Store::Flush() {
    if (!m_Database) {
        Log::Error("cannot save progress: save file {} could not be opened", m_Path.string());
        return false;
    }
    sqlite3* database = m_Database.get();
    try {
        Transaction transaction(database);
        const Statement write = Prepare(
            database, "INSERT OR REPLACE INTO prefs(key, int_value, string_value) VALUES(?, ?, ?)");
        for (const auto& [key, entry] : m_Entries) {
            if (!entry.pending) continue;
            const auto* number = std::get_if<int32_t>(&entry.value);
            const auto* text = std::get_if<std::string>(&entry.value);
            Check(database, BindText(write.get(), 1, key));
            Check(database, number ? sqlite3_bind_int(write.get(), 2, *number)
                                   : sqlite3_bind_null(write.get(), 2));
            Check(database,
                  text ? BindText(write.get(), 3, *text) : sqlite3_bind_null(write.get(), 3));
            Step(database, write.get());
            Check(database, sqlite3_reset(write.get()));
        }
        transaction.Commit();
    } catch (const StoreError& error) {
        Log::Error("cannot save progress to {}: {}", m_Path.string(), error.what());
        return false;
    }
    for (auto& [key, entry] : m_Entries) entry.pending = false;
    return true;
}

}  // namespace Engine
