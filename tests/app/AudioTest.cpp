/*
 * Checks sound at two levels: an audio device alone, playing, stopping and refusing clips, and
 * then a whole engine whose sources reach the device through Mix. The tests follow a sound by its
 * channel number and by the owner id kept with it, which reads 0 once the channel is stopped.
 */
#include "app/AudioDevice.h"
#include "app/EngineSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using Frontend::AudioDevice;

namespace {

Engine::AudioClipPtr Tone(float seconds, int rate = 22050) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    // The count is seconds times rate, so 3 seconds at 22050 give 66150 samples, filled with a 440
    // Hz sine that peaks at 8000 of the possible 32767.
    clip->samples.resize(std::size_t(seconds * float(rate)));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = std::int16_t(8000 * std::sin(double(i) * 440.0 * 6.2831853 / rate));
    return clip;
}

TEST(Audio, ClipsPlayOnTheDummyDevice) {
    AudioDevice audio;
    ASSERT_TRUE(audio.Open()) << audio.Problem();
    // A clip at a rate the device does not use is converted on the way.
    const int ch = audio.Play(Tone(3.0f), 0.5f, false, 77);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(audio.IsPlaying(ch));
    EXPECT_EQ(audio.PlayingOwner(ch), 77u);
    audio.Stop(ch);
    EXPECT_FALSE(audio.IsPlaying(ch));
    EXPECT_EQ(audio.PlayingOwner(ch), 0u);
    // Empty and missing clips play nothing.
    EXPECT_EQ(audio.Play(std::make_shared<Engine::AudioClip>()), -1);
    EXPECT_EQ(audio.Play(nullptr), -1);
}

TEST(Audio, NoDeviceMeansSilenceNotACrash) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv may not survive the setenv below.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioDevice audio;
        EXPECT_FALSE(audio.Open());
        EXPECT_FALSE(audio.Problem().empty());
        EXPECT_EQ(audio.Play(Tone(0.1f)), -1);
        audio.Stop(0);
        audio.Sweep();
        EXPECT_FALSE(audio.IsPlaying(0));
    }
    // Other tests in this process open a device, so a driver is put back; a variable that was
    // unset or empty becomes dummy.
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

class PlaysOnStart : public Engine::Behaviour {
public:
    Engine::AudioClipPtr clip;
    void Start() override {
        auto& source = Object().AddComponent<Engine::AudioSource>();
        source.clip = clip;
        source.Play();
    }
};

TEST(Audio, SourcesThatStartPlayingInTheEngineAreMixed) {
    AudioDevice audio;
    ASSERT_TRUE(audio.Open()) << audio.Problem();
    Frontend::EngineSource source("demo", 540, 960);
    const auto clip = Tone(3.0f);
    source.GetRuntime().RegisterScene("sound", [clip](Engine::Scene& scene) {
        scene.CreateObject("Speaker").AddComponent<PlaysOnStart>().clip = clip;
    });
    source.GetRuntime().LoadScene("sound");
    for (int i = 0; i < 3; ++i) {
        // Step moves the engine on and Mix then carries its state to the device, in that order
        // each frame.
        source.Step(1.0f / 60.0f);
        source.Mix(audio);
    }
    auto* speaker = source.GetRuntime().GetScene().Find("Speaker")->GetComponent<Engine::AudioSource>();
    ASSERT_NE(speaker, nullptr);
    int playing = -1;
    // The channel is not known in advance, so it is found by the source's id; playing stays -1 if
    // none matches.
    for (int ch = 0; ch < 16; ++ch)
        if (audio.PlayingOwner(ch) == speaker->Id()) playing = ch;
    ASSERT_GE(playing, 0);
    // Stopping the source in the engine silences its channel.
    speaker->Stop();
    source.Step(1.0f / 60.0f);
    source.Mix(audio);
    EXPECT_EQ(audio.PlayingOwner(playing), 0u);
}

} // namespace
