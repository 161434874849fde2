/*
 * Composes each sound effect by mixing timed knocks, tones, clicks or buzzes into a Synth buffer
 * and finishing it as a named clip. The buffer length passed to Synth is a hard limit, so start
 * times and lengths are chosen to fit it. Finish rescales the whole mix, so amplitudes only
 * balance the parts within one clip, while its peak argument sets how loud the clip is against the
 * others.
 */
#include "content/SoundClips.h"

#include "content/Synth.h"

#include <cmath>

namespace Content {

namespace {

Engine::AudioClipPtr Share(Engine::AudioClip clip) {
    return std::make_shared<Engine::AudioClip>(std::move(clip));
}

// Equal-tempered pitch of a MIDI note number.
float Note(int midi) {
    // Twelve semitones double the frequency: note 69 gives 440 Hz and note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

Engine::AudioClip Move() {
    Synth s(0.2f);
    s.Knock(0.0f, 1.0f, 1.0f, 11);
    return s.Finish("move", 0.6f);
}

Engine::AudioClip Kill() {
    Synth s(0.32f);
    s.Knock(0.0f, 1.0f, 1.25f, 21);
    // A knock lasts up to 0.25 s, so one starting at 0.07 s just fills the 0.32 s buffer. The
    // different seed keeps the second hit from repeating the first one's noise.
    s.Knock(0.07f, 0.8f, 0.85f, 22);
    return s.Finish("kill", 0.75f);
}

Engine::AudioClip Castling() {
    Synth s(0.42f);
    // The king is set down first and hardest, then the rook beside it.
    s.Knock(0.0f, 1.0f, 0.95f, 31);
    s.Knock(0.17f, 0.65f, 1.1f, 32);
    return s.Finish("castling", 0.65f);
}

Engine::AudioClip Check() {
    Synth s(0.55f);
    s.Knock(0.0f, 0.5f, 1.0f, 41);
    s.Tone(0.01f, 0.3f, Note(81), 0.5f, 0.12f, 4, 1.5f);
    s.Tone(0.14f, 0.4f, Note(86), 0.55f, 0.16f, 4, 1.5f);
    return s.Finish("check", 0.7f);
}

Engine::AudioClip PawnAscension() {
    Synth s(0.85f);
    s.Knock(0.0f, 0.5f, 1.0f, 51);
    const int notes[] = {72, 76, 79, 84, 88};
    // Each note starts 0.06 s later and is shortened by as much, so all of them end at 0.84 s,
    // just inside the buffer.
    for (int i = 0; i < 5; ++i)
        s.Tone(0.04f + 0.06f * float(i), 0.8f - 0.06f * float(i), Note(notes[i]), 0.35f, 0.22f, 3, 2.0f);
    return s.Finish("pawnAscension", 0.7f);
}

Engine::AudioClip Select() {
    Synth s(0.06f);
    s.Click(0.0f, 1.0f, 2600.0f, 61);
    return s.Finish("select", 0.45f);
}

Engine::AudioClip Unselect() {
    Synth s(0.06f);
    s.Click(0.0f, 1.0f, 1500.0f, 71);
    return s.Finish("unselect", 0.35f);
}

Engine::AudioClip InvalidMove() {
    Synth s(0.32f);
    s.Buzz(0.0f, 0.13f, 110.0f, 1.0f);
    s.Buzz(0.16f, 0.15f, 98.0f, 1.0f);
    return s.Finish("invalidMove", 0.55f);
}

Engine::AudioClip Win() {
    Synth s(1.4f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        float start = 0.12f * float(i);
        bool last = i == 3;
        // Every note rings to the end of the buffer; the last is louder and decays more slowly, so
        // the phrase comes to rest on it.
        s.Tone(start, 1.4f - start, Note(notes[i]), last ? 0.55f : 0.4f, last ? 0.45f : 0.25f, 4, 1.8f);
    }
    s.Tone(0.36f, 1.0f, Note(76), 0.2f, 0.4f, 2, 2.0f); // the chord's third held under the top note
    return s.Finish("win", 0.7f);
}

Engine::AudioClip Lose() {
    Synth s(1.4f);
    const int notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) {
        float start = 0.2f * float(i);
        // The attack of 15 ms, against the default 4 ms, softens the onset of the notes.
        s.Tone(start, 1.4f - start, Note(notes[i]), 0.45f, i == 3 ? 0.5f : 0.25f, 2, 2.5f, 0.015f);
    }
    return s.Finish("lose", 0.65f);
}

Engine::AudioClip Draw() {
    Synth s(1.1f);
    s.Tone(0.0f, 1.1f, Note(72), 0.4f, 0.35f, 3, 2.0f, 0.01f);
    s.Tone(0.22f, 0.88f, Note(77), 0.4f, 0.35f, 3, 2.0f, 0.01f);
    s.Tone(0.44f, 0.66f, Note(72), 0.4f, 0.3f, 3, 2.0f, 0.01f);
    return s.Finish("draw", 0.6f);
}

} // namespace

std::vector<Engine::AudioClipPtr> SoundClips::All() const {
    return {move, kill, check, castling, pawnAscension, select, unselect, invalidMove, win, lose, draw};
}

SoundClips BuildSounds() {
    // The values are matched to the fields by position alone. All have the same type, so a swapped
    // pair would still compile and play the wrong sound.
    return {Share(Move()),          Share(Kill()),   Share(Check()),    Share(Castling()),
            Share(PawnAscension()), Share(Select()), Share(Unselect()), Share(InvalidMove()),
            Share(Win()),           Share(Lose()),   Share(Draw())};
}

const SoundClips& Sounds() {
    static const SoundClips clips = BuildSounds();
    return clips;
}

} // namespace Content
