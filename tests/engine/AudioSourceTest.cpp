/*
 * Checks when an AudioSource counts as playing and what it reports to the front end. No sound is
 * produced: a source is timed by its clip's length on the runtime's clock, so the tests play,
 * advance time and ask IsPlaying. Starts and stops also go into the AudioEventQueue service, which
 * the last test empties with Take before looking at its own events.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioEventQueue.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

AudioClipPtr Clip(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 44100;
    // The samples are all zero because just their number matters: 0.5 s gives 22050 of them.
    clip->samples.assign(std::size_t(seconds * 44100), 0);
    return clip;
}

struct Audio : testing::Test {
    // The source and the queue are references obtained from runtime, so it must be declared before
    // them.
    Headless runtime;
    AudioSource& source = runtime.GetScene().CreateObject("speaker").AddComponent<AudioSource>();
    AudioClipPtr move = Clip("move", 0.5f);
    AudioClipPtr check = Clip("check", 1.0f);
    AudioEventQueue& queue = runtime.Service<AudioEventQueue>();
};

} // namespace

TEST_F(Audio, PlayingEndsByItselfAfterTheClipLength) {
    source.clip = move;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    runtime.Advance(0.48);
    EXPECT_TRUE(source.IsPlaying());
    // The total is now 0.51 s, just past the 0.5 s clip.
    runtime.Advance(0.03);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.LastPlayedClip(), move);
}

TEST_F(Audio, PlayAgainRestartsAndAnotherClipCutsOffTheFirst) {
    source.clip = check;
    source.Play();
    runtime.Advance(0.8);
    source.Play();
    // 1.6 s after the first start, the one-second clip would be over, but only 0.8 s have passed
    // since the second.
    runtime.Advance(0.8);
    EXPECT_TRUE(source.IsPlaying()) << "timed from the second start";
    source.clip = move;
    source.Play();
    runtime.Advance(0.55);
    EXPECT_FALSE(source.IsPlaying()) << "the short clip replaced the long one";
    EXPECT_EQ(source.LastPlayedClip(), move);
    EXPECT_EQ(source.PlayCount(), 3);

    source.clip = check; // changing the clip alone does not change what is sounding
    EXPECT_EQ(source.LastPlayedClip(), move);
}

TEST_F(Audio, TimeRunsOnTheUnscaledClockSoAPausedGameDoesNotHoldASound) {
    runtime.SetTimeScale(0);
    source.clip = move;
    source.Play();
    // The scaled clock stands still at a scale of 0, yet 0.6 s still outlast the 0.5 s clip.
    runtime.Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, StopDisableAndInactiveSourcesAreSilent) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "no clip";
    EXPECT_EQ(source.PlayCount(), 0);

    source.clip = check;
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "deactivating silences it";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source does not start";
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying()) << "and does not resume when shown again";
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Play has been called five times; the calls without a clip, on an inactive object and on a
    // disabled source do not count.
    EXPECT_EQ(source.PlayCount(), 2);

    source.SetEnabled(true);
    source.loop = true;
    source.Play();
    // Five times the length of the clip, so without loop it would have ended long before.
    runtime.Advance(5);
    EXPECT_TRUE(source.IsPlaying()) << "a looping source plays until stopped";
}

TEST_F(Audio, TheFrontEndLearnsOfStartsAndStopsOnce) {
    (void)queue.Take();
    source.clip = move;
    source.volume = 0.5f;
    source.Play();
    source.Stop();
    source.Stop(); // stopping a silent source tells nobody
    auto events = queue.Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEvent::Kind::Started);
    EXPECT_EQ(events[0].sourceId, source.Id());
    EXPECT_EQ(events[0].clip, move);
    EXPECT_EQ(events[0].volume, 0.5f);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::Stopped);
    EXPECT_TRUE(queue.Take().empty());

    // A sound that ended by itself needs no stop, and events nobody takes do not pile up.
    source.Play();
    runtime.Advance(1.0);
    // The 0.5 s clip ran out during the advance, so this Stop finds a silent source.
    source.Stop();
    for (int i = 0; i < 100; ++i) {
        source.Play();
        runtime.StepFrames(1);
    }
    // The loop made 100 starts, so a bound of 2 shows that older events are dropped as frames
    // pass, while the newest start is still there to take.
    EXPECT_LE(queue.Pending().size(), 2u);
    EXPECT_EQ(queue.Pending().back().kind, AudioEvent::Kind::Started);
}
