/*
 * Turns a run's qualification into one open revive offer and acts on its answer. ResumeWithRevive
 * checks the run, records and reports the offer, subscribes a listener to `reviveAnswered` and
 * then raises `revivePrompted`. Answer runs later from that listener: it unsubscribes, records the
 * result and calls one of the two callbacks. The OpenOffer carries everything the second half
 * needs, because ResumeWithRevive has usually returned by then.
 */
#include "gameplay/modes/EndlessModeRevive.h"

#include <memory>
#include <string>
#include <utility>

#include "core/util/ArgumentException.h"
#include "gameplay/modes/EndlessReviveSettings.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

namespace {

// One open offer. The run state's answer event holds it through its
// listener until the first answer arrives; nothing else keeps it.
struct OpenOffer {
  // Not owned. The offer lives inside this run state's own event, so the pointer is good for as
  // long as the listener can be called.
  RunState* runState = nullptr;
  std::function<void()> die;
  std::function<void()> revive;
  std::shared_ptr<ReviveQualificationData> qualification;
};

// Declared ahead because Answer and Listener refer to each other.
void Answer(const std::shared_ptr<OpenOffer>& offer, RevivalState answer);

// The offer's listener. Every call for one offer gives an equal callback
// (same owner, same callable type), so the offer can remove itself.
ZK::Callback<RevivalState> Listener(const std::shared_ptr<OpenOffer>& offer) {
  // The raw pointer only identifies the owner and keeps the listeners of two offers apart; the
  // captured shared pointer is what keeps the offer alive.
  return ZK::Callback<RevivalState>::Bind(offer.get(), [offer](RevivalState answer) { Answer(offer, answer); });
}

// Reached only by a value outside the listed cases, since each case returns. The switches have no
// default, so a compiler that warns about unhandled enumerators will point at a newly added
// reason.
[[noreturn]] void ReasonOutOfRange(ReviveQualification reason) {
  throw ZK::ArgumentOutOfRangeException("reason", std::to_string(static_cast<int>(reason)),
                                        "Specified argument was out of the range of valid values.");
}

std::string ChallengeName(const ReviveQualificationData& q) {
  return q.challengeSlot ? q.challengeSlot->challengeClassName : std::string();
}

void SendOffered(const ReviveQualificationData& q) {
  IReviveAnalytics* analytics = Port<IReviveAnalytics>::Current();
  switch (q.reason) {
    case ReviveQualification::Score:
      if (analytics) analytics->SendReviveHighScoreOffered();
      return;
    case ReviveQualification::Challenge:
      if (analytics) analytics->SendReviveChallengeOffered(ChallengeName(q));
      return;
    case ReviveQualification::BonusMeter:
      if (analytics) analytics->SendReviveBonusOffered();
      return;
    case ReviveQualification::Distance:
      if (analytics) analytics->SendNoReviveIncentiveOffered();
      return;
    case ReviveQualification::Cheat:
    case ReviveQualification::None:
    case ReviveQualification::NoRevivesLeft:
      return;
  }
  ReasonOutOfRange(q.reason);
}

// Groups the reasons differently from SendOffered: None and NoRevivesLeft count as a revive
// without incentive here, while they send nothing there. A new reason needs a place in both
// switches.
void SendUsed(const ReviveQualificationData& q) {
  IReviveAnalytics* analytics = Port<IReviveAnalytics>::Current();
  switch (q.reason) {
    case ReviveQualification::None:
    case ReviveQualification::Distance:
    case ReviveQualification::NoRevivesLeft:
      if (analytics) analytics->SendNoReviveIncentiveUsed();
      return;
    case ReviveQualification::Score:
      if (analytics) analytics->SendReviveHighScoreUsed();
      return;
    case ReviveQualification::Challenge:
      if (analytics) analytics->SendReviveChallengeUsed(ChallengeName(q));
      return;
    case ReviveQualification::BonusMeter:
      if (analytics) analytics->SendReviveBonusUsed();
      return;
    case ReviveQualification::Cheat:
      return;
  }
  ReasonOutOfRange(q.reason);
}

void Answer(const std::shared_ptr<OpenOffer>& offer, RevivalState answer) {
  // The raise holds its own copy of the listener, so the offer outlives
  // this call even though the event lets go of it here.
  offer->runState->reviveAnswered.RemoveListener(Listener(offer));
  // Anything but Success counts as a refusal and takes the `die` path.
  const bool accepted = answer == RevivalState::Success;
  if (StatisticsTrackerState* stats = offer->runState->StatTracker()) stats->AddReviveClaimResult(accepted, 1.0f);
  if (!accepted) {
    if (offer->die) offer->die();
    return;
  }
  if (offer->revive) offer->revive();
  SendUsed(*offer->qualification);
}

}  // namespace

bool EndlessModeRevive::ResumeWithRevive(RunState& runState, const EndlessReviveSettings& revival,
                                         std::function<void()> die, std::function<void()> revive) {
  const RunEndState* end = runState.RunEndState();
  // Leaves before any statistic or analytics call, so a cancelled run records no offer. A run
  // without an end state goes on to the qualification check.
  if (end && end->deathReason == DeathReason::RunCancel) return false;
  std::shared_ptr<ReviveQualificationData> q = revival.CheckAllReviveQualifications(runState);
  // The check hands back an object even when nothing was reached, with the reason None, so `q` can
  // be read without a null test.
  if (!Qualifies(q->reason)) return false;
  if (StatisticsTrackerState* stats = runState.StatTracker()) stats->AddRevive(q);
  if (IReviveAnalytics* analytics = Port<IReviveAnalytics>::Current()) {
    analytics->SendRewardedVideoOffered(RewardedVideoType::ReviveWorld, std::string());
  }
  SendOffered(*q);

  auto offer = std::make_shared<OpenOffer>();
  offer->runState = &runState;
  offer->die = std::move(die);
  offer->revive = std::move(revive);
  // Moved only here, because the statistics and analytics calls above still read `q`.
  offer->qualification = std::move(q);
  // Subscribed before the prompt is raised: a prompt handler that answers at once, inside Raise,
  // would otherwise find no listener and the run would neither end nor resume.
  runState.reviveAnswered.AddListener(Listener(offer));
  runState.revivePrompted.Raise();
  return true;
}

}  // namespace flipride
