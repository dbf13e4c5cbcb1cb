#pragma once

namespace flipride {

class JumpBonusScore;
class JumpBonusTimeReduction;
class ModeVisualSettings;

// How the screens, scoring and visuals present a mode.
class IModeSettings {
 public:
  virtual ~IModeSettings() = default;

  // The HUD's score display runs.
  virtual bool TracksScore() const = 0;
  virtual bool TracksTime() const = 0;
  // Landings earn compliments.
  virtual bool ComplimentLanding() const = 0;
  // Each may be absent.
  virtual JumpBonusScore* GetJumpBonusScore() const = 0;
  virtual JumpBonusTimeReduction* GetJumpBonusTimeReduction() const = 0;
  virtual ModeVisualSettings* VisualSettings() const = 0;
};

}  // namespace flipride
