/*
 * Defines the achievement kinds for endless runs as small subclasses of
 * EndlessModeWorldAchievement. Three abstract bases handle the run's start, end and events and
 * leave one question to their subclasses: ValueOf for a statistic, Count for a landing or a
 * landing after a cannon shot. Jump scores, glass and upside-down time each have a class that does
 * its own listening. Every class repeats Fields and passes the visitor on to its parent, since a
 * member template cannot be virtual.
 */
#pragma once

#include <cstdint>

#include "engine/object/Ref.h"
#include "gameplay/modes/PersistentRoutine.h"
#include "gameplay/track/RoadPieceType.h"
#include "progression/achievements/BaseAchievement.h"

namespace flipride {

class Player;
class ScoreManager;
class StatisticsTrackerState;
// A declaration is enough even for the handlers below that take these structs by value; the full
// definition is needed only where such a method is defined or called.
struct JumpData;
struct JumpScoreData;

// Kinds that read one value of the run's statistics when the run ends.
class EndlessStatisticAchievement : public EndlessModeWorldAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
  }
  void OnEndlessRunEnded() override;

 protected:
  // Asked once at the run's end, and only if the run has a statistics tracker.
  virtual std::uint32_t ValueOf(const StatisticsTrackerState& statistics) const = 0;
};

// Writes out a class whose only difference is its name. ValueOf is just declared, so each name
// used below needs its own body in the .cpp file or the program will not link.
#define FLIPRIDE_STATISTIC_ACHIEVEMENT(Name)                                        \
  class Name : public EndlessStatisticAchievement {                                 \
   public:                                                                          \
    template <class V>                                                              \
    void Fields(V& v) {                                                             \
      EndlessStatisticAchievement::Fields(v);                                       \
    }                                                                               \
                                                                                    \
   protected:                                                                       \
    std::uint32_t ValueOf(const StatisticsTrackerState& statistics) const override; \
  }

FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessCollectBonusLetterAchievement);
FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessLandFlipsAchievements);
FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessPerfectLandAchievement);
FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessScoreAchievement);
FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessSoftCurrencyAchievement);
FLIPRIDE_STATISTIC_ACHIEVEMENT(EndlessPlayRunsAchievement);
#undef FLIPRIDE_STATISTIC_ACHIEVEMENT

// Kinds that count landed jumps during the run.
class EndlessLandingAchievement : public EndlessModeWorldAchievement {
 public:
  // When set, landings that are not perfect are ignored before Count is asked.
  bool perfectLanding = false;

  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
    v("perfectLanding", perfectLanding);
  }
  void OnEndlessRunStarted() override;
  void OnEndlessRunEnded() override;
  // Runs for each completed jump between the run's start and end, as the listener is attached and
  // removed there.
  void OnJumpCompleted(JumpData jump);

 protected:
  // What one landing that meets the perfect rule adds.
  virtual std::uint32_t Count(const JumpData& jump) const = 0;
  bool MeetsPerfectRule(const JumpData& jump) const;
};

// Counts the flips of a landing under a gravity field, so a landing without flips is worth 0.
class EndlessLandFlipOnGravityFieldAchievement : public EndlessLandingAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessLandingAchievement::Fields(v);
  }

 protected:
  std::uint32_t Count(const JumpData& jump) const override;
};

// Counts the landing itself: one with three flips under a field is worth 1 here and 3 in the class
// above.
class EndlessLandOnGravityFieldAchievement : public EndlessLandingAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessLandingAchievement::Fields(v);
  }

 protected:
  std::uint32_t Count(const JumpData& jump) const override;
};

// Counts flips, but only if the jump landed on the configured type of road piece.
class EndlessLandFlipsOnSpecialRoadAchievement : public EndlessLandingAchievement {
 public:
  RoadPieceType type = RoadPieceType::Static;

  template <class V>
  void Fields(V& v) {
    // "type" names the asset's class in its file.
    v("roadPieceType", type);
    EndlessLandingAchievement::Fields(v);
  }

 protected:
  std::uint32_t Count(const JumpData& jump) const override;
};

