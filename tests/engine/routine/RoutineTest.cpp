/*
 * Checks when coroutine routines resume, how they end and what stops them, using a component whose
 * routines write to a journal or count their ticks. StartRoutine runs a routine up to its first
 * wait before it returns; after that the headless engine resumes it as frames are stepped. The
 * tests therefore count frames exactly and compare the journal or the counters. Stopping is
 * checked through sentinels, locals in the coroutine frames that count their own destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHost.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/SceneManager.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using Journal = std::vector<std::string>;

namespace {

// Marks its destruction, to show that a stopped routine's frame is freed.
struct Sentinel {
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

class Runner : public engine::Component {
 public:
  Journal* journal = nullptr;
  // Off by default, so that the per-frame callbacks do not fill the journal of tests that compare
  // only what the routines wrote.
  bool recordFrames = false;

  void Update() override { Frame("Update"); }
  void LateUpdate() override { Frame("LateUpdate"); }
  void FixedUpdate() override { Frame("FixedUpdate"); }
  void Frame(const std::string& s) {
    if (recordFrames) Note(s);
  }

  void Note(const std::string& s) {
    if (journal) journal->push_back(s);
  }

  // The pointer is kept in the coroutine frame and written after the wait, so the flag must live
  // until the routine has ended or been stopped.
  Routine WaitScaled(float seconds, bool* done) {
    co_await engine::WaitForSeconds{seconds};
    *done = true;
  }

  Routine WaitReal(float seconds, bool* done) {
    co_await engine::WaitForSecondsRealtime{seconds};
    *done = true;
  }

  Routine Phases() {
    Note("start");
    co_await engine::NextFrame{};
    Note("next frame");
    co_await engine::WaitForEndOfFrame{};
    Note("end of frame");
    co_await engine::WaitForFixedUpdate{};
    Note("after physics");
  }

  // Both waits watch the same flag: once it turns true the first one ends, and the second then
  // holds until it is false again.
  Routine Predicates(const bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    Note("until");
    co_await engine::WaitWhile{[flag] { return *flag; }};
    Note("while");
  }

  // With zero frames the loop never waits, so the child runs to its end inside the parent's
  // co_await.
  Routine Child(int frames, bool fail) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    Note("child done");
    if (fail) throw std::runtime_error("child failed");
  }

  Routine Parent(int childFrames, bool childFails) {
    Note("parent start");
    try {
      // An exception that leaves the child surfaces here in the parent, which is why an ordinary
      // try block can catch it.
      co_await Child(childFrames, childFails);
      Note("parent after child");
    } catch (const std::exception& e) {
      Note(std::string("parent caught: ") + e.what());
    }
  }

  // The tick comes before the wait, so the first one is counted inside StartRoutine. The loop has
  // no exit, so the sentinel can only be destroyed when the coroutine frame itself is freed.
  Routine Forever(int* destroyed, int* ticks) {
    Sentinel s{destroyed};
    while (true) {
      ++*ticks;
      co_await engine::NextFrame{};
    }
  }

  Routine NestedForever(int* destroyed, int* ticks) {
    Sentinel s{destroyed};
    co_await Forever(destroyed, ticks);
  }

  Routine StopSelfThenWait(int* destroyed) {
    Sentinel s{destroyed};
    // The routine stops itself while its own body is running. The body still goes on to the next
    // co_await, so the frame can be freed only once it is suspended there.
    StopAllRoutines();
    co_await engine::NextFrame{};
    Note("must not run");
  }

  Routine AwaitHandle(RoutineHandle other) {
    co_await other;
    Note("other ended");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Runner* MakeRunner() {
    Runner* r = GameObject::Create("Runner")->AddComponent<Runner>();
    r->journal = &journal_;
    return r;
  }
  // Declared before the engine and so destroyed after it: components that still write while the
  // engine is torn down find the journal alive.
  Journal journal_;
  engine::HeadlessEngine engine_;
};

}  // namespace

TEST_F(RoutineTest, ScaledWaitDoesNotResumeWhileTimeScaleIsZero) {
  Runner* r = MakeRunner();
  bool done = false;
  r->StartRoutine(r->WaitScaled(0.5f, &done));
  Time::SetTimeScale(0.0f);
  engine_.StepFrames(600);
  EXPECT_FALSE(done);
  Time::SetTimeScale(1.0f);
  // The 600 frames at scale zero must count for nothing. At the default step of 1/60 s the half
  // second then takes 30 frames, so 29 are not enough and the next one is.
  engine_.StepFrames(29);
  EXPECT_FALSE(done);
  engine_.StepFrame();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
  Runner* r = MakeRunner();
  bool done = false;
  r->StartRoutine(r->WaitReal(0.5f, &done));
  Time::SetTimeScale(0.0f);
  engine_.StepFrames(29);
  EXPECT_FALSE(done);
  engine_.StepFrame();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitsResumeAtTheirPointsInTheFrame) {
  // With the physics step as long as a frame, FixedUpdate runs once per frame and the journal has
  // a fixed order.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  Runner* r = MakeRunner();
  r->recordFrames = true;
  r->StartRoutine(r->Phases());
  EXPECT_EQ(journal_, (Journal{"start"}));
  journal_.clear();
  engine_.StepFrame();
  EXPECT_EQ(journal_, (Journal{"FixedUpdate", "Update", "next frame", "LateUpdate", "end of frame"}));
  journal_.clear();
  // The routine asked for the physics wait at the end of the previous frame, when that frame's
  // FixedUpdate was already over, so it resumes after the next one.
  engine_.StepFrame();
  EXPECT_EQ(journal_, (Journal{"FixedUpdate", "after physics", "Update", "LateUpdate"}));
}

TEST_F(RoutineTest, PredicateWaits) {
  Runner* r = MakeRunner();
  bool flag = false;
  RoutineHandle h = r->StartRoutine(r->Predicates(&flag));
  engine_.StepFrames(5);
  EXPECT_TRUE(journal_.empty());
  flag = true;
  engine_.StepFrame();
  EXPECT_EQ(journal_, (Journal{"until"}));
  engine_.StepFrames(3);
  EXPECT_TRUE(h.IsRunning());
  flag = false;
  engine_.StepFrame();
  EXPECT_EQ(journal_, (Journal{"until", "while"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, NestedRoutineResumesParentAndPassesFailureUp) {
  struct Case {
    int childFrames;
    bool fails;
    Journal expected;
    // Number of frames stepped until the handle stops running. It equals the child's own waits,
    // because the parent goes on in the same frame in which the child ends; with no waits
    // everything finishes inside StartRoutine.
    int framesToEnd;
  };
  const Case cases[] = {
      {0, false, {"parent start", "child done", "parent after child"}, 0},
      {2, false, {"parent start", "child done", "parent after child"}, 2},
      {1, true, {"parent start", "child done", "parent caught: child failed"}, 1},
  };
  for (const Case& c : cases) {
    journal_.clear();
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->Parent(c.childFrames, c.fails));
    int frames = 0;
    // The limit of ten turns a routine that never ends into a failed comparison instead of an
    // endless test.
    while (h.IsRunning() && frames < 10) {
      engine_.StepFrame();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToEnd);
    EXPECT_EQ(journal_, c.expected);
  }
}

TEST_F(RoutineTest, StoppingFreesTheRoutineAndItsChild) {
  struct Case {
    const char* how;
    std::function<void(Runner*, RoutineHandle)> stop;
    // Ticks counted after the stop and three more frames. Before the stop there are 4, one from
    // the start and one for each of three frames, so 4 means it never resumed again.
    int ticksAfter;
  };
  const Case cases[] = {
      {"StopRoutine", [](Runner* r, RoutineHandle h) { r->StopRoutine(h); }, 4},
      {"StopAllRoutines", [](Runner* r, RoutineHandle) { r->StopAllRoutines(); }, 4},
      {"deactivate", [](Runner* r, RoutineHandle) { r->gameObject()->SetActive(false); }, 4},
      // Deferred: the routine still gets the rest of the destroying frame.
      {"destroy", [](Runner* r, RoutineHandle) { engine::Object::Destroy(r->gameObject()); }, 5},
      {"destroy component", [](Runner* r, RoutineHandle) { engine::Object::DestroyImmediate(r); }, 4},
  };
  for (const Case& c : cases) {
    Runner* r = GameObject::Create("Runner")->AddComponent<Runner>();
    int destroyed = 0, ticks = 0;
    RoutineHandle h = r->StartRoutine(r->NestedForever(&destroyed, &ticks));
    engine_.StepFrames(3);
    EXPECT_EQ(ticks, 4) << c.how;
    c.stop(r, h);
    engine_.StepFrames(3);
    EXPECT_EQ(ticks, c.ticksAfter) << c.how;
    EXPECT_EQ(destroyed, 2) << c.how;  // parent and child frames
    EXPECT_FALSE(h.IsRunning()) << c.how;
  }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
  Runner* r = MakeRunner();
  int destroyed = 0, ticks = 0;
  r->StartRoutine(r->Forever(&destroyed, &ticks));
  // Unlike deactivating the whole object, disabling the component leaves its routines alone: one
  // tick at the start and two frames make 3.
  r->SetEnabled(false);
  engine_.StepFrames(2);
  EXPECT_EQ(ticks, 3);
  r->StopAllRoutines();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, RoutineCanStopItselfWhileRunning) {
  Runner* r = MakeRunner();
  int destroyed = 0;
  RoutineHandle h = r->StartRoutine(r->StopSelfThenWait(&destroyed));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(destroyed, 1);
  engine_.StepFrames(2);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "must not run"), 0);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
  Runner* r = MakeRunner();
  bool done = false;
  // At 1/60 s a frame, 0.1 s is about six frames: still waiting after three, over after eight. The
  // routine writes nothing itself, so the journal holds only the waiter's note.
  RoutineHandle slow = r->StartRoutine(r->WaitScaled(0.1f, &done));
  Runner* waiter = MakeRunner();
  RoutineHandle h = waiter->StartRoutine(waiter->AwaitHandle(slow));
  engine_.StepFrames(3);
  EXPECT_TRUE(h.IsRunning());
  engine_.StepFrames(5);
  EXPECT_TRUE(done);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(journal_, (Journal{"other ended"}));
}

TEST_F(RoutineTest, InactiveObjectRefusesRoutines) {
  // Must exist before the refused start, so that the error it logs is counted.
  engine::LogCapture capture;
  Runner* r = MakeRunner();
  r->gameObject()->SetActive(false);
  bool done = false;
  RoutineHandle h = r->StartRoutine(r->WaitScaled(0.0f, &done));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

TEST_F(RoutineTest, HostRoutineOutlivesASingleSceneLoad) {
  auto source = std::make_shared<engine::CodeSceneSource>();
  source->Add("A", [](engine::Scene) { GameObject::Create("InA"); });
  source->Add("B", [](engine::Scene) {});
  engine::SceneManager::SetSceneSource(source);
  engine::SceneManager::LoadScene("A");
  engine_.StepFrame();

  Runner* inScene = MakeRunner();
  bool sceneDone = false, hostDone = false;
  inScene->StartRoutine(inScene->WaitScaled(0.5f, &sceneDone));
  // A static function keeps what it needs in its parameters, which are copied into the coroutine
  // frame. The captures of a lambda would live in the lambda object, which may be gone when the
  // routine resumes.
  struct Lambda {
    static Routine Wait(bool* flag) {
      co_await engine::WaitForSeconds{0.5f};
      *flag = true;
    }
  };
  engine::RoutineHost::Run(Lambda::Wait(&hostDone));
  // The single load unloads scene A together with the runner, so its routine never sets the flag.
  // The one second covers both the load and the host's wait of half a second.
  engine::SceneManager::LoadScene("B");
  engine_.StepSeconds(1.0);
  EXPECT_FALSE(sceneDone);
  EXPECT_TRUE(hostDone);
}
