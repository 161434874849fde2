#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Chess::UI::Responsive {

// Panel variants keyed by the resolution they are laid out for, kept in the order they were added.
// T offers Size() and is a component (or an interface of one), so that a destroyed variant reads as
// missing instead of dangling.
template <typename T>
class UIVariantMap {
public:
    struct Entry {
        Engine::Vec2i size;
        T* variant;
        Engine::Ref<const Engine::Component> component;
        // None once the variant's object has been destroyed.
        T* Get() const { return component ? variant : nullptr; }
    };

    // Refuses a second variant of the same size (false); the first one stays.
    bool Add(T& variant) {
        const Engine::Vec2i size = variant.Size();
        for (const Entry& e : entries)
            if (e.size == size) return false;
        entries.push_back(Entry{size, &variant, dynamic_cast<const Engine::Component*>(&variant)});
        return true;
    }

    // The live variant whose size lies nearest to the resolution by squared distance; among equally
    // near ones the earliest added. None when there is no live variant.
    T* Closest(Engine::Vec2i resolution) const {
        float best = std::numeric_limits<float>::max();
        T* chosen = nullptr;
        for (const Entry& e : entries) {
            T* variant = e.Get();
            if (!variant) continue;
            // 64 bits: a far-off resolution must not overflow into a small distance.
            const std::int64_t dx = std::int64_t(e.size.x) - resolution.x;
            const std::int64_t dy = std::int64_t(e.size.y) - resolution.y;
            const float distance = float(dx * dx + dy * dy);
            if (distance < best) {
                best = distance;
                chosen = variant;
            }
        }
        return chosen;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

} // namespace Chess::UI::Responsive
