#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/player/JumpData.h"
#include "gameplay/scoring/ComplimentSettings.h"

namespace engine {
class GameObject;
}

namespace flipride {

class IFloatingTexts;
class RunState;

// Praises landed jumps with a floating compliment picked by what the jump
// did, and marks perfect flip landings where they happened. Timed levels
// (modes without compliments) show none.
class ComplimentSpawner : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "Compliments";

  engine::Ref<RunState> runState;
  engine::Ref<engine::GameObject> textFloaterSpawner;
  engine::Ref<engine::GameObject> perfectFloaterSpawner;
  float debugComplimentSpawnInterval = 1.0f;
  // The settings (the scene's settings root's when unset).
  engine::Ref<ComplimentSettings> settings;

  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void HandleJumpCompleted(JumpData data);
  // The floater of the last compliment went away.
  void OnDestroyCompliment() { lastComplimentFloater_ = nullptr; }

  // The set a jump earns from the settings' lists; null for none.
  static const ComplimentSet* ChooseSet(const ComplimentSettings& settings, const JumpData& data);
  const LocalizedTerm& previousCompliment() const { return previousCompliment_; }

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("textFloaterSpawner", textFloaterSpawner);
    v("perfectFloaterSpawner", perfectFloaterSpawner);
    v("debugComplimentSpawnInterval", debugComplimentSpawnInterval);
    v("settings", settings);
  }

 private:
  const ComplimentSettings* Settings() const;
  bool ModeWantsCompliments() const;
  // One pool per quality, then the perfect markers' pool, on this object.
  void BuildPools(IFloatingTexts& texts, const ComplimentSettings& s);
  // The pool of a set's quality (0: the default quality); null outside the
  // qualities.
  engine::Component* PoolOfQuality(const ComplimentSettings& s, std::int32_t quality) const;
  void ShowPerfectMarker(IFloatingTexts& texts);
  engine::Vector3 BikePosition() const;

  LocalizedTerm previousCompliment_;
  engine::Ref<engine::Component> lastComplimentFloater_;
  std::vector<engine::Ref<engine::Component>> floaterPools_;
  engine::Ref<engine::Component> perfectPool_;
  bool subscribed_ = false;
};

}  // namespace flipride
