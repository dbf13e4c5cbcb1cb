/*
 * Steps a camera brain through a headless renderer and checks which virtual camera it shows, how
 * it blends between them and what their components add to the view. The fixture owns the render
 * setup and puts the brain on its camera. A test then creates virtual cameras, changes priorities
 * or positions, runs frames and reads the real camera's transform. The brain acts while a frame
 * runs, so checks of the view come after a step. Frames have a fixed length, which lets the
 * expected positions be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/CameraBrain.h"
#include "engine/render/CameraExtension.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/FramingTransposer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

// A binary fraction, so that blend times add up exactly.
constexpr double kFrame = 0.125;

class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() {
    fixture.headless.SetFrameDelta(kFrame);
    brain = fixture.camera->gameObject()->AddComponent<CameraBrain>();
    // A linear blend of one second moves by an eighth in each 0.125 s frame, so four frames after
    // the switch it stands at exactly one half.
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
  }

  // A tie in priority goes to the camera enabled last, so the order in which a test calls this
  // matters.
  VirtualCamera* Vcam(const std::string& name, int priority, Vector3 position = {0.0f, 0.0f, -10.0f}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* c = go->AddComponent<VirtualCamera>();
    c->priority = priority;
    return c;
  }

  float ShownX() const { return fixture.camera->transform()->position().x; }
  std::string Live() const { return brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->name() : "none"; }

  rendertest::RenderFixture fixture;
  CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheLiveCameraIsTheHighestPriorityAndTheLatestOnATie) {
  VirtualCamera* low = Vcam("low", 10);
  VirtualCamera* high = Vcam("high", 20);
  Vcam("highLater", 20);
  fixture.frame();
  EXPECT_EQ(Live(), "highLater");
  // Switching the object off and on makes this camera the newest of the two at 20, without any
  // change of priority.
  high->gameObject()->SetActive(false);
  high->gameObject()->SetActive(true);
  fixture.frame();
  EXPECT_EQ(Live(), "high") << "enabled again: now the most recent of the tie";
  low->SetPriority(30);
  fixture.frame();
  EXPECT_EQ(Live(), "low");
  // One leader drops out through its component and the other through its object. Both ways must
  // take a camera out of the choice, which leaves highLater at 20.
  low->SetEnabled(false);
  high->gameObject()->SetActive(false);
  fixture.frame();
  EXPECT_EQ(Live(), "highLater");
}

TEST_F(VirtualCameraTest, TheFirstCameraIsCutToAndTheFrameIsDrawnThroughIt) {
  VirtualCamera* cam = Vcam("cam", 10, {3.0f, 4.0f, -10.0f});
  cam->orthographicSize = 8.0f;
  fixture.Shape("dot", {3.0f, 4.0f, 0.0f});
  const NullRenderBackend& drawn = fixture.frame();
  // There is no earlier view to blend from, so the first camera takes over at once although the
  // default blend lasts a second.
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(fixture.camera->transform()->position(), Vector3(3.0f, 4.0f, -10.0f));
  EXPECT_FLOAT_EQ(fixture.camera->orthographicSize(), 8.0f);
  const auto dots = drawn.FindBySource("dot");
  ASSERT_FALSE(dots.empty());
  Vector2 sum;
  for (const DrawVertex& v : dots[0]->vertices) sum = sum + v.position;
  const Vector2 centre = sum * (1.0f / static_cast<float>(dots[0]->vertices.size()));
  EXPECT_NEAR(centre.x, 270.0f, 0.01f) << "the dot under the virtual camera is drawn mid-screen";
  EXPECT_NEAR(centre.y, 480.0f, 0.01f);
}

TEST_F(VirtualCameraTest, ACutSwitchesAtOnceAndATimedBlendMovesByItsStyle) {
  struct Case {
    const char* name;
    CameraBlendDefinition blend;
    // Expected x half a second after the switch, on the way from 0 to 10. Linear over 1 s is at
    // 0.5, so 5; ease in is at 0.5 * 0.5 = 0.25, so 2.5; linear over 2 s is also at 0.25.
    float afterHalfSecond;
    bool blending;
  };
  const Case cases[] = {
      {"cut style", {CameraBlendStyle::Cut, 1.0f}, 10.0f, false},
      {"zero duration", {CameraBlendStyle::EaseInOut, 0.0f}, 10.0f, false},
      {"linear over 1 s", {CameraBlendStyle::Linear, 1.0f}, 5.0f, true},
      {"ease in and out over 1 s", {CameraBlendStyle::EaseInOut, 1.0f}, 5.0f, true},
      {"ease in over 1 s", {CameraBlendStyle::EaseIn, 1.0f}, 2.5f, true},
      {"linear over 2 s", {CameraBlendStyle::Linear, 2.0f}, 2.5f, true},
  };
  VirtualCamera* a = Vcam("a", 10, {0.0f, 0.0f, -10.0f});
  VirtualCamera* b = Vcam("b", 5, {10.0f, 0.0f, -10.0f});
  fixture.frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    brain->defaultBlend = c.blend;
    a->SetPriority(10);
    b->SetPriority(5);
    // Forty frames are five seconds, longer than any blend in the table, so the way back to a has
    // ended before the next switch is measured.
    fixture.headless.StepFrames(40);
    ASSERT_EQ(Live(), "a");
    ASSERT_FALSE(brain->IsBlending());
    b->SetPriority(20);
    fixture.frame();
    EXPECT_EQ(Live(), "b");
    // A timed blend starts at weight zero in the frame that notices the switch, so the old view is
    // shown once more; a cut already shows the new one.
    EXPECT_FLOAT_EQ(ShownX(), c.blending ? 0.0f : 10.0f) << "the frame of the switch";
    fixture.headless.StepFrames(4);
    EXPECT_NEAR(ShownX(), c.afterHalfSecond, 1e-4f);
    EXPECT_EQ(brain->IsBlending(), c.blending);
    fixture.headless.StepFrames(40);
    EXPECT_FLOAT_EQ(ShownX(), 10.0f);
    EXPECT_FALSE(brain->IsBlending());
  }
}

TEST_F(VirtualCameraTest, TheOverrideIsAskedForEveryBlendAndItsAnswerIsUsed) {
  VirtualCamera* a = Vcam("a", 10, {0.0f, 0.0f, -10.0f});
  VirtualCamera* b = Vcam("b", 5, {10.0f, 0.0f, -10.0f});
  brain->customBlends.push_back({"a", "b", {CameraBlendStyle::Linear, 4.0f}});
  fixture.frame();
  std::vector<std::string> asked;
  // The override belongs to the class, not to this brain, and its lambda refers to a local list.
  // It must be cleared before the test ends, or a later blend would write to a list that is gone.
  CameraBrain::SetBlendOverride([&asked](const VirtualCamera* from, const VirtualCamera* to,
                                         const CameraBlendDefinition& blend, const CameraBrain&) {
    asked.push_back(from->name() + ">" + to->name() + " " + std::to_string(static_cast<int>(blend.time)));
    return CameraBlendDefinition::CutBlend();
  });
  b->SetPriority(20);
  fixture.frame();
  EXPECT_FLOAT_EQ(ShownX(), 10.0f) << "the override's cut";
  a->SetPriority(30);
  fixture.frame();
  EXPECT_FLOAT_EQ(ShownX(), 0.0f);
  EXPECT_EQ(asked, (std::vector<std::string>{"a>b 4", "b>a 1"})) << "offered the custom blend, then the default";

  CameraBrain::SetBlendOverride(nullptr);
  EXPECT_FALSE(CameraBrain::HasBlendOverride());
  // The pair a to b matches the custom entry again, and its four seconds are far from over after
  // one frame.
  b->SetPriority(40);
  fixture.frame();
  EXPECT_TRUE(brain->IsBlending()) << "without an override the brain's own blend applies";
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(VirtualCameraTest, ABlendCutShortStartsFromTheViewShown) {
  VirtualCamera* a = Vcam("a", 10, {0.0f, 0.0f, -10.0f});
  VirtualCamera* b = Vcam("b", 5, {10.0f, 0.0f, -10.0f});
  VirtualCamera* c = Vcam("c", 1, {-10.0f, 0.0f, -10.0f});
  fixture.frame();
  b->SetPriority(20);
  fixture.headless.StepFrames(5);  // the switch, then half a second
  ASSERT_FLOAT_EQ(ShownX(), 5.0f);
  // The view is halfway between a and b here. The new blend must start from that point, x = 5;
  // starting from b would make the picture jump to 10. Half of the way from 5 to -10 is then 5 -
  // 7.5 = -2.5.
  c->SetPriority(30);
  fixture.frame();
  EXPECT_FLOAT_EQ(ShownX(), 5.0f);
  fixture.headless.StepFrames(4);
  EXPECT_FLOAT_EQ(ShownX(), -2.5f) << "halfway from where the view was to the new camera";
  (void)a;
}

TEST_F(VirtualCameraTest, TheFramingPutsTheTargetAtItsScreenPosition) {
  VirtualCamera* cam = Vcam("cam", 10);
  auto* framing = cam->gameObject()->AddComponent<FramingTransposer>();
  framing->screenX = 0.25f;
  framing->screenY = 0.6f;
  GameObject* target = GameObject::Create("target");
  target->transform()->SetPosition({12.0f, -3.0f, 0.0f});
  cam->SetFollow(target->transform());
  fixture.frame();
  Vector3 seen = fixture.camera->WorldToViewportPoint(target->transform()->position());
  EXPECT_NEAR(seen.x, 0.25f, 1e-5f);
  EXPECT_NEAR(seen.y, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(cam->transform()->position().z, -10.0f) << "the camera keeps its distance";
  // Target and wanted position change together and are checked one frame later: with its default
  // settings the transposer reaches the new framing without lag.
  framing->screenX = 0.7f;
  target->transform()->SetPosition({20.0f, 1.0f, 0.0f});
  fixture.frame();
  seen = fixture.camera->WorldToViewportPoint(target->transform()->position());
  EXPECT_NEAR(seen.x, 0.7f, 1e-5f);
  EXPECT_NEAR(seen.y, 0.6f, 1e-5f);
}

// Notes the stages in the order they are reported and forces y to 42 after Body. The list must be
// set before the first frame, as the callback writes through the pointer.
class StageJournal : public CameraExtension {
 public:
  std::vector<CameraStage>* stages = nullptr;
  void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
    stages->push_back(stage);
    if (stage == CameraStage::Body) state.rawPosition.y = 42.0f;
  }
};

TEST_F(VirtualCameraTest, ExtensionsAdjustTheStateAfterEachStageWhileEnabled) {
  VirtualCamera* cam = Vcam("cam", 10, {1.0f, 2.0f, -10.0f});
  std::vector<CameraStage> stages;
  auto* journal = cam->gameObject()->AddComponent<StageJournal>();
  journal->stages = &stages;
  fixture.frame();
  EXPECT_EQ(stages,
            (std::vector<CameraStage>{CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize}));
  EXPECT_FLOAT_EQ(fixture.camera->transform()->position().y, 42.0f);
  journal->SetEnabled(false);
  stages.clear();
  cam->transform()->SetPosition({1.0f, 2.0f, -10.0f});
  fixture.frame();
  EXPECT_TRUE(stages.empty());
  EXPECT_FLOAT_EQ(fixture.camera->transform()->position().y, 2.0f);
}

TEST_F(VirtualCameraTest, AShakeThrowsTheViewAndDiesAwayWithoutMovingTheCamera) {
  VirtualCamera* cam = Vcam("cam", 10, {0.0f, 0.0f, -10.0f});
  cam->gameObject()->AddComponent<CameraImpulseListener>()->gain = 2.0f;
  fixture.frame();
  auto* source = GameObject::Create("source")->AddComponent<CameraImpulseSource>();
  // A throw of 0.5, two swings a second, gone after half a second. The offset is direction times
  // throw times a linear fade times the cosine of the swing: at 0.25 s, -1 * 0.5 * 0.5 * -1 =
  // 0.25, which the listener's gain doubles to 0.5.
  source->definition = {0.5f, 2.0f, 0.5f};
  source->GenerateImpulse(Vector2(0.0f, -1.0f));
  EXPECT_EQ(CameraImpulse::ActiveCount(), 1);
  EXPECT_EQ(CameraImpulse::Displacement(), Vector2(0.0f, -0.5f)) << "the full throw at once";

  fixture.frame();  // 0.125 s in: faded to 3/4, swing cos(pi/2) = 0
  EXPECT_NEAR(fixture.camera->transform()->position().y, 0.0f, 1e-5f);
  fixture.frame();  // 0.25 s in: faded to 1/2, swing cos(pi) = -1, times the gain
  EXPECT_NEAR(fixture.camera->transform()->position().y, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(cam->transform()->position().y, 0.0f) << "the shake is a correction, not a move";
  // These two frames bring the impulse to 0.5 s, where the fade reaches zero and it leaves the
  // active list.
  fixture.headless.StepFrames(2);
  EXPECT_EQ(CameraImpulse::ActiveCount(), 0);
  EXPECT_FLOAT_EQ(fixture.camera->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace engine
