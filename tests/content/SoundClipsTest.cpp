/*
 * Measures the built sound clips from their raw samples, without playing them. Peak gives loudness
 * in a window, CrossingRate a rough pitch and EnergyCentre the balance point in time, and the
 * tests turn these into limits and comparisons between clips. The clips are one shared set which
 * the tests just read; the last test builds a second set to show that the samples are repeatable.
 */
#include "content/SoundClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

const Content::SoundClips& clips = Content::Sounds();

// Covers from up to but not including to, with the end cut to the clip's length; an empty window
// gives 0. Converting to int before std::abs lets a sample of -32768 count as 32768.
int Peak(const Engine::AudioClip& clip, std::size_t from, std::size_t to) {
    int peak = 0;
    to = std::min(to, clip.samples.size());
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int(clip.samples[i])));
    return peak;
}

int Peak(const Engine::AudioClip& clip) {
    return Peak(clip, 0, clip.samples.size());
}

// Zero crossings per second in a window, a rough pitch for tonal sounds.
float CrossingRate(const Engine::AudioClip& clip, float from, float to) {
    // A pure tone crosses zero twice per cycle, so 440 Hz reads as about 880. The window must have
    // a length above zero, since the count is divided by it.
    auto a = std::size_t(from * float(clip.sampleRate)),
         b = std::min(clip.samples.size(), std::size_t(to * float(clip.sampleRate)));
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
    return float(crossings) / (to - from);
}

// Where the clip's energy sits in time (seconds), a fingerprint of its rhythm.
float EnergyCentre(const Engine::AudioClip& clip) {
    // This is the mean sample index weighted by squared amplitude: two equal knocks at 0 s and 0.2
    // s give 0.1. The clip needs at least one sample that is not zero, because total is the
    // divisor.
    double weighted = 0, total = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        double e = double(clip.samples[i]) * clip.samples[i];
        weighted += e * double(i);
        total += e;
    }
    return float(weighted / total / clip.sampleRate);
}

TEST(SoundClips, EveryClipIsShortCleanAndNotClipping) {
    std::set<std::string> names;
    for (const auto& clip : clips.All()) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(names.insert(clip->name).second) << "names tell clips apart";
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_GE(clip->LengthSeconds(), 0.04f);
        EXPECT_LE(clip->LengthSeconds(), 1.5f);
        int peak = Peak(*clip);
        // With integer division the two limits come to 29490 and 8191.
        EXPECT_LT(peak, 32767 * 9 / 10) << "headroom below full scale";
        EXPECT_GT(peak, 32767 / 4) << "loud enough to hear";
        // Both ends fade to silence, so starting or cutting a clip never clicks.
        EXPECT_LT(std::abs(int(clip->samples.front())), 200);
        EXPECT_LT(std::abs(int(clip->samples.back())), 200);
        // The last 20 samples are about 0.45 ms, so the fade must already be well under way there
        // and not just reach zero at the final sample.
        EXPECT_LT(Peak(*clip, clip->samples.size() - 20, clip->samples.size()), 2000);
    }
    EXPECT_EQ(names.size(), 11u);
}

TEST(SoundClips, NamesFollowTheControllerSettings) {
    EXPECT_EQ(clips.move->name, "move");
    EXPECT_EQ(clips.kill->name, "kill");
    EXPECT_EQ(clips.check->name, "check");
    EXPECT_EQ(clips.castling->name, "castling");
    EXPECT_EQ(clips.pawnAscension->name, "pawnAscension");
    EXPECT_EQ(clips.select->name, "select");
    EXPECT_EQ(clips.unselect->name, "unselect");
    EXPECT_EQ(clips.invalidMove->name, "invalidMove");
    EXPECT_EQ(clips.win->name, "win");
    EXPECT_EQ(clips.lose->name, "lose");
    EXPECT_EQ(clips.draw->name, "draw");
}

TEST(SoundClips, PairwiseDistinct) {
    auto all = clips.All();
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            // Starting b at a + 1 compares each pair once and never a clip with itself.
            const auto& x = *all[a];
            const auto& y = *all[b];
            // Different by length, by rhythm or by pitch.
            bool length = std::abs(x.LengthSeconds() - y.LengthSeconds()) > 0.03f;
            bool rhythm = std::abs(EnergyCentre(x) - EnergyCentre(y)) > 0.02f;
            float rx = CrossingRate(x, 0, x.LengthSeconds()), ry = CrossingRate(y, 0, y.LengthSeconds());
            // The gap is relative to the higher rate: 1000 against 1200 differs by 200, more than
            // 180, and counts as distinct, while 1000 against 1150 does not.
            bool pitch = std::abs(rx - ry) > 0.15f * std::max(rx, ry);
            EXPECT_TRUE(length || rhythm || pitch) << x.name << " and " << y.name;
        }
}

TEST(SoundClips, KnocksAndClicksStrikeAtOnce) {
    for (const auto& clip : {clips.move, clips.kill, clips.castling, clips.select, clips.unselect}) {
        // The loudest moment comes within the first 15 ms.
        auto early = std::size_t(0.015f * 44100);
        // Equal peaks mean that nothing after the first 661 samples is louder than what came
        // before.
        EXPECT_EQ(Peak(*clip, 0, early), Peak(*clip)) << clip->name;
    }
    EXPECT_LT(clips.select->LengthSeconds(), 0.1f);
    EXPECT_LT(clips.unselect->LengthSeconds(), 0.1f);
    EXPECT_LT(Peak(*clips.unselect), Peak(*clips.select)) << "unselecting is the softer click";
}

TEST(SoundClips, CaptureAndCastlingKnockTwice) {
    // A second knock: a fresh peak well after the first one has died down.
    auto secondKnock = [](const Engine::AudioClip& clip, float from, float to) {
        // The tail is the 10 ms just before the window, for kill 0.06 s to 0.07 s. A steadily
        // dying knock cannot double its peak from there, so only a new strike passes.
        int tail = Peak(clip, std::size_t((from - 0.01f) * 44100), std::size_t(from * 44100));
        int second = Peak(clip, std::size_t(from * 44100), std::size_t(to * 44100));
        return second > 2 * tail;
    };
    EXPECT_TRUE(secondKnock(*clips.kill, 0.07f, 0.09f));
    EXPECT_TRUE(secondKnock(*clips.castling, 0.17f, 0.19f));
    EXPECT_FALSE(secondKnock(*clips.move, 0.07f, 0.09f));
}

TEST(SoundClips, WinRisesLoseFallsInvalidBuzzesLow) {
    // Rise and fall are ratios between a late and an early window of the same clip, so they hold
    // whatever key the tune is in.
    EXPECT_GT(CrossingRate(*clips.win, 0.4f, 0.7f), 1.3f * CrossingRate(*clips.win, 0.0f, 0.1f));
    EXPECT_LT(CrossingRate(*clips.lose, 0.65f, 0.95f), 0.8f * CrossingRate(*clips.lose, 0.0f, 0.18f));
    // For a pure tone these limits would be 400 Hz here and 600 Hz for check. The windows begin at
    // 0.02 s to leave out the onset.
    EXPECT_LT(CrossingRate(*clips.invalidMove, 0.02f, 0.12f), 800.0f);
    EXPECT_GT(CrossingRate(*clips.check, 0.02f, 0.12f), 1200.0f) << "an alert is high";
}

TEST(SoundClips, BuildingAgainGivesTheSameSamples) {
    auto again = Content::BuildSounds();
    auto a = clips.All(), b = again.All();
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->samples, b[i]->samples) << a[i]->name;
}

} // namespace
