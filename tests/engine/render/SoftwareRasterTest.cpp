#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/BuiltInTextures.h"
#include "engine/render/SoftwareRaster.h"

namespace {

using namespace engine;
using render::RasterTexture;
using render::SoftwareRaster;

// A picture tall enough to be drawn by several threads, and a raster over it.
class SoftwareRasterTest : public ::testing::Test {
 protected:
  static constexpr int kW = 120, kH = 200;

  SoftwareRasterTest() : pixels_(static_cast<size_t>(kW) * kH * 4, 0) {
    raster_.Bind(pixels_.data(), kW, kH, kW * 4);
    raster_.Clear(Color::black());
  }

  // Bytes R, G, B, A of the pixel at (x, y), y up from the bottom row.
  const std::uint8_t* At(int x, int y) const { return &pixels_[(static_cast<size_t>(kH - 1 - y) * kW + x) * 4]; }

  // The rectangle [x0, x1) x [y0, y1) as two triangles sharing a diagonal.
  void Rect(float x0, float y0, float x1, float y1, Color c, DrawBlend blend = DrawBlend::Alpha,
            const RasterTexture* texture = nullptr, Color right = Color::clear()) {
    const Color r = right.a > 0.0f ? right : c;
    const std::vector<DrawVertex> v = {
        {{x0, y0}, c, {0, 1}}, {{x1, y0}, r, {1, 1}}, {{x1, y1}, r, {1, 0}}, {{x0, y1}, c, {0, 0}}};
    const std::vector<int> i = {0, 1, 2, 0, 2, 3};
    raster_.DrawTriangles(v, i, texture, blend);
  }

  int CountRed(int value) const {
    int n = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) n += At(x, y)[0] == value;
    }
    return n;
  }

  std::vector<std::uint8_t> pixels_;
  SoftwareRaster raster_;
};

TEST_F(SoftwareRasterTest, PixelsWhoseCentreIsInsideAreCoveredOnceAcrossSharedEdges) {
  // Added twice, a pixel would read 102: the diagonal and the seam between
  // the two rectangles must be covered exactly once.
  const Color dim(0.2f, 0.0f, 0.0f, 1.0f);
  Rect(10.0f, 20.0f, 50.0f, 180.0f, dim, DrawBlend::Additive);
  Rect(50.0f, 20.0f, 90.5f, 180.0f, dim, DrawBlend::Additive);
  raster_.Flush();
  EXPECT_EQ(CountRed(102), 0);
  // Columns 10..89 (an edge through a pixel's centre, 90.5, leaves that
  // pixel to the right) by rows 20..179.
  EXPECT_EQ(CountRed(51), 80 * 160);
  EXPECT_EQ(At(10, 20)[0], 51);
  EXPECT_EQ(At(89, 179)[0], 51);
  EXPECT_EQ(At(9, 100)[0], 0);
  EXPECT_EQ(At(90, 100)[0], 0);
  EXPECT_EQ(At(50, 180)[0], 0);
}

