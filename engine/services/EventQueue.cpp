#include "engine/services/EventQueue.h"

#include <sqlite3.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

void EventQueue::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

EventQueue::EventQueue(const std::filesystem::path& path, std::size_t bound)
    : m_Path(path), m_Bound(bound) {
    if (sqlite3_open(path.c_str(), &m_Database) != SQLITE_OK) {
        const std::string reason = m_Database ? sqlite3_errmsg(m_Database) : "out of memory";
        sqlite3_close(m_Database);
        throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
    }
    try {
        // AUTOINCREMENT: an id is never reused, even after the newest was removed.
        Execute(
            "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "service TEXT NOT NULL, line TEXT NOT NULL)");
    } catch (...) {
        sqlite3_close(m_Database);
        throw;
    }
}

EventQueue::~EventQueue() {
    sqlite3_close(m_Database);
}

sqlite3_stmt* EventQueue::Prepare(std::string_view sql, Statement& holder) const {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_Database, sql.data(), static_cast<int>(sql.size()), &prepared,
                           nullptr) != SQLITE_OK)
        Fail();
    holder.reset(prepared);
    return prepared;
}

void EventQueue::Finish(sqlite3_stmt* statement) const {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW) Fail();
}

void EventQueue::Fail() const {
    throw std::runtime_error(fmt::format("{}: {}", m_Path.string(), sqlite3_errmsg(m_Database)));
}

void EventQueue::Execute(std::string_view sql, int64_t number) const {
    Statement holder;
    sqlite3_stmt* statement = Prepare(sql, holder);
    if (sqlite3_bind_parameter_count(statement) > 0) sqlite3_bind_int64(statement, 1, number);
    Finish(statement);
}

void EventQueue::Push(std::string_view service, std::string_view line) {
    Statement holder;
    sqlite3_stmt* insert = Prepare("INSERT INTO events(service, line) VALUES(?, ?)", holder);
    sqlite3_bind_text(insert, 1, service.data(), static_cast<int>(service.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    Finish(insert);
    const std::size_t size = Size();
    if (size <= m_Bound) return;
    const auto excess = static_cast<int64_t>(size - m_Bound);
    Execute("DELETE FROM events WHERE id IN (SELECT id FROM events ORDER BY id LIMIT ?)", excess);
    if (!m_DropReported) {
        Log::Warning("{}: more than {} analytics events waiting; dropping the oldest",
                     m_Path.string(), m_Bound);
        m_DropReported = true;
    }
}

std::vector<QueuedEvent> EventQueue::Oldest(std::size_t count) const {
    constexpr std::string_view sql = "SELECT id, service, line FROM events ORDER BY id LIMIT ?";
    Statement holder;
    sqlite3_stmt* prepared = Prepare(sql, holder);
    std::vector<QueuedEvent> events;
    sqlite3_bind_int64(prepared, 1, static_cast<int64_t>(count));
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        events.push_back({sqlite3_column_int64(prepared, 0),
                          reinterpret_cast<const char*>(sqlite3_column_text(prepared, 1)),
                          reinterpret_cast<const char*>(sqlite3_column_text(prepared, 2))});
    }
    return events;
}

void EventQueue::Remove(int64_t id) {
    Execute("DELETE FROM events WHERE id = ?", id);
}

std::size_t EventQueue::Size() const {
    Statement holder;
    sqlite3_stmt* prepared = Prepare("SELECT COUNT(*) FROM events", holder);
    if (sqlite3_step(prepared) != SQLITE_ROW) Fail();
    return static_cast<std::size_t>(sqlite3_column_int64(prepared, 0));
}

}  // namespace Engine
