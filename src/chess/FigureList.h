#pragma once

#include "chess/Figure.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Chess {

// The captured figures of one colour, in capture order. A game from the initial position never
// captures more than 15 of one colour, so those live inline and copying a list costs no allocation;
// a hand-made board with more figures spills into the heap rather than losing any.
class FigureList {
public:
    static constexpr std::size_t InlineCapacity = 15;

    FigureList() = default;
    FigureList(std::initializer_list<Figure> figures) {
        for (Figure f : figures) push_back(f);
    }

    void push_back(Figure f) {
        if (spill.empty() && count < InlineCapacity) {
            items[count++] = f;
            return;
        }
        if (spill.empty()) spill.assign(items.begin(), items.begin() + count);
        spill.push_back(f);
    }

    std::size_t size() const { return spill.empty() ? count : spill.size(); }
    bool empty() const { return size() == 0; }
    const Figure* begin() const { return spill.empty() ? items.data() : spill.data(); }
    const Figure* end() const { return begin() + size(); }
    Figure operator[](std::size_t i) const { return begin()[i]; }
    Figure back() const { return end()[-1]; }

    friend bool operator==(const FigureList& a, const FigureList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<Figure, InlineCapacity> items{};
    std::uint8_t count = 0;
    std::vector<Figure> spill;
};

} // namespace Chess
