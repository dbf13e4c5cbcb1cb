/*
 * Checks drawing into off-screen textures, first through a camera that has a target and then by
 * direct Render calls. The camera test reads both the screen's recorded commands and the picture's
 * pixels after one frame. The second test draws one texture into another by name, which ties the
 * result to the lifetime of the source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class RenderTextureTest : public ::testing::Test, protected RenderFixture {};

TEST_F(RenderTextureTest, ACameraWithATargetDrawsIntoItBeforeTheScreensCameras) {
  // The preview camera looks at a red shape far from the main camera's view.
  GameObject* previewGo = GameObject::Create("Preview");
  previewGo->transform()->SetPosition({100, 0, -10});
  Camera* preview = previewGo->AddComponent<Camera>();
  preview->SetDepth(5);  // by depth it would draw after the main camera
  preview->SetOrthographicSize(1.0f);
  preview->SetBackgroundColor(Color(0, 0, 0, 0));
  auto picture = std::make_shared<RenderTexture>(64, 32);
  preview->SetTargetTexture(picture);
  Shape("Subject", {100, 0, 0}, Color::red());
  Shape("Road", {0, 0, 0}, Color::green());

  const NullRenderBackend& out = frame();
  EXPECT_EQ(out.IndexOf("Subject"), -1) << "what the preview sees stays off the screen";
  EXPECT_GE(out.IndexOf("Road"), 0);
  ASSERT_EQ(out.lastClears().size(), 1u);
  EXPECT_EQ(out.lastClears()[0], Color::black()) << "the main camera still clears the screen first";
  EXPECT_EQ(picture->version(), 1);
  // An orthographic size of 1 shows 2 units over 32 rows, or 16 pixels a unit, so (32, 16) is the
  // middle of the view and (1, 1) lies about 1.9 units to its left.
  EXPECT_EQ(picture->GetPixel(32, 16), Color::red());
  EXPECT_EQ(picture->GetPixel(1, 1).a, 0.0f) << "its own background around the subject";
  EXPECT_EQ(preview->pixelWidth(), 64) << "the target's size is the camera's screen";

  // Without a target the preview draws to the screen, and its depth of 5 puts Subject after Road.
  preview->SetTargetTexture(nullptr);
  EXPECT_GT(frame().IndexOf("Subject"), frame().IndexOf("Road"));
}

TEST_F(RenderTextureTest, ATextureIsFoundByNameWhileItLivesAndDrawsFromAnother) {
  auto inner = std::make_unique<RenderTexture>(8, 8);
  const std::string innerName = inner->name();
  DrawCommand fill;
  fill.vertices = {{{0, 0}, Color::blue()}, {{8, 0}, Color::blue()}, {{8, 8}, Color::blue()}, {{0, 8}, Color::blue()}};
  fill.indices = {0, 1, 2, 0, 2, 3};
  fill.antialias = false;
  inner->Render(std::span<const DrawCommand>(&fill, 1));
  EXPECT_EQ(RenderTexture::Find(innerName), &inner->texture());

  RenderTexture outer(16, 16);
  EXPECT_NE(outer.name(), innerName);
  DrawCommand quad;
  quad.texture = innerName;
  quad.antialias = false;
  // v runs down while y runs up: the bottom corners take v = 1 and the top ones v = 0.
  quad.vertices = {{{0, 0}, Color::white(), {0, 1}},
                   {{16, 0}, Color::white(), {1, 1}},
                   {{16, 16}, Color::white(), {1, 0}},
                   {{0, 16}, Color::white(), {0, 0}}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  outer.Render(std::span<const DrawCommand>(&quad, 1));
  EXPECT_EQ(outer.GetPixel(8, 8), Color::blue());
  // The quad holds only the name, so the next Render finds no texture for it and leaves the white
  // it was given.
  inner.reset();
  EXPECT_EQ(RenderTexture::Find(innerName), nullptr);
  outer.Render(std::span<const DrawCommand>(&quad, 1), Color::white());
  EXPECT_EQ(outer.GetPixel(8, 8), Color::white()) << "a texture that is gone draws nothing";

  struct Case {
    int w, h, expectW, expectH;
  };
  // Each side is held to 1..4096 by itself: 0 and -5 become 1, 5000 becomes 4096, and 3 stays.
  const Case sizes[] = {{0, -5, 1, 1}, {5000, 3, 4096, 3}};
  for (const Case& c : sizes) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    RenderTexture t(c.w, c.h);
    EXPECT_EQ(t.width(), c.expectW);
    EXPECT_EQ(t.height(), c.expectH);
  }
}

}  // namespace
