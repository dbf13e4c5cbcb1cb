/*
 * Validates a requested game event, starts its run and describes its state afterwards.
 * CheckEventRun and IsScoreShowdownEvent look only at the configured assets, while StartEventRun
 * and EventRunSummary work on the live event that the GameEventManager holds as active. The event
 * is looked up again by id for the summary, because it may have stopped being active during the
 * run.
 */
#include "app/EventRun.h"

#include <iostream>
#include <vector>

#include "economy/currency/GameCurrencyService.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "progression/events/GameEventCollection.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/level/LevelGameEvent.h"
#include "progression/events/score/ScoreGameEvent.h"

namespace flipride {

namespace {

// Returns the first asset with that id, or null. It needs no GameEventManager, so it also answers
// before one exists.
const BaseGameEvent* ConfiguredEvent(const std::string& id, const engine::AssetDatabase& db) {
  for (const BaseGameEvent* event : db.FindAll<BaseGameEvent>()) {
    if (event->uniqueEventID == id) return event;
  }
  return nullptr;
}

void FailEventStart(const std::string& id, const std::string& why) {
  // Only requests the end of the session and then returns, so callers must leave their own
  // function straight after it.
  std::cerr << "game: --event " << id << ": " << why << std::endl;
  engine::Engine::RequestQuit();
}

std::int32_t TicketCount() {
  const GameCurrencyService* currencies = GameCurrencyService::Instance();
  const TicketCurrency* tickets = currencies ? currencies->Ticket() : nullptr;
  // -1 means the count cannot be read, which keeps it apart from a real count of 0.
  return tickets ? tickets->CurrentValue() : -1;
}

// The active event of that id, opening a window from now when the plan has
// none open for it.
BaseGameEvent* ActivateEvent(GameEventManager& manager, const std::string& id) {
  const ZK::GameEventID eventID(id);
  // An event that is already active keeps its window; a new one is opened only when this finds
  // nothing.
  if (BaseGameEvent* active = manager.FindActiveEvent(eventID)) return active;
  GameEventCollection* events = manager.collection.Get();
  BaseGameEvent* event = events ? events->Find(eventID) : nullptr;
  if (!event) return nullptr;
  const ZK::DateTime now = GameEventManager::Now();
  manager.TryAddActiveEvent({event, now, now.AddClamped(event->Duration())});
  // Whether the manager accepted the window is learned from this second lookup, which gives null
  // if the event did not become active.
  return manager.FindActiveEvent(eventID);
}

std::string LevelSummary(const LevelGameEvent& event) {
  // The state is used without a null test, so callers must check HasSaveData first. Index 1 with
  // drawn levels a, b and c reads "stage 1 of 3 won, levels a,b,c".
  const LevelGameEventSaveData* state = event.State();
  std::string drawn;
  for (const LevelGameEventRunDefinition& run : state->levels) drawn += (drawn.empty() ? "" : ",") + run.id;
  return "stage " + std::to_string(state->currentLevelIndex) + " of " + std::to_string(state->levels.size()) +
         " won, levels " + drawn;
}

std::string ShowdownSummary(const ScoreGameEvent& event, std::int32_t score) {
  // The player is counted among the ranked, hence the + 1: nine opponents and third place read
  // "place 3 of 10". The save data must exist here too.
  return "score " + std::to_string(score) + ", best " + std::to_string(event.HighScore()) + ", place " +
         std::to_string(event.GetPlace()) + " of " + std::to_string(event.GetOpponents().size() + 1) + ", runs " +
         std::to_string(event.State()->runs);
}

}  // namespace

std::string CheckEventRun(const std::string& id, const engine::AssetDatabase& db) {
  // An empty id means that no event was asked for and passes.
  if (id.empty() || ConfiguredEvent(id, db)) return {};
  std::string list;
  for (const BaseGameEvent* event : db.FindAll<BaseGameEvent>())
    list += (list.empty() ? "" : ", ") + event->uniqueEventID;
  return "game: --event " + id + ": no such event" + (list.empty() ? "" : " (the events are " + list + ")");
}

bool IsScoreShowdownEvent(const std::string& id, const engine::AssetDatabase& db) {
  const BaseGameEvent* event = ConfiguredEvent(id, db);
  return event && event->EventType() == GameEventType::ScoreShowdown;
}

void StartEventRun(const std::string& id, SceneSwitcher& /*switcher*/) {
  GameEventManager* manager = GameEventManager::Instance();
  BaseGameEvent* event = manager ? ActivateEvent(*manager, id) : nullptr;
  // Save data is required before anything else, since the later steps and the summary read the
  // event's saved state.
  if (!event || !event->HasSaveData()) return FailEventStart(id, "the event could not be made active");
  // The card's "new" marker counts as tapped: a developer start has seen it.
  if (event->IsNew()) event->RemoveNewState();
  // Tested before TryStartRun so that a finished event gets its own message and no run is started
  // for it.
  if (const auto* levels = dynamic_cast<const LevelGameEvent*>(event); levels && levels->HasBeatAllLevels()) {
    return FailEventStart(id, "every stage is won already");
  }
  if (!event->TryStartRun()) return FailEventStart(id, "not enough tickets (" + std::to_string(TicketCount()) + ")");
}

std::string EventRunSummary(const std::string& id, const std::string& ending, std::int32_t score) {
  const GameEventManager* manager = GameEventManager::Instance();
  const BaseGameEvent* event = manager ? manager->FindActiveEvent(ZK::GameEventID(id)) : nullptr;
  // The ending of the run is still reported when the event's own state can no longer be read.
  if (!event || !event->HasSaveData()) return "event " + id + " finished: " + ending + ", no longer active";
  std::string state;
  if (const auto* levels = dynamic_cast<const LevelGameEvent*>(event)) state = LevelSummary(*levels);
  // The score of this run is used for a showdown only; a level event is described from its save
  // alone.
  if (const auto* showdown = dynamic_cast<const ScoreGameEvent*>(event)) state = ShowdownSummary(*showdown, score);
  return "event " + id + " finished: " + ending + ", " + state + ", tickets " + std::to_string(TicketCount());
}

}  // namespace flipride
