#include "engine/store/sqlite/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

// Exactly one of the two value columns is set in every row.
constexpr std::string_view kPrefsDefinition =
    "prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT, "
    "CHECK((int_value IS NULL) <> (string_value IS NULL)))";
// The unique index SQLite makes for the primary key.
constexpr std::string_view kPrefsKeyIndex = "sqlite_autoindex_prefs_1";
// The prefs columns as Describe reports them for a table made from kPrefsDefinition.
constexpr std::string_view kExpectedColumns =
    "key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT";

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Extended result codes keep the primary code in their low byte: 779, a corrupt index, gives
    // 779 & 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = result & 0xff;
    // The connection's message describes its latest failed call, so it has to be fetched before
    // anything else runs on that connection. Without a connection only the general text for the
    // code is available.
    throw SaveFileError(database ? sqlite3_errmsg(database) : sqlite3_errstr(result),
                        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
}

// sqlite3_close refuses to close a connection that still has unfinalized statements, so a
// Statement must be declared after its Database and thus be destroyed first.
struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Database OpenDatabase(const std::filesystem::path& path, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // Owned before the result is checked, because SQLite usually hands back a connection even when
    // opening fails, and that one must be closed too. The error text is copied into the exception
    // before unwinding closes it.
    Database database(opened);
    Check(database.get(), result);
    return database;
}

Statement Prepare(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so the SQL need not end in a null character. It is only read
    // during this call, which lets Salvage pass a temporary string.
    Check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()),
                                       &statement, nullptr));
    return Statement(statement);
}

// Advances to the next row; false once there are no more.
bool Step(sqlite3* database, sqlite3_stmt* statement) {
    // A row and the end of the rows both pass Check and anything else throws, so false means the
    // statement finished, not that it failed.
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
}

void Execute(sqlite3* database, const std::string& sql) {
    Check(database, sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr));
}

// The view points into memory owned by SQLite and dies at the next step, reset or finalize, so
// callers copy it into a string first. A NULL column gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    // Braces fix the order: the text must be fetched before its length.
    return {reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must outlive the step
// that uses it. An empty std::string still has a non-null pointer and is stored as empty text, not
// as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

// Rolls back unless committed, so a failed write leaves the file as it was.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : m_Database(database) {
        // IMMEDIATE takes the write lock now, so a competing writer makes this line fail before
        // any row is touched. If it throws, the destructor does not run and no rollback is tried.
        Execute(database, "BEGIN IMMEDIATE");
    }
    ~Transaction() {
        // Calls SQLite directly instead of Execute: a throw from here while another exception
        // unwinds would end the program.
        if (m_Database) sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        Execute(m_Database, "COMMIT");
        // Reached only when COMMIT succeeded; after a failed one the pointer is still set and the
        // destructor rolls back.
        m_Database = nullptr;
    }

private:
    sqlite3* m_Database;
};

// Reads every page, so corruption anywhere shows at open rather than at a later
// flush. The full check, for it also matches the key index against the rows: a
// key missing from the index would let a save add a second row for it, which
// the next open reads as the old value.
void CheckIntegrity(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check");
    if (!Step(database, check.get())) return;
    std::string findings(ColumnText(check.get(), 0));
    if (findings == "ok") return;
    std::ranges::replace(findings, '\n', ' ');
    throw SaveFileError("integrity check failed: " + findings, true);
}

// Our file holds the prefs table and its key index and nothing else: a trigger,
// view, index or table of its own could change what our reads and writes do. A new
// file holds nothing yet. Returns the declaration of prefs as SQLite keeps it, if any.
std::optional<std::string> CheckSchema(sqlite3* database) {
    const Statement objects = Prepare(database, "SELECT type, name, sql FROM sqlite_master");
    std::optional<std::string> prefs;
    while (Step(database, objects.get())) {
        const std::string type(ColumnText(objects.get(), 0));
        const std::string name(ColumnText(objects.get(), 1));
        if (type == "table" && name == "prefs") {
            prefs = ColumnText(objects.get(), 2);
        } else if (!(type == "index" && name == kPrefsKeyIndex)) {
            throw SaveFileError(fmt::format("it holds {} \"{}\", which is not ours", type, name),
                                true);
        }
    }
    return prefs;
}

struct Column {
    std::string Name;
    std::string Type;
    bool PrimaryKey = false;
};

std::vector<Column> PrefsColumns(sqlite3* database) {
    // A missing table gives no rows here rather than an error. The pk column is the position
    // within the primary key, counted from 1, and 0 for other columns.
    const Statement columns =
        Prepare(database, "SELECT name, type, pk FROM pragma_table_info('prefs')");
    std::vector<Column> found;
    while (Step(database, columns.get())) {
        found.push_back({std::string(ColumnText(columns.get(), 0)),
                         std::string(ColumnText(columns.get(), 1)),
                         sqlite3_column_int(columns.get(), 2) != 0});
    }
    return found;
}

// The columns as "name TYPE[ PRIMARY KEY], ...".
std::string Describe(const std::vector<Column>& columns) {
    std::string description;
    for (const Column& column : columns) {
        if (!description.empty()) description += ", ";
        description += column.Name;
        if (!column.Type.empty()) description += " " + column.Type;
        if (column.PrimaryKey) description += " PRIMARY KEY";
    }
    return description;
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "nothing";
    }
}

