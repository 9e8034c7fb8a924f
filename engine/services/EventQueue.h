#pragma once
// A durable first-in, first-out queue of analytics lines in a SQLite file: an
// event is in the file once Push returns, and leaves it only when Remove says
// it was delivered, so a kill between the two delivers it again (the consumer
// recognises it by its id, which only grows). Past `bound` events the oldest
// are dropped, with one warning per queue.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct QueuedEvent {
    int64_t Id = 0;
    std::string Service;
    std::string Line;
};

class EventQueue {
public:
    static constexpr std::size_t DefaultBound = 10000;

    // Opens or creates the file; throws std::runtime_error naming it.
    EventQueue(const std::filesystem::path& path, std::size_t bound = DefaultBound);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // Throws std::runtime_error when the file cannot take it (a full disk).
    void Push(std::string_view service, std::string_view line);
    // Up to `count` of the oldest events, oldest first.
    std::vector<QueuedEvent> Oldest(std::size_t count) const;
    void Remove(int64_t id);
    // Every event up to and including that id, in one transaction.
    void RemoveThrough(int64_t id);
    std::size_t Size() const;

private:
    // The open file and its statements, kept out of this header.
    struct Database;

    std::filesystem::path m_Path;
    std::size_t m_Bound;
    std::unique_ptr<Database> m_Database;
    bool m_DropReported = false;
};

}  // namespace Engine
