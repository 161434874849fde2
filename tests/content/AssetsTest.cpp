/*
 * Checks that the prepared content is complete and built once, even when two threads ask for it
 * together.
 */
#include "content/Assets.h"
#include "content/BoardStyles.h"
#include "content/FigureMeshes.h"
#include "content/FlatFigures.h"
#include "content/SoundClips.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Assets, PreparingFromTwoThreadsFillsEveryCacheOnce) {
    // Both threads race through the same first-use builds; each cache must still be built once.
    std::thread other([] { Content::PrepareAssets(); });
    Content::PrepareAssets();
    // The join comes before any check, so both preparations have finished by then.
    other.join();
    ASSERT_EQ(Content::BoardStyles().size(), 4u);
    // The address is kept because a cache that was rebuilt or refilled could hand out a different
    // one.
    const Content::BoardStyle* first = &Content::BoardStyles()[0];
    Content::PrepareAssets();
    EXPECT_EQ(&Content::BoardStyles()[0], first);
    for (int f = 1; f <= 12; ++f) {
        auto figure = Chess::Figure(f);
        ASSERT_NE(Content::FigureMesh(figure), nullptr);
        ASSERT_NE(Content::FlatFigureTexture(figure), nullptr);
        EXPECT_EQ(Content::FigureMesh(figure), Content::FigureMesh(figure));
    }
    for (const auto& clip : Content::Sounds().All()) EXPECT_NE(clip, nullptr);
}

} // namespace