// The row's value, or why it has none. Columns: key, int_value, string_value.
std::variant<StoredValue, std::string> ValueOf(sqlite3_stmt* row) {
    const int intType = sqlite3_column_type(row, 1);
    const int stringType = sqlite3_column_type(row, 2);
    // With this case gone at most one column is set, so each test below speaks about the only
    // value there is. SQLite does not hold a column to its declared type, hence the checks on
    // both.
    if (intType != SQLITE_NULL && stringType != SQLITE_NULL)
        return std::string("holds both an integer and text");
    if (intType == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 1);
        // 2147483647 is accepted, while 2147483648 becomes a bad row instead of wrapping to a
        // negative number.
        if (std::in_range<int32_t>(number)) return StoredValue(static_cast<int32_t>(number));
        return fmt::format("holds {}, beyond the 32-bit range", number);
    }
    if (stringType == SQLITE_TEXT) return StoredValue(std::string(ColumnText(row, 2)));
    if (intType != SQLITE_NULL)
        return fmt::format("holds {} where an integer belongs", TypeName(intType));
    if (stringType != SQLITE_NULL)
        return fmt::format("holds {} where text belongs", TypeName(stringType));
    return std::string("holds no value");
}

// Sorts every row of the query into contents; throws SaveFileError at an unreadable page.
void ReadRows(sqlite3* database, sqlite3_stmt* rows, SaveContents& contents) {
    while (Step(database, rows)) {
        // The type first: reading the key as text converts it.
        const bool textKey = sqlite3_column_type(rows, 0) == SQLITE_TEXT;
        std::string key(ColumnText(rows, 0));
        if (!textKey) {
            // The converted key still names the row: an integer key 7 is reported as "7", a NULL
            // key as an empty string.
            contents.BadRows.push_back({std::move(key), "is not a text key"});
            continue;
        }
        auto value = ValueOf(rows);
        if (auto* problem = std::get_if<std::string>(&value)) {
            contents.BadRows.push_back({std::move(key), std::move(*problem)});
        } else if (!contents.Values.emplace(key, std::get<StoredValue>(std::move(value))).second) {
            // The first row read wins. emplace was given a copy of the key, so the key is still
            // whole here. Salvage can meet such repeats, since it accepts tables whose key column
            // is not unique.
            contents.BadRows.push_back({std::move(key), "appears again"});
        }
    }
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        throw SaveFileError(fmt::format("cannot create folder {}: {}", path.parent_path().string(),
                                        error.message()),
                            false);
    }
    Database database = OpenDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Set before the first read, which already takes a shared lock.
    sqlite3_busy_timeout(database.get(), static_cast<int>(busyTimeout.count()));
    CheckIntegrity(database.get());
    const std::string declaration = fmt::format("CREATE TABLE {}", kPrefsDefinition);
    const std::optional<std::string> prefs = CheckSchema(database.get());
    if (!prefs) Execute(database.get(), declaration);
    if (const std::string columns = Describe(PrefsColumns(database.get()));
        columns != kExpectedColumns) {
        throw SaveFileError(
            fmt::format("prefs table has columns ({}), expected ({})", columns, kExpectedColumns),
            true);
    }
    if (prefs && *prefs != declaration) {
        throw SaveFileError(
            fmt::format("prefs table is declared as \"{}\", expected \"{}\"", *prefs, declaration),
            true);
    }
    m_Database = database.release();
}

SaveFile::~SaveFile() {
    sqlite3_close(m_Database);
}

SaveContents SaveFile::Read() const {
    const Statement rows = Prepare(m_Database, "SELECT key, int_value, string_value FROM prefs");
    SaveContents contents;
    ReadRows(m_Database, rows.get(), contents);
    return contents;
}

void SaveFile::Write(const std::vector<std::pair<const std::string*, const StoredValue*>>& values) {
    // Declared before the statement, so on failure the statement is finalized first and the
    // rollback follows.
    Transaction transaction(m_Database);
    const Statement write = Prepare(
        m_Database, "INSERT OR REPLACE INTO prefs(key, int_value, string_value) VALUES(?, ?, ?)");
    // Both value columns are bound for each row, one of them to NULL. A key that held text and now
    // gets an integer therefore keeps no old text, and the table's CHECK holds.
    for (const auto& [key, value] : values) {
        const auto* number = std::get_if<int32_t>(value);
        const auto* text = std::get_if<std::string>(value);
        Check(m_Database, BindText(write.get(), 1, *key));
        Check(m_Database, number ? sqlite3_bind_int(write.get(), 2, *number)
                                 : sqlite3_bind_null(write.get(), 2));
        Check(m_Database,
              text ? BindText(write.get(), 3, *text) : sqlite3_bind_null(write.get(), 3));
        Step(m_Database, write.get());
        // A stepped statement refuses new bindings until it is reset.
        Check(m_Database, sqlite3_reset(write.get()));
    }
    transaction.Commit();
}

SaveContents SaveFile::Salvage(const std::filesystem::path& path) {
    SaveContents contents;
    try {
        // Read-only: the damaged file is kept aside exactly as it was found.
        const Database database = OpenDatabase(path, SQLITE_OPEN_READONLY);
        // Only a table is read: a view could run any query at all.
        const Statement table = Prepare(
            database.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (!Step(database.get(), table.get())) return contents;
        const std::vector<Column> columns = PrefsColumns(database.get());
        const auto has = [&](std::string_view name) {
            return std::ranges::any_of(columns, [&](const Column& c) { return c.Name == name; });
        };
        if (!has("key")) return contents;
        const Statement rows =
            Prepare(database.get(), fmt::format("SELECT key, {}, {} FROM prefs",
                                                has("int_value") ? "int_value" : "NULL",
                                                has("string_value") ? "string_value" : "NULL"));
        ReadRows(database.get(), rows.get(), contents);
    } catch (const SaveFileError&) {
        // What was read before the damage is kept.
    }
    return contents;
}

}  // namespace Engine
