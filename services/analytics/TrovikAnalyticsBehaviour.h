#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"

namespace flipride {

// The game's analytics that hang on a scene: the duplicate-card report of
// every lootbox opening (its listener is added by the first instance of the
// process, so it is added once however often the scene loads), and, in the
// first session of a fresh install, the unlocks of the five cosmetics a new
// player starts with. The scene is loaded again for every run; those unlocks
// happened once, so they are reported by the first instance that starts.
class TrovikAnalyticsBehaviour : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "TrovikAnalytics";

  template <class V>
  void Fields(V&) {}

  void Awake() override;
  void Start() override;

  static bool DidInit() { return didInit_; }
  // Forgets the listener and the first start (tests that start the process
  // over).
  static void ResetForTests();

 private:
  static void SendDefaultItemsUnlocked();

  static inline bool didInit_ = false;
  static inline bool didStart_ = false;
};

}  // namespace flipride