TEST_F(SoftwareRasterTest, BlendsMixOverOrAddAndSaturate) {
  struct Case {
    const char* name;
    Color under, over;
    DrawBlend blend;
    int r, g, b;
  };
  const Case cases[] = {
      {"half red over blue", Color::blue(), Color(1, 0, 0, 0.5f), DrawBlend::Alpha, 128, 0, 127},
      {"opaque over replaces", Color::blue(), Color(0, 1, 0, 1), DrawBlend::Alpha, 0, 255, 0},
      {"transparent over keeps", Color::blue(), Color(1, 0, 0, 0), DrawBlend::Alpha, 0, 0, 255},
      {"added by its alpha", Color(0.2f, 0.2f, 0.2f, 1), Color(1, 0.5f, 0, 0.5f), DrawBlend::Additive, 179, 115, 51},
      {"added past full saturates", Color(0.8f, 0.8f, 0.8f, 1), Color(0.8f, 0.8f, 0.8f, 1), DrawBlend::Additive, 255,
       255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raster_.Clear(Color::black());
    Rect(0, 0, kW, kH, c.under);
    Rect(0, 0, kW, kH, c.over, c.blend);
    raster_.Flush();
    EXPECT_NEAR(At(60, 100)[0], c.r, 1);
    EXPECT_NEAR(At(60, 100)[1], c.g, 1);
    EXPECT_NEAR(At(60, 100)[2], c.b, 1);
  }
}

TEST_F(SoftwareRasterTest, VertexColoursAreInterpolatedAcross) {
  Rect(0.0f, 0.0f, 100.0f, 10.0f, Color::red(), DrawBlend::Alpha, nullptr, Color::green());
  raster_.Flush();
  EXPECT_NEAR(At(0, 5)[0], 254, 2);
  EXPECT_NEAR(At(50, 5)[0], 126, 3);
  EXPECT_NEAR(At(50, 5)[1], 128, 3);
  EXPECT_NEAR(At(99, 5)[1], 254, 2);
}

TEST_F(SoftwareRasterTest, TexturesTintByTheVertexColour) {
  // A full colour texture at one texel a pixel gives its texels back.
  RasterTexture checker;
  checker.Reset(2, 2, Color::white());
  const std::uint32_t texels[4] = {render::PackRgba(Color::red()), render::PackRgba(Color::green()),
                                   render::PackRgba(Color::blue()), render::PackRgba(Color(1, 1, 1, 0))};
  checker.Write(0, 0, 2, 2, reinterpret_cast<const std::uint8_t*>(texels), 8);
  EXPECT_FALSE(checker.white());
  Rect(10, 10, 12, 12, Color::white(), DrawBlend::Alpha, &checker);
  // A white soft shape only shapes the alpha of the vertex colour: full at
  // the middle of the glow, nothing at its corners.
  RasterTexture glow;
  ASSERT_TRUE(render::MakeBuiltInTexture("glow", glow));
  EXPECT_TRUE(glow.white());
  EXPECT_FALSE(render::MakeBuiltInTexture("no such shape", glow));
  Rect(40, 40, 104, 104, Color(0, 1, 1, 1), DrawBlend::Additive, &glow);
  raster_.Flush();
  EXPECT_EQ(At(10, 11)[0], 255);  // texel row 0 is the top
  EXPECT_EQ(At(11, 11)[1], 255);
  EXPECT_EQ(At(10, 10)[2], 255);
  EXPECT_EQ(At(11, 10)[0], 0);
  EXPECT_EQ(At(11, 10)[2], 0);
  EXPECT_GT(At(72, 72)[1], 230);
  EXPECT_EQ(At(72, 72)[0], 0);
  EXPECT_EQ(At(40, 40)[1], 0);
}

TEST_F(SoftwareRasterTest, BadListsAndDegenerateOrFarTrianglesDrawNothingWrong) {
  const std::vector<DrawVertex> v = {{{0, 0}, Color::red()}, {{100, 0}, Color::red()}, {{0, 100}, Color::red()}};
  raster_.DrawTriangles(v, std::vector<int>{0, 1, 3}, nullptr, DrawBlend::Alpha);  // index out of range
  raster_.DrawTriangles(v, std::vector<int>{0, 1, -1}, nullptr, DrawBlend::Alpha);
  const std::vector<DrawVertex> line = {{{0, 0}, Color::red()}, {{50, 50}, Color::red()}, {{100, 100}, Color::red()}};
  raster_.DrawTriangles(line, std::vector<int>{0, 1, 2}, nullptr, DrawBlend::Alpha);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<DrawVertex> broken = {{{nan, 0}, Color::red()}, {{100, 0}, Color::red()}, {{0, 100}, Color::red()}};
  raster_.DrawTriangles(broken, std::vector<int>{0, 1, 2}, nullptr, DrawBlend::Alpha);
  raster_.Flush();
  EXPECT_EQ(CountRed(255), 0);
  // Far outside on every side, clipped to the picture.
  const std::vector<DrawVertex> huge = {
      {{-1e7f, -1e7f}, Color::red()}, {{1e7f, -1e7f}, Color::red()}, {{0, 1e7f}, Color::red()}};
  raster_.DrawTriangles(huge, std::vector<int>{0, 1, 2}, nullptr, DrawBlend::Alpha);
  raster_.Flush();
  EXPECT_EQ(CountRed(255), kW * kH);
}

TEST_F(SoftwareRasterTest, TexturesReachedPastTheirEdgesRepeatTheEdgeTexels) {
  // Two white texels, opaque then clear, across a quad whose u runs from -1
  // to 2: twenty pixels a texel, the outer thirds beyond the texture.
  RasterTexture ramp;
  ramp.Reset(2, 1, Color::white());
  const std::uint32_t texels[2] = {render::PackRgba(Color::white()), render::PackRgba(Color(1, 1, 1, 0))};
  ramp.Write(0, 0, 2, 1, reinterpret_cast<const std::uint8_t*>(texels), 8);
  const std::vector<DrawVertex> v = {{{0, 0}, Color::red(), {-1, 1}},
                                     {{60, 0}, Color::red(), {2, 1}},
                                     {{60, 10}, Color::red(), {2, 0}},
                                     {{0, 10}, Color::red(), {-1, 0}}};
  raster_.DrawTriangles(v, std::vector<int>{0, 1, 2, 0, 2, 3}, &ramp, DrawBlend::Additive);
  raster_.Flush();
  for (int x = 0; x < 25; ++x) EXPECT_GE(At(x, 5)[0], 254) << "x " << x;  // full weight keeps 255 / 256
  for (int x = 35; x < 60; ++x) EXPECT_EQ(At(x, 5)[0], 0) << "x " << x;
  for (int x = 25; x < 35; ++x) EXPECT_GE(At(x, 5)[0], At(x + 1, 5)[0]) << "x " << x;
  EXPECT_NEAR(At(30, 5)[0], 115, 3);  // its centre 0.55 of the way to the clear texel
}

TEST_F(SoftwareRasterTest, DrawingAheadGivesThePictureDrawnAtOnce) {
  RasterTexture glow;
  ASSERT_TRUE(render::MakeBuiltInTexture("glow", glow));
  // Layers that depend on what is under them: opaque, blended, added, soft
  // shapes turned and reaching past their texture, and a second clear.
  auto draw = [&](bool ahead, bool clearAgain) {
    raster_.Clear(Color(0.1f, 0.2f, 0.3f, 1.0f));
    for (int i = 0; i < 12; ++i) {
      const float x = 7.0f * i, y = 13.0f * i, a = 0.4f * i;
      Rect(x, y, x + 50, y + 40, Color(0.1f * i, 0.5f, 0.9f - 0.05f * i, 0.3f + 0.05f * i),
           i % 2 ? DrawBlend::Additive : DrawBlend::Alpha);
      const float c = std::cos(a) * 30, s = std::sin(a) * 30;
      const std::vector<DrawVertex> v = {{{60 - c + s, 100 - s - c}, Color(1, 0.6f, 0.2f, 0.8f), {-0.2f, 1.2f}},
                                         {{60 + c + s, 100 + s - c}, Color(1, 0.6f, 0.2f, 0.8f), {1.2f, 1.2f}},
                                         {{60 + c - s, 100 + s + c}, Color(1, 0.6f, 0.2f, 0.8f), {1.2f, -0.2f}},
                                         {{60 - c - s, 100 - s + c}, Color(1, 0.6f, 0.2f, 0.8f), {-0.2f, -0.2f}}};
      raster_.DrawTriangles(v, std::vector<int>{0, 1, 2, 0, 2, 3}, &glow,
                            i % 3 ? DrawBlend::Additive : DrawBlend::Alpha);
      if (ahead) raster_.DrawAhead();
      if (clearAgain && i == 5) raster_.Clear(Color::black());
    }
    raster_.Flush();
    return pixels_;
  };
  for (bool clearAgain : {false, true}) {
    SCOPED_TRACE(clearAgain ? "cleared halfway" : "one clear");
    const std::vector<std::uint8_t> atOnce = draw(false, clearAgain);
    EXPECT_EQ(draw(true, clearAgain), atOnce);
  }
  // A raster bound elsewhere waits for what it handed over first.
  Rect(0, 0, kW, kH, Color::red());
  raster_.DrawAhead();
  std::vector<std::uint8_t> other(pixels_.size(), 0);
  raster_.Bind(other.data(), kW, kH, kW * 4);
  EXPECT_EQ(CountRed(255), kW * kH);
}

TEST_F(SoftwareRasterTest, AClipKeepsThePixelsWhoseCentreIsInsideItUntilLifted) {
  struct Case {
    const char* name;
    engine::Rect clip;
    int x0, x1, y0, y1;  // the red pixels: columns [x0, x1), rows [y0, y1)
  };
  const std::vector<Case> cases = {
      {"whole pixels", engine::Rect::MinMaxRect(30, 40, 60, 100), 30, 60, 40, 100},
      // An edge past a pixel's centre leaves it out; short of it, keeps it.
      {"edges through pixels", engine::Rect::MinMaxRect(30.6f, 40.4f, 60.5f, 99.4f), 31, 60, 40, 99},
      {"past the picture", engine::Rect::MinMaxRect(-50, 150, 500, 900), 10, 90, 150, 180},
      {"empty", engine::Rect::MinMaxRect(70, 70, 70, 90), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raster_.Clear(Color::black());
    raster_.SetClip(&c.clip);
    Rect(10, 20, 90, 180, Color::red());
    raster_.Flush();
    EXPECT_EQ(CountRed(255), (c.x1 - c.x0) * (c.y1 - c.y0));
    if (c.x1 > c.x0) {
      EXPECT_EQ(At(c.x0, c.y0)[0], 255);
      EXPECT_EQ(At(c.x1 - 1, c.y1 - 1)[0], 255);
      EXPECT_EQ(At(c.x0 - 1, c.y0)[0], 0);
      EXPECT_EQ(At(c.x0, c.y1)[0], 0);
    }
  }
  raster_.SetClip(nullptr);
  Rect(10, 20, 90, 180, Color::red());
  raster_.Flush();
  EXPECT_EQ(CountRed(255), 80 * 160) << "lifted, the whole rectangle";
  const engine::Rect small = engine::Rect::MinMaxRect(0, 0, 1, 1);
  raster_.SetClip(&small);
  raster_.Bind(pixels_.data(), kW, kH, kW * 4);
  raster_.Clear(Color::black());
  Rect(10, 20, 90, 180, Color::red());
  raster_.Flush();
  EXPECT_EQ(CountRed(255), 80 * 160) << "a new picture starts without a clip";
}

}  // namespace
