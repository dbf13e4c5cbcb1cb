#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"

namespace engine {

enum class Waveform { Sine = 0, Triangle = 1, Square = 2, Saw = 3, Noise = 4 };
ENGINE_ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

// Loudness over one note: rise to full in `attack`, fall to `sustain` in
// `decay`, hold while the note is held, fade out in `release` after it.
struct SynthEnvelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.08f;

  template <class V>
  void Fields(V& v) {
    v("attack", attack, FieldFlags::NonNegative);
    v("decay", decay, FieldFlags::NonNegative);
    v("sustain", sustain, FieldFlags::NonNegative);
    v("release", release, FieldFlags::NonNegative);
  }
};

// How one kind of tone sounds, shared by single tones and melody lines.
struct SynthTimbre {
  Waveform wave = Waveform::Sine;
  float volume = 0.5f;
  SynthEnvelope envelope;
  // The pitch glides exponentially to frequency x `sweep` over the held
  // part of the note (0.5: an octave down; 1: no glide).
  float sweep = 1.0f;
  // Vibrato, in cycles per second and semitones.
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  // One-pole low-pass cut-off in Hz; 0 leaves the tone as it is.
  float lowpass = 0.0f;
  // A second oscillator this many semitones above, at half the volume
  // (0: none); gives chords and thicker tones.
  float layer = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("wave", wave);
    v("volume", volume, FieldFlags::NonNegative);
    v("envelope", envelope);
    v("sweep", sweep, FieldFlags::Positive);
    v("vibratoRate", vibratoRate, FieldFlags::NonNegative);
    v("vibratoDepth", vibratoDepth, FieldFlags::NonNegative);
    v("lowpass", lowpass, FieldFlags::NonNegative);
    v("layer", layer);
  }
};

// One tone at a set time.
struct SynthTone {
  SynthTimbre timbre;
  float start = 0.0f;     // seconds into the clip
  float duration = 0.1f;  // seconds held, before the release
  float frequency = 440.0f;

  template <class V>
  void Fields(V& v) {
    timbre.Fields(v);
    v("start", start, FieldFlags::NonNegative);
    v("duration", duration, FieldFlags::NonNegative);
    v("frequency", frequency, FieldFlags::Positive);
  }
};

// A line of notes on the clip's beat grid, written as text: notes such as
// "C4", "F#3" or "Bb5", "-" for a rest, each optionally followed by ":beats"
// (default 1), separated by spaces; "|" bar lines are ignored.
struct SynthPattern {
  SynthTimbre timbre;
  std::string notes;
  // Beats the line starts after the clip's start.
  float offset = 0.0f;
  // Part of each note's length that is held before its release.
  float gate = 0.85f;
  // Semitones added to every note.
  int transpose = 0;

  template <class V>
  void Fields(V& v) {
    timbre.Fields(v);
    v("notes", notes);
    v("offset", offset, FieldFlags::NonNegative);
    v("gate", gate, FieldFlags::Positive);
    v("transpose", transpose);
  }
};

// How a clip is rendered: tones and note lines mixed, then an optional echo
// and the clip's gain. A looping clip wraps whatever rings past its end
// around to its start, so the loop has no seam.
struct SynthRecipe {
  int sampleRate = 44100;
  // Seconds; 0 ends the clip when its last sound has faded.
  float length = 0.0f;
  bool loop = false;
  float tempo = 120.0f;  // beats per minute of the note lines
  float gain = 1.0f;
  float echoDelay = 0.0f;  // seconds; 0 for no echo
  float echoFeedback = 0.0f;
  int seed = 1;  // of the noise
  std::vector<SynthTone> tones;
  std::vector<SynthPattern> patterns;

  template <class V>
  void Fields(V& v) {
    v("sampleRate", sampleRate, FieldFlags::Positive);
    v("length", length, FieldFlags::NonNegative);
    v("loop", loop);
    v("tempo", tempo, FieldFlags::Positive);
    v("gain", gain, FieldFlags::NonNegative);
    v("echoDelay", echoDelay, FieldFlags::NonNegative);
    v("echoFeedback", echoFeedback, FieldFlags::NonNegative);
    v("seed", seed);
    v("tones", tones);
    v("patterns", patterns);
  }
};

// Frequency in Hz of a note name ("A4" is 440); false for text that is no
// note.
bool NoteFrequency(const std::string& note, float& frequency);

// The recipe rendered as mono samples in [-1, 1] at its sample rate. Notes
// that cannot be read are skipped and named in `problems` when given.
std::vector<float> Synthesize(const SynthRecipe& recipe, std::vector<std::string>* problems = nullptr);
// The length in samples that `Synthesize` gives, without rendering.
std::size_t SynthesizedFrames(const SynthRecipe& recipe, std::vector<std::string>* problems = nullptr);

}  // namespace engine
