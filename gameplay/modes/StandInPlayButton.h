#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/asset/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Localize;
}  // namespace engine

namespace flipride {

class SceneSwitcher;

// The home page until the menu's screens exist: a play button that starts
// an endless run of the current world, and the current world's number, name
// and best score; it starts the menu music when the menu comes up. Under autoplay it presses itself `autoPressDelay`
// seconds of game time after the menu is up. A press counts only while the scene flow is idle; until then the button is
// not interactable.
class StandInPlayButton : public engine::Component {
 public:
  engine::Ref<SceneSwitcher> sceneSwitcher;
  float autoPressDelay = 1.0f;
  engine::Ref<engine::Button> button;
  // Texts showing the terms "Menu/World" (the world's number as parameter
  // 0), the world's own name term, and "Menu/BestScore" (the score).
  engine::Ref<engine::Localize> worldNumber;
  engine::Ref<engine::Localize> worldName;
  engine::Ref<engine::Localize> bestScore;

  template <class V>
  void Fields(V& v) {
    v("sceneSwitcher", sceneSwitcher);
    v("autoPressDelay", autoPressDelay, engine::FieldFlags::NonNegative);
    v("button", button);
    v("worldNumber", worldNumber);
    v("worldName", worldName);
    v("bestScore", bestScore);
  }

  StandInPlayButton() = default;
  StandInPlayButton(const StandInPlayButton& other);

  void Press();
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Shows the current world's texts.
  void Refresh();
  int presses() const { return presses_; }

 private:
  // One parameter, "0", for one text.
  struct ValueParameter : engine::ILocalizationParamsManager {
    std::string value;
    std::optional<std::string> GetParameterValue(std::string_view name) override {
      if (name == "0") return value;
      return std::nullopt;
    }
  };

  bool MenuIsUp();

  float pressAt_ = -1.0f;
  int clickConnection_ = -1;
  int presses_ = 0;
  ValueParameter worldIndexValue_;
  ValueParameter bestScoreValue_;
};

}  // namespace flipride
