#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Subscribers are called in the order they subscribed. A raise walks a copy, so a handler may
// subscribe or unsubscribe anyone; a handler unsubscribed during the walk is not called after that.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Handler handler) {
        const Id id = ++lastId;
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), false}));
        return id;
    }

    // Unknown or already removed ids are ignored, so a subscriber may unsubscribe twice.
    void Unsubscribe(Id id) {
        std::erase_if(entries, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& e : entries) e->removed = true;
        entries.clear();
    }

    std::size_t SubscriberCount() const { return entries.size(); }

    void Raise(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries;
        for (const auto& e : snapshot)
            if (!e->removed) e->handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    Id lastId = 0;
};

} // namespace Engine
