// Draws frames of the test track with the software renderer, as
// `game --screenshot` does, and checks that the bike and the road are drawn
// where the camera puts them.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ConfigAssets.h"
#include "app/RegisterGameTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerVehicle.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class TrackFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flipride::RegisterGameTypes(engine::TypeRegistry::Global());
    ASSERT_EQ(flipride::LoadConfigAssets(fs::path(FLIPRIDE_SOURCE_DIR) / "assets"), "");
    ASSERT_EQ(canvas_.Open(540, 960), "");
    engine::RenderSystem::SetBackend(canvas_.backend());
    auto* track = engine::AssetDatabase::Main().Find<engine::Prefab>("tracks/test");
    ASSERT_NE(track, nullptr);
    engine::Instantiate(*track->root());
    state_ = engine::AssetDatabase::Main().Find<flipride::PlayerState>("PlayerState");
    ASSERT_NE(state_, nullptr);
  }
  void TearDown() override { engine::RenderSystem::SetBackend(nullptr); }

  Color At(engine::Vector3 world) const {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return canvas_.Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  engine::HeadlessEngine headless_;
  engine::SdlCanvas canvas_;
  flipride::PlayerState* state_ = nullptr;
};

TEST_F(TrackFrameTest, TheBikeAndTheRoadAreWhereTheCameraPutsThem) {
  headless_.StepFrames(45);
  ASSERT_TRUE(state_->HasPlayer());
  flipride::Player* bike = state_->GetPlayer();
  ASSERT_NE(bike->CarVisuals(), nullptr) << "the bike has no model";
  ASSERT_NE(engine::Camera::main(), nullptr);
  const engine::Transform& t = *bike->transform();
  // The sky above the bike, the bike's body (its tank), its back wheel's
  // tyre, and the road's band just below the riding line ahead of the bike,
  // with sky just above that line.
  const Color sky = At(t.position() + engine::Vector3(0, 2.5f, 0));
  const Color tank = At(t.TransformPoint({0.2f, 0.15f, 0}));
  const Color tyre = At(t.TransformPoint({-0.65f - 0.33f, -0.35f, 0}));
  const Color road = At({t.position().x + 3.0f, -0.3f, 0});
  const Color ground = At({t.position().x + 3.0f, 0.8f, 0});
  const Color skyAhead = At({t.position().x + 3.0f, 2.5f, 0});
  SCOPED_TRACE("sky " + sky.ToHtmlStringRGBA() + " tank " + tank.ToHtmlStringRGBA() + " tyre " +
               tyre.ToHtmlStringRGBA() + " road " + road.ToHtmlStringRGBA() + " above road " +
               ground.ToHtmlStringRGBA());
  EXPECT_GT(Difference(tank, sky), 0.5f) << "no bike body where the bike is";
  EXPECT_GT(tank.r, tank.b) << "the body is in the bike's warm primary colour";
  EXPECT_LT(tyre.r + tyre.g + tyre.b, 0.6f) << "the tyre is dark";
  EXPECT_GT(Difference(road, sky), 0.3f) << "no road band below the riding line";
  EXPECT_LT(Difference(ground, skyAhead), 0.15f) << "above the road is sky";
}

}  // namespace
