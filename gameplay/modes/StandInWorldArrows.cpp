/*
 * Offers the worlds next to the current one and asks the scene switcher to change to the one
 * chosen. Neighbour decides which world a direction leads to, and the labels, the button states
 * and the clicks all rely on it. Refresh sets visibility and texts once at Start, while Update
 * keeps setting whether the buttons can be pressed.
 */
#include "gameplay/modes/StandInWorldArrows.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

// The connections and label names are left at their defaults, so a copy makes its own in Start and
// cannot disconnect the original's.
StandInWorldArrows::StandInWorldArrows(const StandInWorldArrows& other)
    : engine::Component(other),
      sceneSwitcher(other.sceneSwitcher),
      previousButton(other.previousButton),
      nextButton(other.nextButton),
      previousLabel(other.previousLabel),
      nextLabel(other.nextLabel) {}

std::optional<std::string> StandInWorldArrows::WorldName::GetParameterValue(std::string_view name) {
  if (name != "0") return std::nullopt;
  // Translated on each request, so a change of language is picked up; a term without a translation
  // is shown as it stands.
  return engine::Localization::Translate(term).value_or(term);
}

void StandInWorldArrows::Start() {
  if (engine::Button* b = previousButton.Get()) previousConnection_ = b->onClick.Connect([this] { Step(-1); });
  if (engine::Button* b = nextButton.Get()) nextConnection_ = b->onClick.Connect([this] { Step(+1); });
  Refresh();
}

void StandInWorldArrows::OnDestroy() {
  // Both handlers capture this and have to go before the component does. An id of -1 means that
  // Start made no connection.
  if (engine::Button* b = previousButton.Get(); b && previousConnection_ >= 0) b->onClick.Disconnect(previousConnection_);
  if (engine::Button* b = nextButton.Get(); b && nextConnection_ >= 0) b->onClick.Disconnect(nextConnection_);
  previousConnection_ = nextConnection_ = -1;
}

std::optional<std::int32_t> StandInWorldArrows::Neighbour(int step) const {
  const WorldManager* worlds = WorldManager::Instance();
  if (!worlds) return std::nullopt;
  const std::int32_t target = worlds->CurrentWorldIndex() + step;
  // With 5 worlds, stepping back from index 0 gives -1 and stepping on from 4 gives 5; both yield
  // no world. A locked world still counts as a neighbour here, and the callers check the lock
  // themselves.
  if (target < 0 || target >= worlds->WorldCount() || worlds->IsWorldComingSoon(target)) return std::nullopt;
  return target;
}

bool StandInWorldArrows::Step(int step) {
  const std::optional<std::int32_t> target = Neighbour(step);
  const WorldManager* worlds = WorldManager::Instance();
  SceneSwitcher* switcher = sceneSwitcher.Get();
  // Checked again at the press, since Step is public and can be called without the button.
  if (!target || !worlds || !worlds->IsWorldUnlocked(*target) || !switcher || !MenuIsUp()) return false;
  switcher->ReloadWorldChange(*target);
  return true;
}

void StandInWorldArrows::Refresh() {
  ShowArrow(previousButton.Get(), previousLabel.Get(), previousName_, -1);
  ShowArrow(nextButton.Get(), nextLabel.Get(), nextName_, +1);
}

void StandInWorldArrows::ShowArrow(engine::Button* button, engine::Localize* label, WorldName& name, int step) {
  const std::optional<std::int32_t> target = Neighbour(step);
  // The button is shown or hidden even when it has no label.
  if (button) button->gameObject()->SetActive(target.has_value());
  if (!target || !label) return;
  const WorldManager* worlds = WorldManager::Instance();
  // worlds needs no null check here, because Neighbour gives a target only when the manager
  // exists.
  const WorldSettings* world = worlds->GetWorldSettings(*target);
  name.term = world ? world->localizedName : std::string();
  const bool unlocked = worlds->IsWorldUnlocked(*target);
  // The lock is tested first, so a locked world gets the same term in both directions.
  label->SetTerm(!unlocked ? "Menu/WorldLocked" : step < 0 ? "Menu/WorldPrevious" : "Menu/WorldNext");
  // The label receives the address of name, so name has to be a member that lives on after this
  // call, not a local.
  label->SetParameterProvider(&name);
  label->OnLocalize(true);
}

bool StandInWorldArrows::MenuIsUp() const {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  return switcher && switcher->IsIdle();
}

void StandInWorldArrows::Update() {
  const bool idle = MenuIsUp();
  const WorldManager* worlds = WorldManager::Instance();
  auto interactable = [&](std::optional<std::int32_t> target) {
    return idle && target && worlds && worlds->IsWorldUnlocked(*target);
  };
  if (engine::Button* b = previousButton.Get()) b->SetInteractable(interactable(PreviousWorld()));
  if (engine::Button* b = nextButton.Get()) b->SetInteractable(interactable(NextWorld()));
}

}  // namespace flipride
