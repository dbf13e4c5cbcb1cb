#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/Localization.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Localize;
}  // namespace engine

namespace flipride {

class SceneSwitcher;

// The home page's world choice until the world navigation screen exists: a
// button for the world before the current one and one for the world after
// it, each labelled with that world's name. A world that is coming soon,
// or lies outside the worlds, hides its button; a locked world shows its
// name with "Menu/WorldLocked" and cannot be pressed. A press reloads the
// menu in the chosen world (the scene switcher's world change, which
// selects it and saves).
class StandInWorldArrows : public engine::Component {
 public:
  engine::Ref<SceneSwitcher> sceneSwitcher;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  // Texts of the two buttons: "Menu/WorldPrevious" / "Menu/WorldNext" with
  // the world's name as parameter 0, or "Menu/WorldLocked".
  engine::Ref<engine::Localize> previousLabel;
  engine::Ref<engine::Localize> nextLabel;

  template <class V>
  void Fields(V& v) {
    v("sceneSwitcher", sceneSwitcher);
    v("previousButton", previousButton);
    v("nextButton", nextButton);
    v("previousLabel", previousLabel);
    v("nextLabel", nextLabel);
  }

  StandInWorldArrows() = default;
  StandInWorldArrows(const StandInWorldArrows& other);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The world a button leads to (none: the button is hidden).
  std::optional<std::int32_t> PreviousWorld() const { return Neighbour(-1); }
  std::optional<std::int32_t> NextWorld() const { return Neighbour(+1); }
  // Reloads the menu in the world `step` away, when it is unlocked and the
  // menu is idle; false when nothing happened.
  bool Step(int step);
  // Shows the buttons for the current world.
  void Refresh();

 private:
  // The translated name of a world, read when the label localises.
  struct WorldName : engine::ILocalizationParamsManager {
    std::string term;
    std::optional<std::string> GetParameterValue(std::string_view name) override;
  };

  std::optional<std::int32_t> Neighbour(int step) const;
  void ShowArrow(engine::Button* button, engine::Localize* label, WorldName& name, int step);
  bool MenuIsUp() const;

  WorldName previousName_;
  WorldName nextName_;
  int previousConnection_ = -1;
  int nextConnection_ = -1;
};

}  // namespace flipride
