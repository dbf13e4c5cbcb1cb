#pragma once

namespace flipride {

// `game --autoplay`: runs play themselves (the menu's play button presses
// itself, the bike follows a simple policy) so whole runs happen without a
// person.
class Autoplay {
 public:
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Under a UI script (`game --ui-script`) the menu's play button and its
  // pop-ups wait for the script's presses; the bike still rides itself.
  static bool PressesMenu() { return enabled_ && !menuScripted_; }
  static void SetMenuScripted(bool scripted) { menuScripted_ = scripted; }
  static bool MenuScripted() { return menuScripted_; }
  // The endless rider: goes for flips and misjudges landings often enough
  // that a run on world 0's road lasts about half a minute.
  static constexpr float ENDLESS_FLIP_CHANCE = 0.4f;
  static constexpr float ENDLESS_AIM_ERROR = 100.0f;
  static void RideEndless() {
    flipChance_ = ENDLESS_FLIP_CHANCE;
    aimError_ = ENDLESS_AIM_ERROR;
  }
  // No flips, no misjudging, the first seed.
  static void Reset() {
    enabled_ = false;
    menuScripted_ = false;
    flipChance_ = 0.0f;
    aimError_ = 0.0f;
    SetSeed(1);
  }

  // The share of jumps on which the rider goes for a full flip, 0 to 1.
  // Endless runs try some, so that a run ends by a crash now and then as a
  // person's would; a ride that must finish (a test track) tries none.
  static float FlipChance() { return flipChance_; }
  static void SetFlipChance(float chance) { flipChance_ = chance; }
  // The most the rider misjudges the landing angle on a jump, degrees; each
  // jump draws its own error within it.
  static float AimError() { return aimError_; }
  static void SetAimError(float degrees) { aimError_ = degrees; }
  // Seed of the riders' choices, so a session can be ridden again.
  static int Seed() { return seed_; }
  // Also starts the riders' count again.
  static void SetSeed(int seed) {
    seed_ = seed;
    riders_ = 0;
  }
  // The seed of the next bike's rider: each bike rides differently.
  static int NextRiderSeed() { return seed_ + riders_++; }

 private:
  static inline bool enabled_ = false;
  static inline bool menuScripted_ = false;
  static inline float flipChance_ = 0.0f;
  static inline float aimError_ = 0.0f;
  static inline int seed_ = 1;
  static inline int riders_ = 0;
};

}  // namespace flipride
