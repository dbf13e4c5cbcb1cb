/*
 * Drives the FPS counter at fixed frame lengths and checks the text, the colour and the refresh
 * rhythm it produces. A fake text component on the same object stores what it is given, and the
 * tests compare its last entry or count its entries. The counter takes up its defaults on its
 * first frame, so frames must be stepped before results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "presentation/ui/SetTextCore.h"
#include "presentation/ui/UI_FPSCounter.h"

namespace {

using flipride::UI_FPSCounter;

// Records what the counter shows.
class ShownText : public flipride::SetTextCore {
 public:
  void SetTextNoFormat(const std::string& value) override { texts.push_back(value); }
  void SetColor(engine::Color c) override { colors.push_back(c); }
  std::vector<std::string> texts;
  std::vector<engine::Color> colors;
};

class FPSCounterDisplayTest : public ::testing::Test {
 protected:
  // The text component is created in both cases but is linked only on request, so a test can show
  // that an unlinked text received nothing.
  UI_FPSCounter* Make(bool withText = true) {
    engine::GameObject* go = engine::GameObject::Create("FPS");
    shown = go->AddComponent<ShownText>();
    auto* counter = go->AddComponent<UI_FPSCounter>();
    if (withText) counter->text = shown;
    return counter;
  }

  engine::HeadlessEngine headless;
  ShownText* shown = nullptr;
};

TEST_F(FPSCounterDisplayTest, TheRateIsColouredByTheDefaultThresholds) {
  struct Case {
    const char* name;
    double fps;
    engine::Color expected;
  };
  const Case cases[] = {
      {"at 60 good", 60.0, UI_FPSCounter::kColorGood},
      {"at 45 okay", 45.0, UI_FPSCounter::kColorOkay},
      {"at exactly 30 still okay", 30.0, UI_FPSCounter::kColorOkay},
      {"at 29 bad", 29.0, UI_FPSCounter::kColorBad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_FPSCounter* counter = Make();
    // The frame length is the inverse of the wanted rate: 60 fps becomes 1/60 s per frame.
    headless.SetFrameDelta(1.0 / c.fps);
    headless.StepFrames(40);  // two full groups of 20
    // Fatal on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown->texts.empty());
    EXPECT_EQ(shown->texts.back(), std::to_string(static_cast<int>(c.fps)));
    EXPECT_EQ(shown->colors.back(), c.expected);
    engine::Object::Destroy(counter->gameObject());
    // Lets the destruction take effect before the next row creates its own counter.
    headless.StepFrame();
  }
}

TEST_F(FPSCounterDisplayTest, TheTextIsRefreshedEveryThirdFrameWithTheDefaults) {
  UI_FPSCounter* counter = Make();
  headless.StepFrame();  // starts: the counter reset to the defaults
  // Text written during the starting frame is left out of the count, so 9 further frames at one
  // refresh in three give exactly 3.
  const size_t before = shown->texts.size();
  headless.StepFrames(9);
  EXPECT_EQ(shown->texts.size() - before, 3u);
  // The field is 1 although the text changes on every third frame, so it does not count plain
  // frames.
  EXPECT_EQ(counter->updateTextEvery, 1);
}

TEST_F(FPSCounterDisplayTest, WithoutATextTheCounterSwitchesItselfOff) {
  UI_FPSCounter* counter = Make(false);
  headless.StepFrames(5);
  EXPECT_FALSE(counter->enabled());
  EXPECT_TRUE(shown->texts.empty());
}

}  // namespace
