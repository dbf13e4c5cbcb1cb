/*
 * Enters the concrete asset classes of the game events into the engine's type registry, each under
 * a string equal to its class name.
 */
#include "progression/events/RegisterGameEventTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "progression/events/GameEventCollection.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/TicketCurrencySaveHandler.h"
#include "progression/events/level/LevelGameEvent.h"
#include "progression/events/score/ScoreGameEvent.h"
#include "progression/events/score/ScoreGameEventChunkProcess.h"

namespace flipride {

// GameEventScheduler has no entry of its own because it is a plain member of GameEventManager,
// read through that class's fields.
void RegisterGameEventTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<GameEventManager>("GameEventManager");
  types.RegisterAsset<TicketCurrencySaveHandler>("TicketCurrencySaveHandler");
  types.RegisterAsset<GameEventCollection>("GameEventCollection");
  types.RegisterAsset<LevelGameEvent>("LevelGameEvent");
  types.RegisterAsset<ScoreGameEvent>("ScoreGameEvent");
  types.RegisterAsset<ScoreGameEventChunkProcess>("ScoreGameEventChunkProcess");
}

}  // namespace flipride
