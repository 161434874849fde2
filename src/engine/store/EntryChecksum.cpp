/*
 * Computes a CRC-32 over a type mark, the key's length, the key and the value, with one overload
 * for integers and one for text. The order of the chained Add calls is part of the result, so
 * changing it would make checksums already stored fail.
 */
#include "engine/store/EntryChecksum.h"

#include <array>

namespace Engine {
namespace {

// Each entry is one byte value put through eight bit steps, so Add needs a single lookup per byte.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto Table = MakeTable();

class Crc32 {
public:
    Crc32& Add(std::string_view bytes) {
        for (const char byte : bytes)
            crc = Table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
        return *this;
    }
    // Fixed width, so the boundary between key and value cannot shift.
    Crc32& Add(std::uint32_t number) {
        // Shifts put the low byte first whatever the machine's byte order.
        const char bytes[4] = {static_cast<char>(number), static_cast<char>(number >> 8),
                               static_cast<char>(number >> 16), static_cast<char>(number >> 24)};
        return Add(std::string_view(bytes, 4));
    }
    std::uint32_t Value() const { return ~crc; }

private:
    std::uint32_t crc = 0xFFFFFFFFu;
};

} // namespace

std::uint32_t EntryChecksum(std::string_view key, std::int32_t value) {
    return Crc32()
        .Add("i")
        .Add(static_cast<std::uint32_t>(key.size()))
        .Add(key)
        .Add(static_cast<std::uint32_t>(value))
        .Value();
}

std::uint32_t EntryChecksum(std::string_view key, std::string_view value) {
    // The text value comes last, so it needs no length of its own.
    return Crc32().Add("s").Add(static_cast<std::uint32_t>(key.size())).Add(key).Add(value).Value();
}

} // namespace Engine
