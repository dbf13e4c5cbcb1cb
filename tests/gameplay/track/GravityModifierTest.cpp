/*
 * Checks fields that replace the gravity of bodies inside them, the visuals of those fields, and
 * the switches that move fields on to their next state. Bodies enter and leave through trigger
 * contacts, so the tests place a body and step a frame before reading what acts on it. A body
 * keeps one entry per different gravity and is pulled by their average. Field, body and switch are
 * built by the fixtures, and the acceleration is measured from the body's velocity.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/GravityModifier.h"
#include "gameplay/track/GravityModifierSwitch.h"
#include "gameplay/track/GravityModifierSwitchVisuals.h"
#include "gameplay/track/GravityModifierVisuals.h"

namespace flipride {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kTolerance = 1e-2f;
// The pulls expected from the Up and Left states; Right is the mirror image, (13, 0).
const engine::Vector2 kUp{0.0f, 13.0f};
const engine::Vector2 kLeft{-13.0f, 0.0f};

using State = GravityModifierState;

class GravityModifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedDeltaTime(kDt);
    engine::Physics2D::SetGravity({0.0f, -9.81f});
  }

  // A field of `states` whose box trigger is `size` wide and high.
  GravityModifier* Field(std::vector<State> states, engine::Vector2 centre, engine::Vector2 size = {10.0f, 10.0f}) {
    engine::GameObject* go = engine::GameObject::Create("Field");
    go->transform()->SetPosition(engine::Vector3(centre));
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* field = go->AddComponent<GravityModifier>();
    // The states are set before the tests step the first frame; the field begins in the first of
    // them.
    field->states = std::move(states);
    return field;
  }

  // A free body (no drag, a ball) that fields can affect.
  GravityModifiableSelfUpdate* Body(engine::Vector2 at, float gravityScale = 1.0f) {
    engine::GameObject* go = engine::GameObject::Create("Body");
    go->transform()->SetPosition(engine::Vector3(at));
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(gravityScale);
    rb->SetUseAutoMass(false);
    // A mass other than 1 tells an acceleration from a force: 13 applied as a plain force would
    // move this body at only 6.5.
    rb->SetMass(2.0f);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto* modifiable = go->AddComponent<GravityModifiableSelfUpdate>();
    // The modifiable acts on the bodies listed here, so its own has to be added.
    modifiable->affectedRigidbodies.emplace_back(rb);
    return modifiable;
  }

  // The body's acceleration over `frames` frames of one physics step each.
  static engine::Vector2 Acceleration(engine::HeadlessEngine& e, GravityModifiable& body, int frames = 10) {
    auto* rb = body.GetComponent<engine::Rigidbody2D>();
    const engine::Vector2 before = rb->velocity();
    e.StepFrames(frames);
    // Change of velocity over time: 10 frames last 1/6 s, so a pull of 13 adds about 2.17 to the
    // velocity.
    return (rb->velocity() - before) / (kDt * static_cast<float>(frames));
  }

  static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
  }

  // A frame is as long as the fixed step, so each frame runs one physics step, which Acceleration
  // counts on.
  engine::HeadlessEngine engine{kDt};
};

TEST_F(GravityModifierTest, AnUpFieldGivesThirteenUpTimesTheGravityScaleWhateverTheWorldGravity) {
  struct Case {
    engine::Vector2 world;
    float scale;
  };
  // The world gravity must not show in any result; only the scale does, as in 13 x 0.3 = 3.9 for
  // the last case.
  for (const Case c : {Case{{0.0f, -9.81f}, 1.0f}, Case{{0.0f, -30.0f}, 1.0f}, Case{{4.0f, -2.0f}, 0.5f},
                       Case{{0.0f, -9.81f}, 0.3f}}) {
    SCOPED_TRACE(testing::Message() << "world (" << c.world.x << ", " << c.world.y << ") scale " << c.scale);
    engine::Physics2D::SetGravity(c.world);
    GravityModifier* field = Field({State::Up}, {0.0f, 0.0f}, {400.0f, 400.0f});
    GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f}, c.scale);
    // Lets the body enter the field before the measurement, so that no frame under world gravity
    // is part of it.
    engine.StepFrame();
    ASSERT_TRUE(body->IsBeingModified());
    ExpectNear(Acceleration(engine, *body), kUp * c.scale);
    // Both go before the next case, or its body would lie in two fields. The frame after lets the
    // removal take effect.
    engine::Object::Destroy(field->gameObject());
    engine::Object::Destroy(body->gameObject());
    engine.StepFrame();
  }
}

TEST_F(GravityModifierTest, AnUpAndALeftFieldTogetherPullHalfWayAndLeavingTheLeftOneLeavesUp) {
  Field({State::Up}, {0.0f, 0.0f}, {400.0f, 400.0f});
  // Spans x from -200 to 0, so the body at -1 is inside both fields.
  Field({State::Left}, {-100.0f, 0.0f}, {200.0f, 400.0f});
  GravityModifiableSelfUpdate* body = Body({-1.0f, 0.0f});
  engine.StepFrame();
  // The average of (0, 13) and (-13, 0), not their sum.
  ExpectNear(body->CurrentGravityModifier(), {-6.5f, 6.5f});
  ExpectNear(Acceleration(engine, *body, 5), {-6.5f, 6.5f});

  // x = 50 is outside the left field and still inside the other, which reaches to 200.
  body->GetComponent<engine::Rigidbody2D>()->SetPosition({50.0f, 0.0f});
  body->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
  engine.StepFrame();
  ExpectNear(body->CurrentGravityModifier(), kUp);
  EXPECT_EQ(body->ActiveGravityModifiers().size(), 1u);
}

// Leaving one of two overlapping fields that pull the same way keeps the
// pull of the other.
TEST_F(GravityModifierTest, OverlappingFieldsWithTheSameGravityAreCounted) {
  Field({State::Up}, {0.0f, 0.0f});
  // The fields span x from -5 to 5 and from 3 to 13, so the body at 4 is in both.
  Field({State::Up}, {8.0f, 0.0f});
  GravityModifiableSelfUpdate* body = Body({4.0f, 0.0f});
  engine.StepFrame();
  EXPECT_EQ(body->ActiveGravityModifiers().size(), 1u) << "one entry for one gravity";

  auto* rb = body->GetComponent<engine::Rigidbody2D>();
  // At 11 only the second field is left. Dropping the shared entry with the first exit would end
  // the pull too early.
  rb->SetPosition({11.0f, 0.0f});
  engine.StepFrame();
  EXPECT_TRUE(body->IsBeingModified()) << "still inside the second field";
  ExpectNear(body->CurrentGravityModifier(), kUp);

  rb->SetPosition({30.0f, 0.0f});
  engine.StepFrame();
  EXPECT_FALSE(body->IsBeingModified());
  ExpectNear(body->CurrentGravityModifier(), {0.0f, 0.0f});
}

TEST_F(GravityModifierTest, ABodyLeavesAFieldWithItsLastCollider) {
  GravityModifier* field = Field({State::Up}, {0.0f, 0.0f});
  GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f});
  auto* second = engine::GameObject::Create("Second");
  second->transform()->SetParent(body->transform(), false);
  second->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
  second->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  engine.StepFrame();
  // Two colliders of one body are inside, but the body is listed once.
  EXPECT_EQ(field->ModifiableCount(), 1u);

  // The body's centre leaves, its second collider is still inside.
  body->GetComponent<engine::Rigidbody2D>()->SetPosition({-6.0f, 0.0f});
  engine.StepFrame();
  EXPECT_TRUE(body->IsBeingModified());
  body->GetComponent<engine::Rigidbody2D>()->SetPosition({-20.0f, 0.0f});
  engine.StepFrame();
  EXPECT_FALSE(body->IsBeingModified());
  EXPECT_EQ(field->ModifiableCount(), 0u);
}

TEST_F(GravityModifierTest, AResetClearsEveryGravityOfTheBodiesInsideUntilTheyEnterAnew) {
  GravityModifier* field = Field({State::Up}, {0.0f, 0.0f});
  GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f});
  engine.StepFrame();
  // A gravity that did not come from the field, to show that the reset clears this one as well.
  body->AddGravityOverride(kLeft);
  ASSERT_EQ(body->ActiveGravityModifiers().size(), 2u);

  field->ResetState();
  EXPECT_FALSE(body->IsBeingModified());
  EXPECT_TRUE(body->ActiveGravityModifiers().empty());
  EXPECT_EQ(field->ModifiableCount(), 0u);
  // The contact goes on through the reset, and staying inside does not count as entering.
  engine.StepFrames(3);
  EXPECT_FALSE(body->IsBeingModified()) << "still inside, but not entered anew";
  ExpectNear(Acceleration(engine, *body), {0.0f, -9.81f});

  // Out and back in, with a frame at each place, makes a new contact and so a new entry.
  body->GetComponent<engine::Rigidbody2D>()->SetPosition({30.0f, 0.0f});
  engine.StepFrame();
  body->GetComponent<engine::Rigidbody2D>()->SetPosition({0.0f, 0.0f});
  engine.StepFrame();
  EXPECT_TRUE(body->IsBeingModified());
}

TEST_F(GravityModifierTest, AFieldThatStartsOffIsDormantUntilSwitchedAndListsTheBodiesInside) {
  GravityModifier* field = Field({State::Off, State::Up}, {0.0f, 0.0f});
  auto* look = field->gameObject()->AddComponent<GravityModifierVisuals>();
  field->visuals = look;
  std::vector<std::pair<bool, bool>> told;
  // Connected before the first frame, so the reset at the field's start is recorded too: (false,
  // true) is the first pair expected.
  field->onChangedState.Connect([&told](bool active, bool reset) { told.emplace_back(active, reset); });
  GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f});
  engine.StepFrame();
  EXPECT_FALSE(field->GravityEnabled());
  // A field that is off still keeps track of who is inside. That is why switching it on below acts
  // at once, without a new entry.
  EXPECT_EQ(field->ModifiableCount(), 1u);
  EXPECT_FALSE(body->IsBeingModified());
  EXPECT_FALSE(look->IsActive());

  field->ChangeGravityDirection();
  EXPECT_EQ(field->CurrentState(), State::Up);
  ExpectNear(body->CurrentGravityModifier(), kUp);
  EXPECT_TRUE(look->IsActive());
  EXPECT_TRUE(look->IsActivating()) << "fades in";
  engine.StepSeconds(0.6);
  EXPECT_FALSE(look->IsActivating());
  // 0 is the look fully on and 1 fully off.
  EXPECT_FLOAT_EQ(look->CurrentOffStateValue(), 0.0f);

  // With two states the second change wraps round to the first, so the counter is 0 again.
  field->ChangeGravityDirection();
  EXPECT_EQ(field->Counter(), 0);
  EXPECT_FALSE(body->IsBeingModified());
  engine.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(look->CurrentOffStateValue(), 1.0f) << "faded out";
  const std::vector<std::pair<bool, bool>> expected{{false, true}, {true, false}, {false, false}};
  EXPECT_EQ(told, expected);
}

TEST_F(GravityModifierTest, ADirectionChangeTurnsTheArrowsOnceTheFlashCurveTurnsBack) {
  GravityModifier* field = Field({State::Left, State::Right}, {0.0f, 0.0f});
  auto* look = field->gameObject()->AddComponent<GravityModifierVisuals>();
  // The curve peaks halfway. At 0.2 s it is still rising, and by 0.4 s it has turned back, which
  // is when the arrows may turn unnoticed under the flash.
  look->directionChangeAnimationCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  field->visuals = look;
  GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f});
  engine.StepFrame();
  ExpectNear(body->CurrentGravityModifier(), kLeft);
  EXPECT_FLOAT_EQ(look->PropertyBlock().GetFloat(GravityModifierVisuals::kRotate), 270.0f);

  field->ChangeGravityDirection();
  // The pull changes at once; only the look waits for the curve.
  ExpectNear(body->CurrentGravityModifier(), {13.0f, 0.0f});
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(look->PropertyBlock().GetFloat(GravityModifierVisuals::kRotate), 270.0f) << "the flash still rises";
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(look->PropertyBlock().GetFloat(GravityModifierVisuals::kRotate), 90.0f);
}

TEST_F(GravityModifierTest, TheArrowsTileTheFieldBySizeAlongTheirDirection) {
  GravityModifier* field = Field({State::Up}, {0.0f, 0.0f});
  auto* look = field->gameObject()->AddComponent<GravityModifierVisuals>();
  field->transform()->SetLocalScale({20.0f, 10.0f, 1.0f});
  // The counts expected fit one tile per 5 units along the arrows and per 10 across. Up gives 20 /
  // 10 = 2 by 10 / 5 = 2, and Left, with the axes swapped, 20 / 5 = 4 by 10 / 10 = 1.
  EXPECT_EQ(look->TilingFor(State::Up, look->arrowTilingThreshold), engine::Vector2(2.0f, 2.0f));
  EXPECT_EQ(look->TilingFor(State::Left, look->arrowTilingThreshold), engine::Vector2(4.0f, 1.0f));
  field->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  EXPECT_EQ(look->TilingFor(State::Up, look->arrowTilingThreshold), engine::Vector2(1.0f, 1.0f)) << "at least one";
}

// A field that goes away with its chunk lets go of the bodies inside.
TEST_F(GravityModifierTest, AFieldThatGoesAwayTakesItsGravityWithIt) {
  GravityModifier* field = Field({State::Up}, {0.0f, 0.0f});
  GravityModifiableSelfUpdate* body = Body({0.0f, 0.0f});
  engine.StepFrame();
  ASSERT_TRUE(body->IsBeingModified());
  // The body does not move out, so the field itself has to release it when it is destroyed.
  engine::Object::Destroy(field->gameObject());
  engine.StepFrame();
  EXPECT_FALSE(body->IsBeingModified());
}

// Adds switches to the fields. A switch shows a clone of one of two look templates, chosen by
// whether its controller has an Off state, and the tests read the look's state from which of its
// four feedback players is playing.
class GravitySwitchTest : public GravityModifierTest {
 protected:
  void SetUp() override {
    GravityModifierTest::SetUp();
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterGameplayTypes(engine::TypeRegistry::Global());
  }

  // A switch look template whose visuals carry four feedback players, each
  // holding its sequence for a second once played.
  engine::GameObject* LookTemplate(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateTemplate(name);
    auto* v = go->AddComponent<GravityModifierSwitchVisuals>();
    for (engine::Ref<engine::FeedbackPlayer>* slot : {&v->setOn, &v->setOff, &v->animateOn, &v->animateOff}) {
      auto* player = go->AddComponent<engine::FeedbackPlayer>();
      auto hold = std::make_unique<engine::FeedbackPause>();
      // Long enough for IsPlaying to be read after a frame; a player with nothing to wait for
      // could be done by then.
      hold->pauseDuration = 1.0f;
      player->feedbacks.push_back(std::move(hold));
      *slot = player;
    }
    return go;
  }

  GravityModifierSwitch* Switch(GravityModifier* controller) {
    engine::GameObject* go = engine::GameObject::Create("Switch");
    // Inactive until the controller, target and templates are set, as the look is made on
    // activation: one test reads Visuals() before any frame has run.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* s = go->AddComponent<GravityModifierSwitch>();
    s->controllerModifier = controller;
    s->targets.emplace_back(controller);
    s->onOffTemplate = LookTemplate("OnOff");
    s->directionalTemplate = LookTemplate("Directional");
    go->SetActive(true);
    return s;
  }

  static engine::Collider2D* Toucher(int layer) {
    engine::GameObject* go = engine::GameObject::Create("Toucher");
    go->SetLayer(layer);
    // Far from the fields, so that only the direct call to OnTriggerEnter2D delivers the touch.
    go->transform()->SetPosition({100.0f, 100.0f, 0.0f});
    return go->AddComponent<engine::CircleCollider2D>();
  }

  // Which of the look's players play: setOn, setOff, animateOn, animateOff.
  static std::vector<bool> Playing(const GravityModifierSwitchVisuals& look) {
    std::vector<bool> playing;
    for (const auto* slot : {&look.setOn, &look.setOff, &look.animateOn, &look.animateOff})
      playing.push_back((*slot)->IsPlaying());
    return playing;
  }
};

TEST_F(GravitySwitchTest, ATouchFromTheBikesLayerMovesEveryTargetOnAndAnimatesTheLookOnTheNextFrame) {
  GravityModifier* field = Field({State::Off, State::Up}, {0.0f, 0.0f});
  GravityModifierSwitch* sw = Switch(field);
  engine.StepFrame();
  GravityModifierSwitchVisuals* look = sw->Visuals();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->gameObject()->name(), "OnOff(Clone)") << "a field that can be off gets the on/off look";
  EXPECT_EQ(Playing(*look), (std::vector<bool>{false, true, false, false})) << "the field's reset set the pose";

  // The touch from layer 0 must leave the counter alone; the same call from layer 3 moves the
  // field on.
  sw->OnTriggerEnter2D(*Toucher(0));
  EXPECT_EQ(field->Counter(), 0) << "not the bike's layer";
  sw->OnTriggerEnter2D(*Toucher(3));
  EXPECT_EQ(field->CurrentState(), State::Up);
  EXPECT_FALSE(look->animateOn->IsPlaying()) << "queued for the next frame";
  EXPECT_EQ(engine::FeedbackQueue::PendingCount(), 1);
  engine.StepFrame();
  EXPECT_TRUE(look->animateOn->IsPlaying());
}

TEST_F(GravitySwitchTest, AResetStopsARunningAnimationAndSetsThePoseAtOnce) {
  GravityModifier* field = Field({State::Off, State::Up}, {0.0f, 0.0f});
  GravityModifierSwitchVisuals* look = Switch(field)->Visuals();
  // Outlasts the one second of the pose player started at the field's beginning, so a player seen
  // later was started later.
  engine.StepSeconds(1.5);
  field->ChangeGravityDirection();
  engine.StepFrame();
  ASSERT_TRUE(look->animateOn->IsPlaying());
  field->ResetState();
  // Read without stepping a frame: the reset does not go through the queue that an animation waits
  // in. The field is back at Off, so setOff plays.
  EXPECT_EQ(Playing(*look), (std::vector<bool>{false, true, false, false}));
}

TEST_F(GravitySwitchTest, ASwitchOfAFieldThatIsNeverOffGetsTheDirectionalLook) {
  GravityModifierSwitch* sw = Switch(Field({State::Left, State::Right}, {0.0f, 0.0f}));
  engine.StepFrame();
  ASSERT_NE(sw->Visuals(), nullptr);
  EXPECT_EQ(sw->Visuals()->gameObject()->name(), "Directional(Clone)");
  // Neither state is Off, so the pose set at the start is the one for on.
  EXPECT_EQ(Playing(*sw->Visuals()), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace flipride