// Worth 1 for each landing on the configured type, whatever the flips: four flips give 1 here and
// 4 in the class above.
class EndlessLandOnSpecialRoadAchievement : public EndlessLandingAchievement {
 public:
  RoadPieceType type = RoadPieceType::Static;

  template <class V>
  void Fields(V& v) {
    // "type" names the asset's class in its file.
    v("roadPieceType", type);
    EndlessLandingAchievement::Fields(v);
  }

 protected:
  std::uint32_t Count(const JumpData& jump) const override;
};

// The score of each scored jump.
class EndlessJumpScoreAchievement : public EndlessModeWorldAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
  }
  void OnEndlessRunStarted() override;
  void OnEndlessRunEnded() override;
  void OnJumpScore(JumpScoreData score);

 private:
  // The score manager listened to; empty between runs and when none was found at the start.
  engine::Ref<flipride::ScoreManager> listening_;
};

// Glass pieces the bike shatters.
class EndlessShatterGlassAchievement : public EndlessModeWorldAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
  }
  void OnEndlessRunStarted() override;
  void OnEndlessRunEnded() override;
  void OnGlassShattered() { UpdateRunProgress(1); }

 private:
  // Held as the base component, so this header does not need the collision checker's definition;
  // the end of the run casts it back.
  engine::Ref<engine::Component> listening_;
};

// The landing after a cannon launch. A landing listener still waiting when
// the run ends counts the next landed jump, in the next run.
class EndlessCannonLandingAchievement : public EndlessModeWorldAchievement {
 public:
  // A landing that fails this rule still uses up its launch, so the next jump does not get another
  // try.
  bool perfectLanding = false;

  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
    v("perfectLanding", perfectLanding);
  }
  void OnEndlessRunStarted() override;
  void OnEndlessRunEnded() override;
  void OnLaunched();
  // Handles one landing per launch: it takes itself off the event before it counts.
  void OnLanded(JumpData jump);

 protected:
  virtual std::uint32_t Count(const JumpData& jump) const = 0;

 private:
  void Disconnect();
  // Set by a launch and cleared by the next landing or the run's end; while set, further launches
  // are ignored.
  bool subscribed_ = false;
  // Goes together with connection_, which means something only to this player's event; the two are
  // set and cleared as a pair.
  engine::Ref<Player> launchedBy_;
  int connection_ = 0;
};

class EndlessLandAfterCannonShot : public EndlessCannonLandingAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessCannonLandingAchievement::Fields(v);
  }

 protected:
  // The landing alone counts, so the jump's data is not looked at.
  std::uint32_t Count(const JumpData&) const override { return 1; }
};

// Worth the flips of the first landing after a launch; a landing without flips gives 0 and still
// uses up the launch.
class EndlessLandFlipsAfterCannonShot : public EndlessCannonLandingAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessCannonLandingAchievement::Fields(v);
  }

 protected:
  std::uint32_t Count(const JumpData& jump) const override;
};

// Whole seconds upside down over the run (the fraction of the sum dropped).
class EndlessUpsideDownAchievement : public EndlessModeWorldAchievement {
 public:
  template <class V>
  void Fields(V& v) {
    EndlessModeWorldAchievement::Fields(v);
  }
  void OnEndlessRunStarted() override;
  void OnEndlessRunEnded() override;
  // Starts the frame count when the bike turns upside down and stops it when it is upright again,
  // leaving the sum as it is.
  void TryStartCounting(bool upsideDown);
  // The running sum with its fraction; rounding down happens only when the run ends.
  float Progress() const { return progress_; }
  // One frame of counting (the routine's step).
  void AddTime(float seconds) { progress_ += seconds; }

 private:
  // A coroutine that adds one frame's time after each wait, until routine_ is stopped or the
  // player is dead or gone.
  engine::Routine Count();
  void Disconnect();
  PersistentRoutine routine_;
  // Seconds from all upside-down spells of the run together: two of 0.6 seconds make 1.2 and so
  // count as 1, where each alone would give 0.
  float progress_ = 0.0f;
  // The stunt checker connected to, needed with connection_ to disconnect from the same object.
  engine::Ref<engine::Component> listening_;
  int connection_ = 0;
};

}  // namespace flipride
