/*
 * Turns a recipe into mono samples. ReadScore gathers tones and pattern lines into one list of
 * notes and settles the clip's length; RenderNote adds each note to a shared buffer; ApplyEcho and
 * Level then work on the whole mix. SynthesizedFrames stops after ReadScore, so both entry points
 * agree on the length. One noise generator runs through all the notes, so their order affects how
 * noise tones sound.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/audio/SynthRecipe.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Times are in seconds. `timbre` points into the recipe, which must outlive the note.
struct Note {
  const SynthTimbre* timbre;
  double start;
  double hold;
  double frequency;
};

// White noise that renders the same for the same seed.
class Noise {
 public:
  // A state of 0 would stay 0 through the shifts and xors, so a zero seed is replaced.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits, 0 to 16777215, map onto -1 to 1.
    return static_cast<float>(state_ & 0xFFFFFF) / 8388607.5f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Smooths the jump of a square or saw at the wrap of its phase, which
// otherwise folds harsh overtones back into the audible range.
double PolyBlep(double phase, double step) {
  // `step` is the phase covered by one sample, so only samples within one step of the wrap are
  // corrected. The correction runs from -1 just after the wrap to nearly 1 just before it.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// fmod(x, 1.0) for x in [0, 2), exactly (x - 1 is exact there) but without
// the division: phases advance by at most half a cycle a sample.
double WrapPhase(double x) { return x >= 1.0 ? x - 1.0 : x; }

double Oscillator(Waveform wave, double phase, double step, Noise& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Square: {
      double s = phase < 0.5 ? 1.0 : -1.0;
      s += PolyBlep(phase, step);
      // The square also jumps down at phase 0.5; shifting by half a cycle puts that jump at the
      // wrap, and the sign flips because it falls.
      s -= PolyBlep(WrapPhase(phase + 0.5), step);
      return s;
    }
    case Waveform::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Waveform::Noise:
      return noise.Next();
  }
  return 0.0;
}

double EnvelopeAt(const SynthEnvelope& e, double t, double hold) {
  auto held = [&e](double at) {
    // With a zero attack or decay its comparison never holds, so neither division is by zero.
    if (at < e.attack) return at / e.attack;
    if (at < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (at - e.attack) / e.decay;
    return static_cast<double>(e.sustain);
  };
  if (t < hold) return held(t);
  if (e.release <= 0.0f) return 0.0;
  const double x = std::clamp((t - hold) / e.release, 0.0, 1.0);
  // The release starts from the level reached at `hold`, even in mid-attack: with attack 0.1 and
  // hold 0.05 that is 0.5, and halfway through the release 0.5 x 0.25 = 0.125.
  return held(hold) * (1.0 - x) * (1.0 - x);
}

double NoteEnd(const Note& n) { return n.start + n.hold + n.timbre->envelope.release; }

void RenderNote(const Note& n, int rate, bool loop, Noise& noise, std::vector<float>& out) {
  const SynthTimbre& tb = *n.timbre;
  const auto count = static_cast<std::int64_t>((n.hold + tb.envelope.release) * rate);
  const auto first = static_cast<std::int64_t>(n.start * rate);
  const auto size = static_cast<std::int64_t>(out.size());
  if (size == 0) return;
  const double layerRatio = tb.layer != 0.0f ? std::pow(2.0, tb.layer / 12.0) : 0.0;
  // A coefficient of 1 makes `filtered` equal the input, which turns the filter off.
  const double cutoff = tb.lowpass > 0.0f ? 1.0 - std::exp(-kTwoPi * tb.lowpass / rate) : 1.0;
  double phase = 0.0, layerPhase = 0.0, filtered = 0.0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = first + i;
    if (at >= size) {
      if (!loop) break;
      at %= size;
    }
    const double t = static_cast<double>(i) / rate;
    double f = n.frequency;
    // The glide is complete at the end of the hold and stays there during the release: 440 Hz with
    // sweep 0.5 passes about 311 Hz halfway and ends at 220 Hz.
    if (tb.sweep != 1.0f && n.hold > 0.0) f *= std::pow(tb.sweep, std::min(t, n.hold) / n.hold);
    if (tb.vibratoDepth > 0.0f) f *= std::pow(2.0, tb.vibratoDepth * std::sin(kTwoPi * tb.vibratoRate * t) / 12.0);
    // The cap at half a cycle keeps the sum passed to WrapPhase below 2.
    const double step = std::min(f / rate, 0.5);
    double s = Oscillator(tb.wave, phase, step, noise);
    phase = WrapPhase(phase + step);
    if (layerRatio > 0.0) {
      const double layerStep = std::min(step * layerRatio, 0.5);
      s += 0.5 * Oscillator(tb.wave, layerPhase, layerStep, noise);
      layerPhase = WrapPhase(layerPhase + layerStep);
    }
    filtered += cutoff * (s - filtered);
    out[static_cast<std::size_t>(at)] += static_cast<float>(tb.volume * EnvelopeAt(tb.envelope, t, n.hold) * filtered);
  }
}

// Note lines as notes; unreadable tokens go to `problems`.
void ReadPattern(const SynthPattern& p, double beat, std::vector<Note>& notes, std::vector<std::string>* problems) {
  std::istringstream in(p.notes);
  std::string token;
  double position = p.offset;
  while (in >> token) {
    if (token == "|") continue;
    double beats = 1.0;
    std::string name = token;
    if (const auto colon = token.find(':'); colon != std::string::npos) {
      name = token.substr(0, colon);
      try {
        beats = std::stod(token.substr(colon + 1));
      } catch (...) {
        // A length that cannot be parsed becomes negative, so the check below reports the token.
        beats = -1.0;
      }
    }
    float frequency = 0.0f;
    const bool rest = name == "-";
    if (beats <= 0.0 || (!rest && !NoteFrequency(name, frequency))) {
      if (problems) problems->push_back("cannot read note '" + token + "'");
      // A skipped token takes up no beats, so the notes after it start earlier.
      continue;
    }
    if (!rest) {
      const double f = frequency * std::pow(2.0, p.transpose / 12.0);
      // At tempo 120 a beat is 0.5 s, so "C4:2" at position 1 with gate 0.85 starts at 0.5 s and
      // is held for 0.85 s. The gate shortens only the hold; the position still moves on by the
      // full beats.
      notes.push_back({&p.timbre, position * beat, beats * beat * p.gate, f});
    }
    position += beats;
  }
}

void ApplyEcho(const SynthRecipe& r, std::vector<float>& out) {
  const auto delay = static_cast<std::size_t>(r.echoDelay * r.sampleRate);
  if (delay == 0 || r.echoFeedback <= 0.0f || delay >= out.size()) return;
  // Feedback below 1 makes the repeats die away.
  const float fb = std::min(r.echoFeedback, 0.9f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i >= delay) {
      // Reads samples that already carry echo, so repeats build on each other: at feedback 0.5 a
      // sound returns at 0.5, then 0.25.
      out[i] += fb * out[i - delay];
    } else if (r.loop) {
      // The start of a loop picks up the clip's tail as it stands before this pass reaches it.
      out[i] += fb * out[out.size() - delay + i];
    }
  }
}

// Gain, then a clip that would leave [-1, 1] is scaled down to fit.
void Level(const SynthRecipe& r, std::vector<float>& out) {
  float peak = 0.0f;
  for (float& s : out) {
    s *= r.gain;
    peak = std::max(peak, std::abs(s));
  }
  // One factor scales the whole clip, so its balance stays: a peak of 1.96 halves every sample.
  // Returning here also keeps a silent clip from dividing by zero.
  if (peak <= 0.98f) return;
  const float scale = 0.98f / peak;
  for (float& s : out) s *= scale;
}

}  // namespace

bool NoteFrequency(const std::string& note, float& frequency) {
  // Semitones above C, since octave numbers change at C.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2) return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= note.size()) return false;
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(note.substr(i), &used);
    // The number must use up the rest of the text, so "C4x" is refused.
    if (i + used != note.size() || octave < -1 || octave > 9) return false;
  } catch (...) {
    return false;
  }
  // "A4" gives 5 x 12 + 9 = 69, hence 440 Hz; "Bb5" gives 6 x 12 + 10 = 82, about 932 Hz.
  const int midi = (octave + 1) * 12 + semitone;
  frequency = static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
  return true;
}

namespace {

struct Score {
  std::vector<Note> notes;
  std::size_t frames = 0;
};

// The recipe's notes and the clip's length in samples, without rendering.
Score ReadScore(const SynthRecipe& recipe, std::vector<std::string>* problems) {
  Score score;
  for (const SynthTone& t : recipe.tones) score.notes.push_back({&t.timbre, t.start, t.duration, t.frequency});
  const double beat = 60.0 / recipe.tempo;
  for (const SynthPattern& p : recipe.patterns) ReadPattern(p, beat, score.notes, problems);
  double length = recipe.length;
  if (length <= 0.0) {
    // The latest end counts, release included, because the last note listed need not be the last
    // to fade.
    for (const Note& n : score.notes) length = std::max(length, NoteEnd(n));
  }
  score.frames = static_cast<std::size_t>(length * recipe.sampleRate);
  return score;
}

}  // namespace

std::size_t SynthesizedFrames(const SynthRecipe& recipe, std::vector<std::string>* problems) {
  return ReadScore(recipe, problems).frames;
}

std::vector<float> Synthesize(const SynthRecipe& recipe, std::vector<std::string>* problems) {
  const Score score = ReadScore(recipe, problems);
  std::vector<float> out(score.frames, 0.0f);
  Noise noise(static_cast<std::uint32_t>(recipe.seed));
  for (const Note& n : score.notes) RenderNote(n, recipe.sampleRate, recipe.loop, noise, out);
  ApplyEcho(recipe, out);
  Level(recipe, out);
  return out;
}

}  // namespace engine
