#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The check kept beside each stored value: a CRC-32 over the value's type, its key and its bytes,
// so a flipped bit in any of them, or a value moved under another key, does not pass. CRC-32
// catches every single-bit and every burst error up to 32 bits long.
std::uint32_t EntryChecksum(std::string_view key, std::int32_t value);
std::uint32_t EntryChecksum(std::string_view key, std::string_view value);

} // namespace Engine
