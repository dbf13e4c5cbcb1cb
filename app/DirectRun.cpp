/*
 * Checks a requested level, bonus or event run against the configured assets, hands its start to
 * the menu's play button and prints one summary line once the menu is back. InstallDirectRun
 * registers the start callback and creates a persistent object whose DirectRunWatch follows the
 * run. The watch moves through three steps in a fixed order: the finish event stores an Outcome,
 * the next menu load marks the return, and Update reports as soon as the scene switcher is idle. A
 * step is ignored until the one before it has happened.
 */
#include "app/DirectRun.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/EventRun.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/BonusMode.h"
#include "gameplay/modes/StandInPlayButton.h"
#include "gameplay/run/RunState.h"
#include "progression/events/GameEventManager.h"

namespace flipride {

namespace {

constexpr const char* kPrefix = "[direct] ";

// The unique names of the levels the level services list, in their order;
// read from the configured lists, since the lookups are built only when the
// core starts.
std::vector<std::string> KnownLevels(const engine::AssetDatabase& db) {
  std::vector<std::string> names;
  // A service without a collection, a collection without a list and an empty slot in a list are
  // skipped. A level that two services list appears twice, which does no harm to the lookup in
  // CheckDirectRun.
  for (const LevelService* service : db.FindAll<LevelService>()) {
    const LevelCollection* collection = service->Collection();
    if (!collection || !collection->assets) continue;
    for (const engine::Ref<LevelAsset>& level : *collection->assets) {
      if (level) names.push_back(level->UniqueName());
    }
  }
  return names;
}

// What the run left behind when it finished, kept for the summary line: the
// next game scene restarts the run timer.
struct Outcome {
  // Stays empty when the run state holds no end state at the finish.
  std::string ending;
  double seconds = 0.0;
  int revives = 0;
  int soft = 0;
  int roadGems = 0;
  int hard = 0;
  int score = 0;
};

// Sums up the direct run when the menu is back and, under autoplay, ends
// the session there.
class DirectRunWatch : public engine::Component {
 public:
  // Visits no field, because run and runState are set in code by InstallDirectRun.
  template <class V>
  void Fields(V&) {}

  // Filled in only after AddComponent has returned, so Awake must not depend on this or on
  // runState.
  DirectRun run;
  engine::Ref<RunState> runState;

  void Awake() override {
    // A menu load before the run has finished finds outcome_ empty and is ignored, so the menu
    // from which the run is started does not count as the return.
    loaded_ = engine::SceneManager::sceneLoaded().Connect([this](engine::Scene scene, engine::LoadSceneMode) {
      if (scene.name() == SceneSwitcher::SCENE_NAME_MENU && outcome_) menuBack_ = true;
    });
  }
  void Start() override {
    // Subscribes here and not in Awake because it needs runState. OnDestroy removes the same
    // object and method pair.
    if (RunState* state = runState.Get()) state->runFinished.AddListener({this, &DirectRunWatch::OnRunFinished});
  }
  void OnDestroy() override {
    // The handler captures this, so the connection must not outlive the component.
    engine::SceneManager::sceneLoaded().Disconnect(loaded_);
    if (RunState* state = runState.Get()) state->runFinished.RemoveListener({this, &DirectRunWatch::OnRunFinished});
  }

  // Waits for the menu to be up again (the scene flow idle) before acting.
  void Update() override {
    // Update keeps being called after the report; reported_ limits the output to one line.
    if (!menuBack_ || reported_ || !FlowIsIdle()) return;
    reported_ = true;
    std::cout << kPrefix << Summary() << std::endl;
    // Without autoplay the game simply goes on, and later runs are not reported.
    if (Autoplay::Enabled()) engine::Engine::RequestQuit();
  }

 private:
  void OnRunFinished() {
    // Only the first finish counts, so a later run cannot overwrite the figures before they are
    // printed.
    if (outcome_) return;
    const RunState* state = runState.Get();
    Outcome o;
    // The end state, the timer and the statistics are each optional; whichever is absent leaves
    // its defaults in the Outcome.
    if (const RunEndState* end = state->RunEndState()) {
      o.ending =
          std::string(engine::EnumToName(end->endState)) + " " + std::string(engine::EnumToName(end->deathReason));
    }
    if (const RunTimer* timer = state->RunTimer()) o.seconds = timer->GetElapsedTime(false).TotalSeconds();
    if (const StatisticsTrackerState* stats = state->StatTracker()) {
      o.revives = stats->Revives();
      o.soft = stats->SoftCurrency();
      o.roadGems = stats->RoadGems();
      o.hard = stats->HardCurrency();
      o.score = stats->Score();
    }
    outcome_ = o;
  }

