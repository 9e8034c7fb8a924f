/*
 * Stores queued lines as rows of one SQLite table whose growing id gives both the order and the
 * identity of an event. No explicit transaction is opened, so each insert or delete is committed
 * by its own step. Statements are prepared, stepped and finalized within one call through
 * Database, which turns SQLite errors into std::runtime_error naming the file.
 */
#include "engine/services/EventQueue.h"

#include <sqlite3.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

struct EventQueue::Database {
    // SQLite refuses to close a connection that still has unfinalized statements, so each one is
    // owned by a Statement that must end before the Database does.
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    explicit Database(const std::filesystem::path& path) : Path(path) {
        if (sqlite3_open(path.c_str(), &Handle) != SQLITE_OK) {
            // A failed open can still leave a handle. Its message belongs to it, so it is copied
            // before the close, and the close is done here because ~Database does not run when the
            // constructor throws.
            const std::string reason = Handle ? sqlite3_errmsg(Handle) : "out of memory";
            sqlite3_close(Handle);
            throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
        }
    }
    ~Database() { sqlite3_close(Handle); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[noreturn]] void Fail() const {
        throw std::runtime_error(fmt::format("{}: {}", Path.string(), sqlite3_errmsg(Handle)));
    }
    Statement Prepare(std::string_view sql) const {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(Handle, sql.data(), static_cast<int>(sql.size()), &prepared,
                               nullptr) != SQLITE_OK)
            Fail();
        return Statement(prepared);
    }
    // Steps once; true while it yields a row.
    bool Step(sqlite3_stmt* statement) const {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_DONE && result != SQLITE_ROW) Fail();
        return result == SQLITE_ROW;
    }
    // A statement with at most one integer parameter.
    void Execute(std::string_view sql, int64_t number = 0) const {
        // One step completes a statement that returns no rows; the number is bound only where the
        // SQL has a parameter.
        const Statement statement = Prepare(sql);
        if (sqlite3_bind_parameter_count(statement.get()) > 0)
            sqlite3_bind_int64(statement.get(), 1, number);
        Step(statement.get());
    }

    std::filesystem::path Path;
    sqlite3* Handle = nullptr;
};

EventQueue::EventQueue(const std::filesystem::path& path, std::size_t bound)
    : m_Path(path), m_Bound(bound), m_Database(std::make_unique<Database>(path)) {
    // AUTOINCREMENT: an id is never reused, even after the newest was removed.
    m_Database->Execute(
        "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "service TEXT NOT NULL, line TEXT NOT NULL)");
}

// Defined here, where Database is complete, because unique_ptr needs the full type to delete it.
EventQueue::~EventQueue() = default;

void EventQueue::Push(std::string_view service, std::string_view line) {
    const Database::Statement insert =
        m_Database->Prepare("INSERT INTO events(service, line) VALUES(?, ?)");
    // SQLITE_STATIC makes SQLite read the caller's memory without a copy, which must therefore
    // stay valid through the step below.
    sqlite3_bind_text(insert.get(), 1, service.data(), static_cast<int>(service.size()),
                      SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 2, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    m_Database->Step(insert.get());
    const std::size_t size = Size();
    if (size <= m_Bound) return;
    // Deletes the whole excess, not just one row: a file with 10050 events opened with a bound of
    // 10000 loses 51 at the next Push.
    m_Database->Execute(
        "DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT ?)",
        static_cast<int64_t>(size - m_Bound));
    if (!m_DropReported) {
        Log::Warning("{}: more than {} analytics events waiting; dropping the oldest",
                     m_Path.string(), m_Bound);
        m_DropReported = true;
    }
}

std::vector<QueuedEvent> EventQueue::Oldest(std::size_t count) const {
    const Database::Statement select =
        m_Database->Prepare("SELECT id, service, line FROM events ORDER BY id LIMIT ?");
    sqlite3_bind_int64(select.get(), 1, static_cast<int64_t>(count));
    std::vector<QueuedEvent> events;
    // The text pointers last only until the next step, so each row is copied into strings first.
    while (m_Database->Step(select.get())) {
        events.push_back({sqlite3_column_int64(select.get(), 0),
                          reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                          reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2))});
    }
    return events;
}

void EventQueue::Remove(int64_t id) {
    m_Database->Execute("DELETE FROM events WHERE id = ?", id);
}

// Events pushed after the batch was read have greater ids and stay: RemoveThrough(7) on 5, 7 and 8
// leaves 8.
void EventQueue::RemoveThrough(int64_t id) {
    m_Database->Execute("DELETE FROM events WHERE id <= ?", id);
}

std::size_t EventQueue::Size() const {
    const Database::Statement count = m_Database->Prepare("SELECT COUNT(*) FROM events");
    // COUNT(*) yields a row even for an empty table, so getting none is treated as an error.
    if (!m_Database->Step(count.get())) m_Database->Fail();
    return static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
}

}  // namespace Engine
