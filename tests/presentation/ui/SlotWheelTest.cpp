/*
 * Checks a wheel of text items that spins until a chosen prize rests in the centre. The fixture
 * builds the wheel and its template; SetupSpin must fill it with contents before StartSpin is
 * accepted, and stepped frames then move the items. Where a spin ended is read from the items'
 * positions through Centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/ArgumentException.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/ui/UI_SlotWheel.h"

namespace {

using namespace flipride;

class SlotWheelTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  void SetUp() override {
    // A wheel 360 high over a template 120 high gives three slots, centred at -120, 0 and 120.
    engine::RectTransform* wheelRect = Centered("Wheel", root(), {300, 360});
    engine::RectTransform* templateRect = Centered("Template", wheelRect->transform(), {300, 120});
    auto* text = templateRect->gameObject()->AddComponent<engine::Text>();
    wheel = wheelRect->gameObject()->AddComponent<UI_TextSlotWheel>();
    wheel->wheelTransform = wheelRect;
    wheel->itemTemplate = text;
    wheel->padding = 1;
    wheel->spinSeconds = 0.5f;
    wheel->finalSpeed = 2.0f;
    ZK::ScaledCurve fast;
    fast.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 6.0f);
    wheel->speedOverTime = {fast};
  }
  // The item nearest the centre slot.
  engine::Text* Centre() const {
    engine::Text* best = nullptr;
    for (const auto& item : wheel->items) {
      const float y = item->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
      // Slots lie 120 apart, so at rest a single item can be this close to 0. A null result means
      // the wheel stands between slots.
      if (std::fabs(y) < 1.0f) best = item.Get();
    }
    return best;
  }
  UI_TextSlotWheel* wheel = nullptr;
};

TEST_F(SlotWheelTest, TheWheelIsBuiltFromTheTemplateAroundTheCentre) {
  // Nothing has been set up yet, so even index 0 is refused.
  EXPECT_THROW(wheel->StartSpin(0), ZK::InvalidOperationException);
  wheel->SetupSpin({{"A", engine::Color::red()}, {"B", engine::Color::green()}, {"C", engine::Color::blue()}});
  ASSERT_EQ(wheel->items.size(), 3u);
  const float ys[] = {-120, 0, 120};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::Text* item = wheel->items[static_cast<size_t>(i)].Get();
    EXPECT_EQ(item->name(), "Item " + std::to_string(i));
    EXPECT_FLOAT_EQ(item->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y, ys[i]);
  }
  // -180 is half a slot below the lowest centre. Adding the offset of 360, three slots of 120,
  // leads to 180, half a slot above the highest one.
  EXPECT_FLOAT_EQ(wheel->popOutPoint, -180);
  EXPECT_FLOAT_EQ(wheel->popInOffset, 360);
  EXPECT_FALSE(wheel->itemTemplate->gameObject()->activeSelf());
  // Set up again: the same views with new contents.
  engine::Text* first = wheel->items.front().Get();
  // One entry is enough for all three views. The pointer compared below shows that the views are
  // reused and not made anew.
  wheel->SetupSpin({{"D", engine::Color::white()}});
  EXPECT_EQ(wheel->items.size(), 3u);
  EXPECT_EQ(wheel->items.front().Get(), first);
  EXPECT_EQ(first->text(), "D");
}

TEST_F(SlotWheelTest, ASpinStopsWithThePrizeInTheCentre) {
  wheel->SetupSpin({{"A", engine::Color::red()}, {"B", engine::Color::green()}, {"C", engine::Color::blue()}});
  // Three entries allow the prizes 0 to 2, so 3 is the first index past the end.
  EXPECT_THROW(wheel->StartSpin(3), ZK::ArgumentOutOfRangeException);
  for (int prize = 0; prize < 3; ++prize) {
    SCOPED_TRACE(prize);
    int recycled = 0;
    const int connection = wheel->itemRecycled.Connect([&] { ++recycled; });
    engine::RoutineHandle spin = wheel->StartSpin(prize);
    ASSERT_TRUE(spin.IsRunning());
    // The refused start hands back a handle that is not running, and the prize of the spin under
    // way must stay as it was.
    EXPECT_FALSE(wheel->StartSpin(0).IsRunning()) << "one spin at a time";
    // The limit of 2000 frames turns a spin that never ends into a failure instead of a hang.
    ASSERT_TRUE(headless.StepUntil([&] { return !wheel->IsSpinning(); }, 2000));
    wheel->itemRecycled.Disconnect(connection);
    ASSERT_NE(Centre(), nullptr);
    EXPECT_EQ(Centre()->text(), std::string(1, static_cast<char>('A' + prize)));
    // Four recycles among three views mean that at least one view has wrapped twice, so the wheel
    // really turned.
    EXPECT_GT(recycled, 3);
  }
}

TEST_F(SlotWheelTest, AStepAtTwoItemsASecondTakesThirtyFrames) {
  wheel->spinSeconds = 0.0f;
  // The fixture's finalSpeed is 2 as well, so the last step runs at the same speed as the ones
  // before it.
  ZK::ScaledCurve two;
  two.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
  wheel->speedOverTime = {two};
  wheel->SetupSpin({{"A", engine::Color::red()}});
  wheel->StartSpin(0);
  int frames = 0;
  while (wheel->IsSpinning() && frames < 1000) {
    headless.StepFrame();
    ++frames;
  }
  // Three steps (one free, the prize, one final) of 30 frames each.
  EXPECT_NEAR(frames, 90, 2);
}

TEST_F(SlotWheelTest, ARarityTextTakesItsTranslatedName) {
  engine::TermTable english;
  english.language = "English";
  english.terms["Rarity/Legendary"] = "Legendary";
  engine::Localization::Clear();
  engine::Localization::AddTable(&english);
  // The name is looked up in the constructor, so the table has to be registered before this line.
  const SlotWheelText text(engine::Color::yellow(), CardRarity::Legendary);
  EXPECT_EQ(text.text, "Legendary");
  EXPECT_EQ(text.color, engine::Color::yellow());
  // The table is a local, so its pointer leaves the global list before the table goes out of
  // scope.
  engine::Localization::Clear();
}

}  // namespace
