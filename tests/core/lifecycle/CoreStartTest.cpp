/*
 * Checks the start and shutdown of the core: the order of the steps, what a failure leaves behind,
 * how services are looked up, and how subscribers to the initialized event are called. Tests fill
 * a core's slots with recording assets, run Initialize or Shutdown, and compare the shared journal
 * with the expected steps. Assets made with Own live in the fixture, since TearDown shuts down a
 * core that is still running after the test's locals are gone. A core that was shut down can be
 * started again within the same test.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/util/ArgumentException.h"
#include "engine/platform/Log.h"

namespace lifecycletest {
namespace {

using engine::LogCapture;
using engine::StackTraceLogType;
using ZK::Core;
using ZK::InitializationState;

// Not a service type itself. A lookup by it has to cross from a service object to another base,
// which only CommonService has here.
class ICommon {
 public:
  virtual ~ICommon() = default;
};

class CommonService : public RecordingService, public ICommon {
 public:
  using RecordingService::RecordingService;
};

// No service here derives from it, so looking it up shows the not-found path.
class Foo {
 public:
  virtual ~Foo() = default;
};

// Named as the game's tutorial service, whose failure message the core words.
class TutorialService : public RecordingService {
 public:
  // The key differs from the class name, so the expected failure message proves that the core
  // reports the type and not the key.
  TutorialService() : RecordingService("Tutorials") { throwOnInitialize = true; }
};

// A service object that is no asset, as the platform creators make them.
class PlainService : public ZK::IMarmoService {
 public:
  // Has no saved state, so it adds init and disable notes to the journal but no new or load.
  explicit PlainService(std::string label) : label_(std::move(label)) {}
  void Initialize() override {
    Note("init:" + label_);
    initialized_ = true;
  }
  void Disable() override {
    Note("disable:" + label_);
    initialized_ = false;
  }
  bool IsInitialized() const override { return initialized_; }

 private:
  std::string label_;
  bool initialized_ = false;
};

class CoreStartTest : public CoreTest {
 protected:
  std::unique_ptr<Core> core_ = MakeCore();
};

TEST_F(CoreStartTest, StartsInTheDocumentedOrder) {
  RecordingCollection collection;
  collection.SetName("Collections");
  ZK::CollectionsResource resource;
  resource.collections = {engine::Ref<ZK::BaseAssetCollection>(&collection)};
  auto& a = Own<RecordingService>("A");
  auto& b = Own<RecordingService>("B");
  auto& first = Own<RecordingListener>("first");
  auto& second = Own<RecordingListener>("second");
  core_->collections = &resource;
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&a), engine::Ref<ZK::ServiceCreator>(&b)};
  core_->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&first),
                         engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&second)};
  ZK::StackTraceVerbosity full;
  full.log = full.warning = full.error = full.assert = full.exception = StackTraceLogType::Full;
  core_->editorStackTraceVerbosity = full;
  // Set to None before the start, while the core's record says Full: what A reads during each step
  // then shows whether the record was applied yet.
  engine::Debug::SetStackTraceLogType(engine::LogType::Error, StackTraceLogType::None);
  // Only B has a record, so the start loads B with 7 and makes a new state for A.
  StoreRecord(*core_, "B", Counter(7));

  Core::OnInitialized.AddListener(ZK::Callback<>::From([&] {
    // Subscribers run before the state becomes Initialized; a wrong state would change the note
    // and fail the comparison of the journal.
    Note(std::string("sub:1") + (core_->State() == InitializationState::Initializing ? "" : "(wrong state)"));
  }));
  Core::OnInitialized.AddListener(ZK::Callback<>::From([] { Note("sub:2"); }));

  core_->Initialize();

  // Creation finishes for both services before the first one initializes, saved state follows once
  // both have started, and listener assets come before subscribers.
  const std::vector<std::string> expected = {
      "collections:Collections", "create:A",        "create:B", "init:A", "init:B", "new:A", "load:B=7",
      "listener:first",          "listener:second", "sub:1",    "sub:2"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(core_->State(), InitializationState::Initialized);
  EXPECT_TRUE(core_->IsInitialized());
  EXPECT_EQ(Core::Instance(), core_.get());
  EXPECT_EQ(Core::OnInitialized.PendingCount(), 0u);
  // Stack traces are applied after the services start and before the save loads.
  EXPECT_EQ(a.stackTraceDuringInitialize, StackTraceLogType::None);
  EXPECT_EQ(a.stackTraceDuringLoad, StackTraceLogType::Full);
  EXPECT_EQ(engine::Debug::GetStackTraceLogType(engine::LogType::Log), StackTraceLogType::Full);
  // State arrives after Initialize().
  EXPECT_FALSE(a.stateDuringInitialize);
  ASSERT_NE(b.State(), nullptr);
  EXPECT_EQ(b.State()->count, 7);
  EXPECT_TRUE(b.IsInitialized());
}

TEST_F(CoreStartTest, EachPlatformGetsItsOwnStackTraceRecord) {
  core_->editorStackTraceVerbosity.error = StackTraceLogType::None;
  core_->androidStackTraceVerbosity.error = StackTraceLogType::Full;
  core_->iosStackTraceVerbosity.error = StackTraceLogType::ScriptOnly;
  const struct {
    engine::RuntimePlatform platform;
    StackTraceLogType expected;
  } cases[] = {{engine::RuntimePlatform::LinuxPlayer, StackTraceLogType::None},
               {engine::RuntimePlatform::LinuxEditor, StackTraceLogType::None},
               {engine::RuntimePlatform::Android, StackTraceLogType::Full},
               {engine::RuntimePlatform::IPhonePlayer, StackTraceLogType::ScriptOnly}};
  for (const auto& c : cases) {
    // Each start reads the platform again and applies the record for it; the shutdown at the end
    // of the loop lets the same core start once more. Both Linux platforms use the editor record.
    engine::Application::SetPlatform(c.platform);
    core_->Initialize();
    EXPECT_EQ(engine::Debug::GetStackTraceLogType(engine::LogType::Error), c.expected) << static_cast<int>(c.platform);
    core_->Shutdown();
  }
}

TEST_F(CoreStartTest, AFailingServiceStopsTheStartWithItsTypeInTheMessage) {
  auto& before = Own<RecordingService>("Before");
  auto& tutorials = Own<TutorialService>();
  auto& after = Own<RecordingService>("After");
  auto& listener = Own<RecordingListener>("never");
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&before), engine::Ref<ZK::ServiceCreator>(&tutorials),
                            engine::Ref<ZK::ServiceCreator>(&after)};
  core_->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&listener)};

  try {
    core_->Initialize();
    FAIL() << "the start should have failed";
  } catch (const ZK::ServiceInitializationException& e) {
    EXPECT_STREQ(e.what(), "Core Service failed to initialize: TutorialService");
    try {
      // Throws the service's own exception if the core nested it; otherwise it returns and the
      // next line fails the test.
      std::rethrow_if_nested(e);
      FAIL() << "the service's own exception should be nested";
    } catch (const std::runtime_error& inner) {
      EXPECT_STREQ(inner.what(), "broken settings");
    }
  }
  // A failed start is not rolled back: the core stays the instance, in Initializing, until
  // TearDown shuts it down.
  EXPECT_EQ(core_->State(), InitializationState::Initializing);
  EXPECT_FALSE(core_->IsInitialized());
  EXPECT_EQ(Core::Instance(), core_.get());
  // After was created, since creation comes first, but its turn to initialize did not come, and
  // the listener was not called either.
  const std::vector<std::string> expected = {"create:Before", "create:Tutorials", "create:After", "init:Before",
                                             "init:Tutorials"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(CoreStartTest, RepeatedAndCompetingStartsLeaveTheRunningCoreAlone) {
  auto& a = Own<RecordingService>("A");
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&a)};
  core_->Initialize();
  Journal().clear();

  LogCapture log;
  // The same core again: only a warning (which the tagged log drops).
  core_->Initialize();
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  EXPECT_EQ(core_->State(), InitializationState::Initialized);

  auto other = MakeCore("OtherCore");
  auto& b = Own<RecordingService>("B");
  other->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&b)};
  // Refused before any of its services is created: nothing from B is noted, and the running core
  // stays the instance and keeps its services.
  other->Initialize();
  EXPECT_EQ(log.CountContaining("[GAME][Core] A different Core already exists! This is crazy!"), 1u);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(other->State(), InitializationState::NotInitialized);
  EXPECT_EQ(Core::Instance(), core_.get());
  EXPECT_EQ(Core::GetService<RecordingService>(), &a);
}

TEST_F(CoreStartTest, LookupsAnswerTheFirstMatchInCreationOrderOrLogWhyNot) {
  auto& first = Own<CommonService>("First");
  auto& second = Own<CommonService>("Second");
  auto& plain = Own<RecordingService>("Plain");
  // Plain comes first on purpose: it answers lookups for RecordingService and IMarmoService,
  // though the other two match as well, and is passed over for ICommon, where First wins over
  // Second.
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&plain), engine::Ref<ZK::ServiceCreator>(&first),
                            engine::Ref<ZK::ServiceCreator>(&second)};
  LogCapture log;
  EXPECT_EQ(Core::GetService<ICommon>(), nullptr);
  EXPECT_EQ(log.CountContaining("[GAME][Core] Core instance could not be found!"), 1u);

  // Inside CreateService on the first start no locator is stored yet.
  ICommon* duringCreate = &first;
  plain.onCreate = [&] { duringCreate = Core::GetService<ICommon>(); };
  core_->Initialize();
  EXPECT_EQ(duringCreate, nullptr);
  EXPECT_EQ(log.CountContaining("[GAME][Core] Core has not been initialized!"), 1u);

  EXPECT_EQ(Core::GetService<ICommon>(), static_cast<ICommon*>(&first));
  EXPECT_EQ(Core::GetService<CommonService>(), &first);
  EXPECT_EQ(Core::GetService<RecordingService>(), &plain);
  EXPECT_EQ(Core::GetService<ZK::IMarmoService>(), static_cast<ZK::IMarmoService*>(&plain));
  // Searches by the given type and returns the match as ICommon.
  EXPECT_EQ(Core::GetService<ICommon>(&ZK::ServiceType::Of<CommonService>()), static_cast<ICommon*>(&first));

  EXPECT_EQ(Core::GetService<Foo>(), nullptr);
  EXPECT_EQ(log.CountContaining("[GAME][Core] Service of type Foo could not be found!"), 1u);
  // A null type throws, unlike a type without a match, which logs and returns null.
  EXPECT_THROW(Core::GetService<ICommon>(nullptr), ZK::ArgumentNullException);

  core_->Shutdown();
  EXPECT_EQ(Core::GetService<ICommon>(), nullptr);
  // Two, because the capture still holds the message from before the start.
  EXPECT_EQ(log.CountContaining("[GAME][Core] Core instance could not be found!"), 2u);
}

TEST_F(CoreStartTest, InitializedSubscribersRunExactlyOnce) {
  int early = 0, nested = 0, late = 0;
  // One subscriber adds another while the pending list is being called: the
  // core is still Initializing, so it joins the list and is called as well.
  Core::OnInitialized.AddListener(ZK::Callback<>::From([&] {
    ++early;
    Core::OnInitialized.AddListener(ZK::Callback<>::From([&] { ++nested; }));
  }));
  // Kept in a variable because removal needs the same callback that was added.
  auto removed = ZK::Callback<>::From([] { FAIL() << "a removed subscriber was called"; });
  Core::OnInitialized.AddListener(removed);
  Core::OnInitialized.RemoveListener(removed);

  // A listener asset's subscription waits for the pending list too.
  auto& listener = Own<RecordingListener>("subscribing");
  int fromListener = 0;
  // Runs on every start and so subscribes again each time: fromListener reaches 2 after the second
  // start, while the others, called once and dropped, stay at 1.
  listener.onInitialize = [&](Core&) {
    Core::OnInitialized.AddListener(ZK::Callback<>::From([&] { ++fromListener; }));
  };
  core_->onInitialize = {engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&listener)};
  core_->Initialize();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(fromListener, 1);

  // Added to an Initialized core: at once, and not kept.
  Core::OnInitialized.AddListener(ZK::Callback<>::From([&] { ++late; }));
  EXPECT_EQ(late, 1);
  EXPECT_EQ(Core::OnInitialized.PendingCount(), 0u);

  core_->Shutdown();
  core_->Initialize();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(fromListener, 2);
}

TEST_F(CoreStartTest, AThrowingSubscriberEndsTheStartAndKeepsTheRestPending) {
  int after = 0;
  Core::OnInitialized.AddListener(ZK::Callback<>::From([] { throw std::runtime_error("subscriber failed"); }));
  Core::OnInitialized.AddListener(ZK::Callback<>::From([&] { ++after; }));
  EXPECT_THROW(core_->Initialize(), std::runtime_error);
  EXPECT_EQ(core_->State(), InitializationState::Initializing);
  EXPECT_EQ(after, 0);
  // The subscriber that threw is off the list; the one behind it stays, uncalled, until TearDown
  // clears it.
  EXPECT_EQ(Core::OnInitialized.PendingCount(), 1u);
}

TEST_F(CoreStartTest, EmptySlotsAreSkippedWithAnError) {
  auto& a = Own<RecordingService>("A");
  RecordingCollection collection;
  collection.SetName("Real");
  ZK::CollectionsResource resource;
  // The empty slot comes first, so the test also shows that the entry after it is still used and
  // that the message names the slot's index, 0.
  resource.collections = {nullptr, engine::Ref<ZK::BaseAssetCollection>(&collection)};
  core_->collections = &resource;
  core_->serviceCreators = {nullptr, engine::Ref<ZK::ServiceCreator>(&a)};
  auto& listener = Own<RecordingListener>("l");
  core_->onInitialize = {nullptr, engine::Ref<ZK::CoreInitialization::CoreInitializedEventListener>(&listener)};

  LogCapture log;
  core_->Initialize();
  EXPECT_TRUE(core_->IsInitialized());
  EXPECT_EQ(log.CountContaining("Core Collections slot 0 holds no collection; skipped"), 1u);
  EXPECT_EQ(log.CountContaining("Service creator slot 0 is empty; skipped"), 1u);
  EXPECT_EQ(log.CountContaining("Initialize listener slot 0 is empty; skipped"), 1u);
  const std::vector<std::string> expected = {"collections:Real", "create:A", "init:A", "new:A", "listener:l"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(CoreStartTest, ShutdownDisablesInOrderDropsStatesAndAllowsANewStart) {
  auto& a = Own<RecordingService>("A");
  auto& b = Own<RecordingService>("B");
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&a), engine::Ref<ZK::ServiceCreator>(&b)};
  int shutdowns = 0;
  core_->OnShutdown.AddListener(ZK::Callback<>::From([&] {
    ++shutdowns;
    EXPECT_EQ(core_->State(), InitializationState::ShuttingDown);
  }));
  core_->Initialize();
  Journal().clear();
  core_->Shutdown();
  // Services are disabled in creation order, not in reverse.
  const std::vector<std::string> expected = {"disable:A", "disable:B"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(shutdowns, 1);
  EXPECT_EQ(core_->State(), InitializationState::ShutDown);
  EXPECT_EQ(Core::Instance(), nullptr);
  EXPECT_EQ(a.State(), nullptr);
  EXPECT_FALSE(a.IsInitialized());
  EXPECT_TRUE(core_->CanInitialize());

  core_->Initialize();
  EXPECT_TRUE(core_->IsInitialized());
  // The shutdown dropped the old state, so this one was made by the second start.
  EXPECT_NE(a.State(), nullptr);
}

TEST_F(CoreStartTest, ServicesAddedWhileTheServicesStartOrStopTakeTheirTurnAtTheEnd) {
  auto& a = Own<RecordingService>("A");
  auto& b = Own<RecordingService>("B");
  core_->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&a), engine::Ref<ZK::ServiceCreator>(&b)};
  // Enough additions to move the locator's storage while it is being walked.
  a.onInitialize = [&] {
    // Added while A initializes, the eight go behind B and are reached by the same walk: A, B,
    // then extra0 to extra7, with none skipped or started twice.
    for (int i = 0; i < 8; ++i) core_->AddService(std::make_shared<PlainService>("extra" + std::to_string(i)));
  };
  // Added during the shutdown itself, this service is disabled last although it was not
  // initialized.
  a.onDisable = [&] { core_->AddService(std::make_shared<PlainService>("late")); };
  core_->Initialize();
  ASSERT_TRUE(core_->IsInitialized());
  std::vector<std::string> expected = {"create:A", "create:B", "init:A", "init:B"};
  for (int i = 0; i < 8; ++i) expected.push_back("init:extra" + std::to_string(i));
  // Saved state is handed out after the whole walk, and only to A and B, as PlainService has none.
  expected.insert(expected.end(), {"new:A", "new:B"});
  EXPECT_EQ(Journal(), expected);
  ASSERT_NE(Core::GetService<PlainService>(), nullptr);
  EXPECT_TRUE(Core::GetService<PlainService>()->IsInitialized());

  Journal().clear();
  core_->Shutdown();
  expected = {"disable:A", "disable:B"};
  for (int i = 0; i < 8; ++i) expected.push_back("disable:extra" + std::to_string(i));
  expected.push_back("disable:late");
  EXPECT_EQ(Journal(), expected);
}

}  // namespace
}  // namespace lifecycletest
