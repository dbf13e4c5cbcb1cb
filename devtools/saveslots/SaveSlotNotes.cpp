/*
 * Builds the text from the rank and challenge ports and the world manager, each of which may be
 * absent. A missing port falls back to zeros, while a missing world manager ends the text after
 * the rank line.
 */
#include "devtools/saveslots/SaveSlotNotes.h"

#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/worlds/WorldManager.h"

namespace ZK {

std::string SaveSlotNotes::GameStateLines() {
  const flipride::IPlayerRank* rank = flipride::Port<flipride::IPlayerRank>::Current();
  // Ranks count from 0 and are shown from 1: a current rank of 4 with a highest index of 19 reads
  // "5/20".
  const int current = rank != nullptr ? rank->CurrentRank() : 0;
  const int highest = rank != nullptr ? rank->HighestRankIndex() : 0;
  std::string lines = "Player Rank " + std::to_string(current + 1) + "/" + std::to_string(highest + 1) + "\n";
  const flipride::WorldManager* worlds = flipride::WorldManager::Instance();
  if (worlds == nullptr) return lines;
  const flipride::IChallengeStats* challenges = flipride::Port<flipride::IChallengeStats>::Current();
  for (int world = 0; world < worlds->WorldCount(); ++world) {
    // Skipped worlds leave a gap in the numbering: if the second of three is coming soon, the
    // lines are World1 and World3.
    if (worlds->IsWorldComingSoon(world)) continue;
    const auto [done, all] = challenges != nullptr ? challenges->GetWorldChallengesStats(world) : std::pair{0, 0};
    lines += "World" + std::to_string(world + 1) + " Progress " + std::to_string(worlds->GetWorldProgress(world)) +
             "% Challenges " + std::to_string(done) + "/" + std::to_string(all) + "\n";
  }
  return lines;
}

}  // namespace ZK
