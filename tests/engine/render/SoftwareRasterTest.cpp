#include <gtest/gtest.h>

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

}  // namespace
