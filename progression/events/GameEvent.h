/*
 * Owns the state of one event window as a typed object and converts it to and from the text the
 * manager stores. CreateSaveData opens a window, Deserialize restores one and ClearSaveData ends
 * it; without a window State() is null.
 */
#pragma once

#include <memory>
#include <string>

#include "core/log/DevLog.h"
#include "core/save/XmlUtility.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "progression/events/BaseGameEvent.h"
#include "progression/events/BaseGameEventMode.h"

namespace flipride {

// An event whose window state is a TStateClass; runs start through the
// scene switcher with a fresh mode of the event.
template <class TStateClass>
class GameEvent : public BaseGameEvent {
 public:
  engine::Ref<SceneSwitcher> sceneSwitcher;

  template <class V>
  void Fields(V& v) {
    BaseGameEvent::Fields(v);
    v("sceneSwitcher", sceneSwitcher);
  }

  TStateClass* State() const override { return state_.get(); }
  void StartRun() override {
    if (SceneSwitcher* switcher = sceneSwitcher.Get()) {
      switcher->StartMode(GameEventMode());
    } else {
      ZK::DevLog::LogError(LOG_CATEGORY, "{0} has no scene switcher to start its run", name());
    }
  }
  void ClearSaveData() override { state_.reset(); }
  // Marks the event dirty so that the manager's next Serialize replaces the empty text it stored
  // for the new window.
  void CreateSaveData(ZK::DateTime endDate) override {
    state_ = std::make_unique<TStateClass>();
    state_->endDate = endDate;
    SetDirty();
  }
  std::string Serialize() const override {
    return state_ ? ZK::Serialization::XmlUtility::ObjectToString(*state_, false) : std::string();
  }
  void Deserialize(const std::string& text) override {
    // Parsing fills a separate object, so a text that fails halfway leaves no partly filled state;
    // a false result and a thrown exception both end with State() null.
    auto read = std::make_unique<TStateClass>();
    bool ok = false;
    try {
      ok = ZK::Serialization::XmlUtility::StringToObject(text, *read);
    } catch (const std::exception&) {
      ok = false;
    }
    if (ok) {
      state_ = std::move(read);
    } else {
      state_.reset();
      ZK::DevLog::LogError(LOG_CATEGORY, "Could not deserialize data of type {0}", TStateClass::XmlName);
    }
  }
  // A new mode for one run of this event.
  virtual std::shared_ptr<BaseGameEventMode> GameEventMode() = 0;

 protected:
  // Swaps the state without marking it dirty; a caller that wants it saved calls SetDirty.
  void SetState(std::unique_ptr<TStateClass> state) { state_ = std::move(state); }

 private:
  std::unique_ptr<TStateClass> state_;
};

}  // namespace flipride
