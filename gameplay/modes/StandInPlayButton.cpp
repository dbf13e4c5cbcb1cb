/*
 * Turns a click or an autoplay deadline into the start of a run, and fills the world texts beside
 * the button. Start connects the click and may set the deadline in pressAt_, Update watches that
 * deadline, and both ways end in Press, which hands over to the scene switcher. OnDestroy undoes
 * the connection. The texts are written by Refresh, which Start calls once, so a later change of
 * world shows only after another call.
 */
#include "gameplay/modes/StandInPlayButton.h"

#include <utility>

#include "core/collections/SettingsContainer.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localize.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

// Copies just the references and the delay. The click connection, pending press, press count and
// text values start at their defaults, so a copy never disconnects the original's handler.
StandInPlayButton::StandInPlayButton(const StandInPlayButton& other)
    : engine::Component(other),
      sceneSwitcher(other.sceneSwitcher),
      autoPressDelay(other.autoPressDelay),
      button(other.button),
      worldNumber(other.worldNumber),
      worldName(other.worldName),
      bestScore(other.bestScore) {}

void StandInPlayButton::Press() {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  if (!switcher || !MenuIsUp()) return;
  // Counted only past the guard, so presses() leaves out clicks made while scenes load.
  ++presses_;
  if (nextRun_) {
    // Emptied before the call, so a waiting start is used for one press and the next press falls
    // back to the endless mode.
    const RunStart start = std::exchange(nextRun_, RunStart{});
    start(*switcher);
    return;
  }
  WorldManager* worlds = WorldManager::Instance();
  switcher->StartMode(std::make_shared<EndlessMode>(worlds ? worlds->CurrentWorldIndex() : 0));
}

void StandInPlayButton::Start() {
  // The main menu is up: its music plays (the first time, and after a run).
  if (IGameMusic* music = Port<IGameMusic>::Current()) music->PlayMenuMusic(false);
  if (engine::Button* b = button.Get()) clickConnection_ = b->onClick.Connect([this] { Press(); });
  Refresh();
  // With the game time at 12 and a delay of 1, the press is due at 13. Without autoplay pressAt_
  // stays negative, which means none is due.
  if (Autoplay::PressesMenu()) pressAt_ = engine::Time::time() + autoPressDelay;
}

void StandInPlayButton::OnDestroy() {
  // The handler captures this, so it must not outlive the component; -1 marks that nothing is
  // connected.
  if (engine::Button* b = button.Get(); b && clickConnection_ >= 0) b->onClick.Disconnect(clickConnection_);
  clickConnection_ = -1;
}

void StandInPlayButton::Refresh() {
  const WorldManager* worlds = WorldManager::Instance();
  const int index = worlds ? worlds->CurrentWorldIndex() : 0;
  const ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  if (engine::Localize* number = worldNumber.Get()) {
    // Indices count from zero, so world index 0 is shown as "1".
    worldIndexValue_.value = std::to_string(index + 1);
    number->SetParameterProvider(&worldIndexValue_);
    number->OnLocalize(true);
  }
  if (engine::Localize* name = worldName.Get()) {
    const auto* world = settings ? settings->CurrentWorldSettingsAs<WorldSettings>() : nullptr;
    // A world without a name term leaves the text's term as it was.
    if (world && !world->localizedName.empty()) name->SetTerm(world->localizedName);
  }
  if (engine::Localize* best = bestScore.Get()) {
    const auto* endless =
        settings ? ZK::SettingsContainer::Get<EndlessModeSettings>(settings->endlessSettings) : nullptr;
    EndlessModeSaveDataHandler* scores = endless ? endless->EndlessSaveDataHandler() : nullptr;
    const HighScores* current = scores ? scores->CurrentWorldHighScores() : nullptr;
    // A missing link anywhere in the chain of settings, handler and scores shows a score of 0.
    bestScoreValue_.value = engine::Localization::CurrentCulture().FormatN0(current ? current->highScore : 0);
    best->SetParameterProvider(&bestScoreValue_);
    best->OnLocalize(true);
  }
}

bool StandInPlayButton::MenuIsUp() {
  SceneSwitcher* switcher = sceneSwitcher.Get();
  // The menu counts as up once the scene flow is idle.
  return switcher && switcher->IsIdle();
}

void StandInPlayButton::Update() {
  // The button shows that it cannot be pressed while the scenes load.
  if (engine::Button* b = button.Get()) b->SetInteractable(MenuIsUp());
  // A deadline that passes during loading is kept, and the press follows in the first idle update.
  if (pressAt_ < 0.0f || engine::Time::time() < pressAt_ || !MenuIsUp()) return;
  pressAt_ = -1.0f;
  Press();
}

}  // namespace flipride
