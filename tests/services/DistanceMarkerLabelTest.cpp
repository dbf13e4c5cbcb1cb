// The shipped distance marker shows its label term's translation, in the
// current language.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/RegisterGameTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "gameplay/scoring/PositionalMarker.h"

namespace {

// Loads the shipped assets, instantiates the marker prefab and reads its text in two languages.
// The constructor registers the game's types before the test loads the folder. The current
// language and the main asset database are shared by the whole process, so the destructor sets
// English again and empties the database for the next test.
class DistanceMarkerLabelTest : public ::testing::Test {
 protected:
  DistanceMarkerLabelTest() { flipride::RegisterGameTypes(engine::TypeRegistry::Global()); }
  ~DistanceMarkerLabelTest() override {
    engine::Localization::SetCurrentLanguage("English");
    engine::AssetDatabase::Main().Clear();
  }

  engine::HeadlessEngine engine_;
};

TEST_F(DistanceMarkerLabelTest, TheShippedMarkerShowsItsTermsTranslation) {
  engine::AssetDatabase& db = engine::AssetDatabase::Main();
  ASSERT_TRUE(db.LoadFolder(std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets")) << db.FailureLine();
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
  const engine::Prefab* prefab = db.Find<engine::Prefab>("PositionalMarker");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* marker = engine::Instantiate(*prefab->root(), engine::Vector3::zero(), 0.0f);
  // The last argument is a localization term, not display text: the label must turn it into "Best"
  // in English.
  marker->GetComponent<flipride::PositionalMarker>()->SetPositionalMarker(nullptr, 120.0f, 0,
                                                                          "Game/DistanceMarker/Highscore");
  const auto* label = marker->GetComponentInChildren<engine::TextRenderer>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Best");
  // The marker is not set up again after the switch, so the label itself has to follow the
  // language.
  engine::Localization::SetCurrentLanguage("German");
  EXPECT_EQ(label->text(), "Rekord");
}

}  // namespace
