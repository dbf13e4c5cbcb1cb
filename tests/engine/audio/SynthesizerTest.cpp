/*
 * Checks the audio synthesizer: note names read as frequencies, recipes of tones and patterns
 * rendered to sample vectors, and clip assets built from a recipe. The recipes render at 8000
 * samples a second, so an expected size is the length in seconds times 8000. The clip test goes
 * through a type registry and an asset database, with the audio back end chosen before the load.
 * That back end is engine-wide state, so the test puts the null one back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SynthRecipe.h"

namespace {

float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(SynthesizerTest, NotesReadAsTheirFrequencies) {
  struct Case {
    const char* note;
    bool ok;
    float hz;
  };
  const Case cases[] = {{"A4", true, 440.0f}, {"C4", true, 261.63f}, {"F#3", true, 185.0f}, {"Bb5", true, 932.33f},
                        {"H4", false, 0.0f},  {"C", false, 0.0f},    {"A4x", false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    float hz = 0.0f;
    EXPECT_EQ(engine::NoteFrequency(c.note, hz), c.ok);
    if (c.ok) {
      // The expected values are rounded (F#3 is nearer 184.997 Hz), hence the tolerance.
      EXPECT_NEAR(hz, c.hz, 0.05f);
    }
  }
}

TEST(SynthesizerTest, ToneLengthsPatternsAndLoopsMakeTheClip) {
  engine::SynthRecipe tone;
  tone.sampleRate = 8000;
  engine::SynthTone t;
  t.duration = 0.2f;
  t.timbre.envelope.release = 0.1f;
  tone.tones.push_back(t);
  // The release comes after the held part: 0.2 s + 0.1 s at 8000 samples a second is 2400.
  const std::vector<float> a = engine::Synthesize(tone);
  EXPECT_EQ(a.size(), 2400u);  // held plus release
  EXPECT_GT(Peak(a), 0.2f);
  EXPECT_EQ(a, engine::Synthesize(tone));  // the same recipe renders the same

  engine::SynthRecipe song;
  song.sampleRate = 8000;
  song.tempo = 120.0f;
  song.length = 2.0f;
  song.loop = true;
  engine::SynthPattern line;
  // At 120 beats a minute a beat lasts 0.5 s, or 4000 samples. C4 takes beat 0, E4:2 beats 1 and
  // 2, and the dash beat 3, so G4 falls at sample 16000, just where the 2-second length ends. The
  // unreadable zz is reported and does not stop the render.
  line.notes = "C4 E4:2 | - G4 zz";
  song.patterns.push_back(line);
  std::vector<std::string> problems;
  const std::vector<float> b = engine::Synthesize(song, &problems);
  EXPECT_EQ(b.size(), 16000u);
  EXPECT_EQ(problems, std::vector<std::string>{"cannot read note 'zz'"});
  // The rest (beats 3 to 4) is quiet once the E has been released.
  float restPeak = 0.0f;
  // Beat 3 starts at sample 12000. The window opens 400 samples (50 ms) later to let the E fade,
  // and closes 100 samples before the end.
  for (std::size_t i = 12400; i < 12000 + 4000 - 100; ++i) restPeak = std::max(restPeak, std::abs(b[i]));
  EXPECT_GT(Peak(b), 0.2f);
  EXPECT_LT(Peak(b), 0.99f);
  EXPECT_LT(restPeak, Peak(b));
}

// Whether a loaded clip holds samples follows the back end: one that plays
// sound gets them rendered at load; the null one only needs the length, and
// the samples come on first use.
TEST(SynthesizerTest, AClipAssetKnowsItsLengthAndRendersOnlyForABackEndThatPlaysSound) {
  class Speaker : public engine::AudioBackend {
   public:
    const char* name() const override { return "speaker"; }
  };
  struct Case {
    const char* name;
    bool speaker;
    bool renderedAtLoad;
  };
  const Case cases[] = {{"null back end", false, false}, {"a back end that plays sound", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The back end has to be in place before LoadTexts, because the load decides whether to
    // render.
    engine::AudioSystem::SetBackend(c.speaker ? std::make_unique<Speaker>() : nullptr);
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    engine::AssetDatabase db(types);
    // A full-volume square with a gain of 4 would go far past 1.0, so the 0.98 ceiling checked
    // below really has to hold it down.
    ASSERT_TRUE(db.LoadTexts({{"audio/Beep.json", R"({"type": "AudioClip", "recipe": {"sampleRate": 8000, "gain": 4,
      "tones": [{"wave": "Square", "duration": 0.1, "frequency": 440, "volume": 1}]}})"}}))
        << (db.errors().empty() ? "" : db.errors()[0]);
    auto* clip = db.Find<engine::AudioClip>("Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->isRendered(), c.renderedAtLoad);
    // 0.1 s is the held tone; the other 0.08 s is the release, which the recipe text leaves unset.
    EXPECT_NEAR(clip->length(), 0.18f, 1e-3f);
    EXPECT_EQ(clip->frequency(), 8000);
    ASSERT_TRUE(clip->data());
    EXPECT_EQ(static_cast<int>(clip->data()->size()), clip->samples());
    EXPECT_LE(Peak(*clip->data()), 0.98f + 1e-6f);
  }
  engine::AudioSystem::SetBackend(nullptr);
}

TEST(SynthesizerTest, TheLengthWithoutRenderingIsTheRenderedLength) {
  engine::SynthRecipe song;
  song.sampleRate = 8000;
  song.tempo = 120.0f;
  song.patterns.push_back({});
  // 1 + 2 + 1 + 0.5 beats make 4.5 beats, or 2.25 s at this tempo. The tone added below starts at
  // 1.5 s, so both kinds of content count towards the length.
  song.patterns[0].notes = "C4 E4:2 - | G4:0.5";
  song.tones.push_back({});
  song.tones[0].start = 1.5f;
  EXPECT_EQ(engine::SynthesizedFrames(song), engine::Synthesize(song).size());
  // A set length replaces the one worked out from the content: 3 s at 8000 is 24000.
  song.length = 3.0f;
  EXPECT_EQ(engine::SynthesizedFrames(song), 24000u);
}

}  // namespace
