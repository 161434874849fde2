#pragma once

#include <algorithm>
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

    Id Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }

    // Tied to an owner (a behaviour, a component, a scene object): once the owner is destroyed
    // the handler is dropped instead of being called on freed memory.
    template <typename Owner>
    Id Subscribe(const Owner& owner, Handler handler) {
        return Add(std::move(handler), owner.AliveToken());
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

    std::size_t SubscriberCount() const {
        return std::size_t(std::count_if(entries.begin(), entries.end(),
                                         [](const std::shared_ptr<Entry>& e) { return !e->OwnerGone(); }));
    }

    void Raise(Args... args) {
        std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->OwnerGone(); });
        const std::vector<std::shared_ptr<Entry>> snapshot = entries;
        for (const auto& e : snapshot)
            if (!e->removed && !e->OwnerGone()) e->handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool removed;
        std::shared_ptr<const bool> alive;
        bool OwnerGone() const { return alive && !*alive; }
    };

    Id Add(Handler handler, std::shared_ptr<const bool> alive) {
        std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->OwnerGone(); });
        const Id id = ++lastId;
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), false, std::move(alive)}));
        return id;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    Id lastId = 0;
};

} // namespace Engine
