/*
 * Checks text drawing and measuring with an SDL font behind the static Font interface. The first
 * two tests put TextRenderer objects into the fixture's scene, draw frames into a null backend and
 * look up the draw commands by the name of the object that sent them; the last measures strings
 * directly. Font's path and backend are shared by the whole process, so the fixture sets the
 * backend before a test and puts both back after it. Tests that need real glyph sizes skip
 * themselves when the font is unavailable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/SdlFont.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class TextTest : public ::testing::Test, protected RenderFixture {
 protected:
  void SetUp() override { Font::SetBackend(std::make_shared<SdlFont>()); }
  void TearDown() override {
    // Two tests point the path elsewhere; left that way, later tests in this process would look
    // for a file that does not exist.
    Font::SetPath(Font::kDefaultPath);
    Font::SetBackend(nullptr);
  }

  TextRenderer* Text(const std::string& name, const std::string& text, Vector3 pos = {0, 0, 0}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* t = go->AddComponent<TextRenderer>();
    t->SetText(text);
    return t;
  }
};

TEST_F(TextTest, AMissingFontIsOneErrorLineAndTextsAreSkipped) {
  Font::SetPath("/no/such/font.ttf");
  Text("Label", "Score 10");
  Shape("Box", {0, 0, 1});
  LogCapture log;
  // Three frames, so an error logged once a frame would count 3, not 1.
  for (int i = 0; i < 3; ++i) {
    const NullRenderBackend& out = frame();
    EXPECT_TRUE(out.FindBySource("Label").empty());
    EXPECT_EQ(out.FindBySource("Box").size(), 1u) << "the rest still draws";
  }
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
}

TEST_F(TextTest, TextsAreMeasuredAnchoredAndSent) {
  if (!Font::available()) GTEST_SKIP() << "the system font is not installed";
  TextRenderer* label = Text("Label", "Hi\nthere", {1, 2, 0});
  label->SetFontSize(40);
  label->SetCharacterSize(0.02f);
  label->SetAnchor(TextAnchor::LowerLeft);
  label->SetColor(Color::yellow());

  float w = 0, h = 0;
  ASSERT_TRUE(Font::Measure("Hi\nthere", 40, w, h));
  EXPECT_GT(w, 0.0f);
  EXPECT_GT(h, static_cast<float>(Font::LineSkip(40))) << "two lines";
  const Rect b = label->bounds();
  // With a lower-left anchor the box starts at the object's own position, and its size is the
  // measured pixels times the character size.
  EXPECT_FLOAT_EQ(b.x, 1.0f);
  EXPECT_FLOAT_EQ(b.y, 2.0f);
  EXPECT_FLOAT_EQ(b.width, w * 0.02f);
  EXPECT_FLOAT_EQ(b.height, h * 0.02f);

  const auto cmds = frame().FindBySource("Label");
  ASSERT_EQ(cmds.size(), 1u);
  const DrawCommand& c = *cmds[0];
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "Hi\nthere");
  EXPECT_EQ(c.fontSize, 40);
  // The camera shows 96 pixels to a world unit, so a font pixel covers 0.02 * 96 = 1.92 screen
  // pixels, and world (1, 2) lands at (366, 672).
  EXPECT_FLOAT_EQ(c.scale, 0.02f * 96.0f);
  EXPECT_EQ(c.color, Color::yellow());
  EXPECT_NEAR(c.position.x, 270.0f + 96.0f, 1e-3f);
  EXPECT_NEAR(c.position.y, 480.0f + 192.0f, 1e-3f);

  // Out of view: culled by its measured box.
  label->transform()->SetPosition({50, 0, 0});
  EXPECT_TRUE(frame().FindBySource("Label").empty());
  // Screen-space text is always drawn, at its pixel position.
  label->SetScreenSpace(true);
  // As a world position, x = 10 would be pixel 270 + 960 = 1230, outside the 540 wide view. The
  // scale of 1 shows that the character size, still 0.02, plays no part here.
  label->transform()->SetPosition({10, 900, 0});
  const auto hud = frame().FindBySource("Label");
  ASSERT_EQ(hud.size(), 1u);
  EXPECT_EQ(hud[0]->position, (Vector2{10, 900}));
  EXPECT_FLOAT_EQ(hud[0]->scale, 1.0f);
}

TEST_F(TextTest, StylesUseTheFacesBesideTheRegularOneOrStyleItWhenTheyAreMissing) {
  if (!Font::available()) GTEST_SKIP() << "the system font is not installed";
  EXPECT_EQ(Font::StylePath(FontStyle::BoldAndItalic), "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf");
  const auto width = [](FontStyle style) {
    float w = 0, h = 0;
    // An ASSERT returns void, so it cannot stand in a lambda that returns a float.
    EXPECT_TRUE(Font::Measure("Wide words", 40, w, h, style));
    return w;
  };
  const float regular = width(FontStyle::Normal);
  EXPECT_GT(width(FontStyle::Bold), regular * 1.05f) << "DejaVu Sans Bold";
  EXPECT_GT(width(FontStyle::BoldAndItalic), regular * 1.05f);

  // A face alone in its folder: the library emboldens it, with no error.
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "lone-face";
  std::filesystem::create_directories(folder);
  // Overwriting lets the test run again after an aborted run left its folder behind.
  std::filesystem::copy_file(Font::kDefaultPath, folder / "Lone.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  Font::SetPath((folder / "Lone.ttf").string());
  LogCapture log;
  EXPECT_FLOAT_EQ(width(FontStyle::Normal), regular);
  EXPECT_GT(width(FontStyle::Bold), regular);
  EXPECT_GT(width(FontStyle::Italic), 0.0f);
  EXPECT_EQ(log.Count(LogType::Error), 0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
