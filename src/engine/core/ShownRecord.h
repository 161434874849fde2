#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// What one frame shows, as bytes: the transforms of the active objects and the fields of their
// renderers, cameras and widgets, in walk order. Two frames show the same when their records are
// equal; the record holds the values themselves, so no change can collide with another.
class ShownRecord {
public:
    // Plain values only (numbers, vectors, enums, pointers); structs with padding would compare their
    // padding too, so add their fields one by one.
    template <typename T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        std::memcpy(bytes.data() + at, &value, sizeof(T));
    }
    void Add(const std::string& text) {
        Add(text.size());
        bytes.insert(bytes.end(), reinterpret_cast<const std::byte*>(text.data()),
                     reinterpret_cast<const std::byte*>(text.data() + text.size()));
    }

    // Keeps the storage, so a record refilled every frame stops allocating.
    void Clear() { bytes.clear(); }
    std::size_t Size() const { return bytes.size(); }
    friend bool operator==(const ShownRecord&, const ShownRecord&) = default;
    void Swap(ShownRecord& other) { bytes.swap(other.bytes); }

private:
    std::vector<std::byte> bytes;
};

} // namespace Engine
