/*
 * Checks colour conversion between RGB and hue, saturation and value, and the two helpers that
 * pass colours on. ColorHSV is tested as plain arithmetic in both directions. SetColor is watched
 * through its signal, and MaterialColorHelper by comparing the shared material with the one it
 * really writes to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "presentation/effects/ColorHSV.h"
#include "presentation/effects/MaterialColorHelper.h"
#include "presentation/effects/SetColor.h"

namespace {

using engine::Color;
using flipride::ColorHSV;

TEST(ColorHSVTest, RedGreenBlueToHueSaturationValue) {
  struct Case {
    const char* name;
    Color rgb;
    float h, s, v;
  };
  // Dark orange has maximum 0.5 and minimum 0, so v = 0.5, s = 0.5 / 0.5 = 1 and h = 60 * 0.25 /
  // 0.5 = 30. Greys and black have no spread between channels, hence no hue, which is marked by
  // -1.
  const Case cases[] = {
      {"pure red", {1, 0, 0}, 0, 1, 1},
      {"blue", {0, 0, 1}, 240, 1, 1},
      {"green", {0, 1, 0}, 120, 1, 1},
      {"grey", {0.5f, 0.5f, 0.5f}, -1, 0, 0.5f},
      {"black", {0, 0, 0}, -1, 0, 0},
      {"magenta", {1, 0, 1}, 300, 1, 1},
      {"dark orange", {0.5f, 0.25f, 0}, 30, 1, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorHSV hsv(c.rgb);
    EXPECT_NEAR(hsv.h, c.h, 1e-4f);
    EXPECT_NEAR(hsv.s, c.s, 1e-6f);
    EXPECT_NEAR(hsv.v, c.v, 1e-6f);
  }
}

TEST(ColorHSVTest, HueSaturationValueBackToColourAndTheSetters) {
  const Color green = ColorHSV(120, 1, 1).ToColor();
  EXPECT_EQ(green, Color(0, 1, 0, 1));
  const Color grey = ColorHSV(-1, 0, 0.3f, 0.5f);
  EXPECT_EQ(grey, Color(0.3f, 0.3f, 0.3f, 0.5f));
  // The last sector, where negative hues land too.
  EXPECT_EQ(ColorHSV(300, 1, 1).ToColor(), Color(1, 0, 1, 1));
  // Same colour as hue 330, halfway from magenta at 300 to red at 360.
  EXPECT_EQ(ColorHSV(-30, 1, 1).ToColor(), Color(1, 0, 0.5f, 1));

  ColorHSV c;
  // The hue setter wraps 370 to 10 but keeps -30 as it is, while saturation and alpha are clamped
  // to the range 0 to 1.
  c.SetH(370);
  EXPECT_FLOAT_EQ(c.H(), 10);
  c.SetH(-30);
  EXPECT_FLOAT_EQ(c.H(), -30);
  c.SetS(1.5f);
  EXPECT_FLOAT_EQ(c.S(), 1);
  c.SetA(-0.2f);
  EXPECT_FLOAT_EQ(c.A(), 0);
  EXPECT_EQ(ColorHSV(12.345f, 0.5f, 0.25f, 1).ToString(), "h: 12.35, s: 0.50, v: 0.25, a: 1.00");
}

TEST(ColorHSVTest, SetColorRaisesItsColoursAndAHelperCopiesAMaterialOnce) {
  engine::HeadlessEngine headless;
  auto* set = engine::GameObject::Create("Set")->AddComponent<flipride::SetColor>();
  set->colorActive = Color::red();
  set->colorInactive = Color::blue();
  std::vector<Color> seen;
  set->onSetColor.Connect([&](Color c) { seen.push_back(c); });
  set->SetActive(true);
  set->SetActive(false);
  set->SetColorOverride(Color::green());
  EXPECT_EQ(seen, (std::vector<Color>{Color::red(), Color::blue(), Color::green()}));

  engine::Material shared("Shared");
  flipride::MaterialColorHelper helper;
  // Not shared: the first SetColor makes a private copy, and later calls must write to that same
  // copy or the colours set earlier would be lost.
  helper.isShared = false;
  helper.material = &shared;
  helper.SetColor("_Color", Color::red());
  engine::Material* copy = helper.Material();
  helper.SetColor(std::vector<std::string>{"_Color", "_Tint"}, Color::blue());
  EXPECT_EQ(helper.Material(), copy);
  EXPECT_NE(copy, &shared);
  EXPECT_FALSE(shared.HasProperty("_Color"));
  EXPECT_EQ(copy->GetColor("_Tint"), Color::blue());
  helper.SetColor(flipride::MaterialPropertyIds::PropertyToID("_Glow"), Color::green());
  EXPECT_EQ(copy->GetColor("_Glow"), Color::green());

  // Left at its default, isShared lets the helper write straight into the given material.
  flipride::MaterialColorHelper sharedHelper;
  sharedHelper.material = &shared;
  sharedHelper.SetColor("_Color", Color::red());
  EXPECT_EQ(shared.GetColor("_Color"), Color::red());
}

}  // namespace
