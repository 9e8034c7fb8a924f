#pragma once
// Multicast events. Subscribing returns a Subscription that unsubscribes when it
// is destroyed, so a handler owned by a dead component is never called. Raising
// walks a snapshot: handlers may subscribe or unsubscribe (themselves or others)
// during a raise; one removed mid-raise is not called afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, std::function<void()> cancel)
        : m_Owner(std::move(owner)), m_Cancel(std::move(cancel)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Owner = std::move(other.m_Owner);
            m_Cancel = std::move(other.m_Cancel);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (!m_Owner.expired() && m_Cancel) m_Cancel();
        m_Owner.reset();
        m_Cancel = nullptr;
    }
    bool IsActive() const { return !m_Owner.expired() && m_Cancel != nullptr; }

private:
    std::weak_ptr<void> m_Owner;  // expires with the event
    std::function<void()> m_Cancel;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A raise in progress stops calling handlers once its event is gone.
    ~Event() { m_Handlers->Entries.clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = ++m_Handlers->NextId;
        m_Handlers->Entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<List> list = m_Handlers;
        return Subscription(m_Handlers, [list, id] {
            if (auto alive = list.lock())
                std::erase_if(alive->Entries, [id](const Entry& e) { return e.Id == id; });
        });
    }

    // Calls every handler subscribed when the raise began and still subscribed.
    // The list is held locally so that a handler may even destroy the event.
    void Raise(Args... args) const {
        const std::shared_ptr<List> list = m_Handlers;
        if (list->Entries.empty()) return;
        const std::vector<Entry> snapshot = list->Entries;
        for (const Entry& entry : snapshot) {
            if (list->Contains(entry.Id)) (*entry.Call)(args...);
        }
    }

    bool HasSubscribers() const { return !m_Handlers->Entries.empty(); }
    std::size_t SubscriberCount() const { return m_Handlers->Entries.size(); }

private:
    struct Entry {
        uint64_t Id;
        std::shared_ptr<Handler> Call;  // shared so a raise in progress keeps it alive
    };
    struct List {
        std::vector<Entry> Entries;
        uint64_t NextId = 0;
        bool Contains(uint64_t id) const {
            for (const Entry& e : Entries)
                if (e.Id == id) return true;
            return false;
        }
    };

    std::shared_ptr<List> m_Handlers = std::make_shared<List>();
};

}  // namespace Engine
