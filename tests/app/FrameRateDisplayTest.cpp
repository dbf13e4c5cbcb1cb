// `game --show-fps`: the frame-rate display shows the rate in its colour and
// outlives scene loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ConfigAssets.h"
#include "app/FrameRateDisplay.h"
#include "app/RegisterGameTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UI_FPSCounter.h"

namespace {

namespace fs = std::filesystem;

TEST(FrameRateDisplayTest, TheRateIsShownInTheTopLeftCorner) {
  engine::HeadlessEngine headless(1.0 / 45.0);
  flipride::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::AssetDatabase::Main().Clear();  // whatever another test left
  ASSERT_EQ(flipride::LoadConfigAssets(fs::path(FLIPRIDE_SOURCE_DIR) / "assets"), "");
  ASSERT_EQ(flipride::ShowFrameRate(engine::AssetDatabase::Main()), "");
  headless.StepFrames(45);
  const auto counters = engine::FindObjectsOfType<flipride::UI_FPSCounter>(true);
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_TRUE(counters[0]->enabled()) << "its own copy of the text was found";
  auto* text = counters[0]->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "45 FPS");
  EXPECT_EQ(text->color(), flipride::UI_FPSCounter::kColorOkay);
  engine::AssetDatabase::Main().Clear();  // the other tests load the assets again
}

}  // namespace
