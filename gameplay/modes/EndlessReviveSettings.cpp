/*
 * Decides whether a defeated run earns a revive offer, and prices a hard-currency revive.
 * CheckAllReviveQualifications asks for the bonus meter, the high score, the challenges and the
 * distance in that order, and the first one reached becomes the decision. Each check reports
 * through a QualificationResult, whose percentage goes into the decision along with the reason.
 * The bonus meter and the price read the `runState` member, while the high score and the distance
 * use the state passed in.
 */
#include "gameplay/modes/EndlessReviveSettings.h"

#include <cmath>
#include <limits>

#include "core/collections/SettingsContainer.h"
#include "engine/math/Mathf.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/IBonusLetterSchedule.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/track/BaseChunkProcess.h"

namespace flipride {

namespace {

using Result = EndlessReviveSettings::QualificationResult;

const IBonusLetterSchedule* LetterSchedule() {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  if (!settings) return nullptr;
  // Null also when the configured chunk process does not implement the letter schedule; the bonus
  // meter then never qualifies.
  return dynamic_cast<const IBonusLetterSchedule*>(
      ZK::SettingsContainer::Get<BaseChunkProcess>(settings->endlessChunkProcess));
}

EndlessModeSaveDataHandler* HighScoreHandler() {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  const EndlessModeSettings* endless =
      settings ? ZK::SettingsContainer::Get<EndlessModeSettings>(settings->endlessSettings) : nullptr;
  return endless ? endless->EndlessSaveDataHandler() : nullptr;
}

std::shared_ptr<ReviveQualificationData> Decision(ReviveQualification reason, const Result& result) {
  // Only the challenge check fills the slot. In that case the data is built from the slot and
  // `reason` is not passed on.
  if (result.slot) return std::make_shared<ReviveQualificationData>(*result.slot, result.percentage);
  return std::make_shared<ReviveQualificationData>(reason, result.percentage);
}

}  // namespace

Result EndlessReviveSettings::Qualifies(const ZK::Percentage& percentage, float min, float max, float current) {
  // Both bounds are exclusive, so a value that has reached `max` no longer qualifies. It also
  // means min is below max from here on.
  if (!(min < current && current < max)) return Result::DidNotQualify();
  float r = min == max ? 0.0f : (current - min) / (max - min);
  r = std::clamp(r, 0.0f, 1.0f);
  // With min 0, max 1000 and a chance of 0.8, a value of 850 gives 0.85 and qualifies with 85
  // percent, while 790 gives 0.79 and does not.
  if (r < percentage.chance) return Result::DidNotQualify();
  Result result;
  result.reached = true;
  result.percentage = engine::Mathf::RoundToInt(r * 100.0f);
  return result;
}

Result EndlessReviveSettings::QualifiesWithBonusMeter() const {
  const IBonusLetterSchedule* letters = LetterSchedule();
  if (!letters || !letters->HasUnlockedBonusMode()) return Result::DidNotQualify();
  const StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr;
  // Without statistics the run counts as holding no letters, so the full set is missing.
  const std::int64_t held = stats ? stats->BonusLetterCurrencyTotal() : 0;
  const std::int64_t missing = static_cast<std::int64_t>(letters->MaxBonusLettersCount()) - held;
  Result result;
  // Both conditions must hold. With 8 letters in a set and 6 held, 2 are missing, which passes
  // when `bonusLetters` is 2 or more and a letter is near.
  result.reached = letters->IsLetterNearby(chunksAwayFromNextBonusLetter) && missing <= bonusLetters;
  // Multiplied in 64 bits and clamped before narrowing, so an extreme count cannot wrap around.
  result.percentage = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      missing * 100, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  return result;
}

Result EndlessReviveSettings::QualifiesWithHighScore(const RunState& state) const {
  EndlessModeSaveDataHandler* scores = HighScoreHandler();
  // This read may append a zeroed entry for the world. Its best of 0 leaves no room between the
  // exclusive bounds, so a world without a high score does not qualify here.
  const HighScores* best = scores ? scores->CurrentWorldHighScores() : nullptr;
  const StatisticsTrackerState* stats = state.StatTracker();
  if (!best || !stats) return Result::DidNotQualify();
  return Qualifies(highScore, 0.0f, static_cast<float>(best->highScore), static_cast<float>(stats->Score()));
}

Result EndlessReviveSettings::QualifiesWithChallenge(const SlottedChallenge& c) const {
  const bool zAboveOne = c.setup == SlottedChallenge::SetupType::XZ && c.objectiveZ > 1;
  if (c.isCompleted || c.isClaimed || !c.useSteps || zAboveOne) return Result::DidNotQualify();
  const std::int32_t q = engine::Mathf::RoundToInt(c.stepProgress * 100.0f);
  Result result;
  // Two ways in: enough progress that does not yet round to 100, or an in-a-row challenge with at
  // least one step done, whatever its progress. With a chance of 0.8, progress of 0.85 passes the
  // first test, but 0.996 rounds to 100 and fails it.
  result.reached = (q <= 99 && c.stepProgress >= challenge.chance) || (c.currentValue >= 1 && c.inARow);
  result.percentage = q;
  // Filled in even when the result is not reached, so callers must test `reached` first.
  result.slot = ReviveChallengeSlot{c.slot, c.className};
  return result;
}

Result EndlessReviveSettings::QualifiesWithChallenges() const {
  const IChallengeSlots* challenges = Port<IChallengeSlots>::Current();
  if (!challenges) return Result::DidNotQualify();
  for (const SlottedChallenge& c : challenges->GetSlottedChallenges()) {
    if (!c.isGameChallenge || !c.isTrackedRunMode || !c.canTriggerRevive) continue;
    Result result = QualifiesWithChallenge(c);
    // The first slot that qualifies wins, even if a later one is closer to completion.
    if (result.reached) return result;
  }
  return Result::DidNotQualify();
}

Result EndlessReviveSettings::QualifiesWithDistance(const RunState& state) const {
  const StatisticsTrackerState* stats = state.StatTracker();
  if (!stats) return Result::DidNotQualify();
  // A minimum of 0 lets any distance ridden forward qualify.
  const float ratio = stats->Distance() / static_cast<float>(minimumDistance);
  Result result;
  result.reached = ratio >= 1.0f;
  // Rounded down and not capped at 100: a distance of 1234 with a minimum of 500 gives 246.
  result.percentage = engine::Mathf::FloorToInt(ratio * 100.0f);
  return result;
}

std::shared_ptr<ReviveQualificationData> EndlessReviveSettings::CheckAllReviveQualifications(RunState& state) const {
  if (Result r = QualifiesWithBonusMeter(); r.reached) return Decision(ReviveQualification::BonusMeter, r);
  if (Result r = QualifiesWithHighScore(state); r.reached) return Decision(ReviveQualification::Score, r);
  if (Result r = QualifiesWithChallenges(); r.reached) return Decision(ReviveQualification::Challenge, r);
  if (Result r = QualifiesWithDistance(state); r.reached) return Decision(ReviveQualification::Distance, r);
  // Never null, which ResumeWithRevive relies on when it reads the reason.
  return std::make_shared<ReviveQualificationData>(ReviveQualification::None, 0);
}

PaymentDefinition EndlessReviveSettings::GetHardDefinition() const {
  // Works on a copy, so the configured base price stays as it is.
  PaymentDefinition price = hardCurrencyReviveSettings;
  const StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr;
  const std::int32_t taken = stats ? stats->RevivesClaimed() : 0;
  // Doubles the price for each revive already claimed: a base of 10 costs 80 after 3. The lower
  // bound of 0 keeps a negative count from halving it.
  const double doubled = std::ldexp(static_cast<double>(price.amount), std::max(taken, 0));
  // The doubling is done in floating point and clamped before the cast, so many revives end at the
  // largest 32-bit price instead of overflowing.
  price.amount =
      static_cast<std::int32_t>(std::clamp(doubled, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<std::int32_t>::max())));
  return price;
}

}  // namespace flipride
