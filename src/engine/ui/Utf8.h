#pragma once

#include <cstddef>
#include <string>

namespace Engine::Utf8 {

// Continuation bytes are 10xxxxxx; everything else starts a character.
inline bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

inline std::size_t Length(const std::string& s) {
    std::size_t n = 0;
    for (char c : s) n += StartsCharacter(c) ? 1 : 0;
    return n;
}

// Drops the last character, whole, however many bytes it has.
inline void PopBack(std::string& s) {
    while (!s.empty()) {
        const char c = s.back();
        s.pop_back();
        if (StartsCharacter(c)) return;
    }
}

// Keeps the first `characters` characters.
inline void Truncate(std::string& s, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (StartsCharacter(s[i]) && seen++ == characters) {
            s.resize(i);
            return;
        }
}

} // namespace Engine::Utf8
