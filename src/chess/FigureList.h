#pragma once

#include "chess/Figure.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace Chess {

// The captured figures of one colour, in capture order. A game from the initial position never
// captures more than 15 of one colour, so those live inline, a byte each, and copying a list costs
// no allocation; a hand-made board with more figures spills into the heap rather than losing any.
class FigureList {
public:
    static constexpr std::size_t InlineCapacity = 15;

    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Figure;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Figure;

        Iterator() = default;
        explicit Iterator(const std::int8_t* at) : at(at) {}
        Figure operator*() const { return static_cast<Figure>(*at); }
        Figure operator[](difference_type i) const { return static_cast<Figure>(at[i]); }
        Iterator& operator++() { return ++at, *this; }
        Iterator operator++(int) { return Iterator(at++); }
        Iterator& operator--() { return --at, *this; }
        Iterator operator--(int) { return Iterator(at--); }
        Iterator& operator+=(difference_type n) { return at += n, *this; }
        Iterator& operator-=(difference_type n) { return at -= n, *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(Iterator a, Iterator b) { return a.at - b.at; }
        friend bool operator==(Iterator a, Iterator b) { return a.at == b.at; }
        friend auto operator<=>(Iterator a, Iterator b) { return a.at <=> b.at; }

    private:
        const std::int8_t* at = nullptr;
    };

    FigureList() = default;
    FigureList(std::initializer_list<Figure> figures) {
        for (Figure f : figures) push_back(f);
    }

    // f comes off a board, so it fits in a byte.
    void push_back(Figure f) {
        const auto value = static_cast<std::int8_t>(ToInt(f));
        if (spill.empty() && count < InlineCapacity) {
            items[count++] = value;
            return;
        }
        if (spill.empty()) spill.assign(items.begin(), items.begin() + count);
        spill.push_back(value);
    }

    std::size_t size() const { return spill.empty() ? count : spill.size(); }
    bool empty() const { return size() == 0; }
    Iterator begin() const { return Iterator(data()); }
    Iterator end() const { return Iterator(data() + size()); }
    Figure operator[](std::size_t i) const { return static_cast<Figure>(data()[i]); }
    Figure back() const { return static_cast<Figure>(data()[size() - 1]); }

    friend bool operator==(const FigureList& a, const FigureList& b) {
        return std::equal(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
    }

private:
    const std::int8_t* data() const { return spill.empty() ? items.data() : spill.data(); }

    std::array<std::int8_t, InlineCapacity> items{};
    std::uint8_t count = 0;
    std::vector<std::int8_t> spill;
};

} // namespace Chess