  static bool FlowIsIdle() {
    // Having no switcher counts as busy, so the report waits.
    SceneSwitcher* switcher = SceneSwitcher::Instance();
    return switcher && switcher->IsIdle();
  }

  // Needs outcome_ to be set. Update guarantees this, since menuBack_ becomes true only when an
  // outcome exists. With 12.34 seconds and 1 revive the common part ends in "after 12.3 s, 1
  // revive"; with 0 or 2 the word is "revives".
  std::string Summary() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", outcome_->seconds);
    const std::string common = outcome_->ending + " after " + seconds + " s, " + std::to_string(outcome_->revives) +
                               (outcome_->revives == 1 ? " revive" : " revives");
    // The event is tested first, then the bonus, then the level, the same precedence
    // InstallDirectRun uses to choose the start.
    if (!run.event.empty()) return EventRunSummary(run.event, common, outcome_->score);
    if (run.bonus) {
      return "bonus ride finished: " + common + ", " + std::to_string(outcome_->soft) + " soft (" +
             std::to_string(outcome_->roadGems) + " from road gems), " + std::to_string(outcome_->hard) + " hard";
    }
    const LevelService* service = LevelService::Instance();
    // Reads the best time after the run is over; -1 stands for no level service.
    const std::int32_t best = service ? service->GetBestTime(ZK::LevelID(run.level)) : -1;
    return "level " + run.level + " finished: " + common + ", best time " + std::to_string(best) + " ms";
  }

  engine::Signal<engine::Scene, engine::LoadSceneMode>::Connection loaded_ = 0;
  std::optional<Outcome> outcome_;
  bool menuBack_ = false;
  bool reported_ = false;
};

void StartLevel(const std::string& name, SceneSwitcher& switcher) {
  const LevelService* service = LevelService::Instance();
  // Runs when the play button is pressed, long after the options were checked, so a refusal here
  // can only be printed and the session ended.
  if (!service || !service->PlayLevel(ZK::LevelID(name), std::nullopt, switcher)) {
    std::cerr << "game: level " << name << " could not be started" << std::endl;
    engine::Engine::RequestQuit();
  }
}

}  // namespace

std::string CheckDirectRun(const DirectRun& run, const engine::AssetDatabase& db) {
  // A bonus ride has neither event nor level and passes without a lookup.
  if (!run.event.empty()) return CheckEventRun(run.event, db);
  if (run.level.empty()) return {};
  const std::vector<std::string> known = KnownLevels(db);
  if (std::find(known.begin(), known.end(), run.level) != known.end()) return {};
  std::string list;
  for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
  // With levels 1-1 and 1-2 configured, a request for 9-9 gives "game: --level 9-9: no such level
  // (the levels are 1-1, 1-2)". The bracket is dropped when no level is known.
  return "game: --level " + run.level + ": no such level" + (list.empty() ? "" : " (the levels are " + list + ")");
}

void InstallDirectRun(const DirectRun& run, RunState* runState) {
  if (!run.IsRequested()) return;
  if (!run.event.empty()) {
    GameEventManager::SetDeveloperUnlock(true);
    // A showdown run is endless: the bike crashes now and then to end it.
    if (IsScoreShowdownEvent(run.event, engine::AssetDatabase::Main())) Autoplay::RideEndless();
    // Copied because the callback runs after this function has returned, when the caller's
    // DirectRun may be gone.
    const std::string event = run.event;
    StandInPlayButton::SetNextRun([event](SceneSwitcher& switcher) { StartEventRun(event, switcher); });
  } else if (run.bonus) {
    StandInPlayButton::SetNextRun([](SceneSwitcher& switcher) { BonusMode::Play(switcher); });
  } else {
    const std::string level = run.level;
    StandInPlayButton::SetNextRun([level](SceneSwitcher& switcher) { StartLevel(level, switcher); });
  }
  engine::GameObject* go = engine::GameObject::Create("Direct Run");
  // The watch has to live through the loads from the menu to the game scene and back.
  engine::Object::DontDestroyOnLoad(go);
  auto* watch = go->AddComponent<DirectRunWatch>();
  watch->run = run;
  watch->runState = runState;
}

}  // namespace flipride
