/*
 * Keeps a static list of registered blockers and toggles the main event system from that list's
 * size, so add and remove calls from unrelated owners share one switch.
 */
#include "presentation/ui/InputBlockerUI.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/ui/EventSystem.h"

namespace flipride {

void InputBlockerUI::Awake() {
  instance_ = this;
  blockers_.clear();
}

engine::EventSystem* InputBlockerUI::EventSystem() { return engine::EventSystem::main(); }

bool InputBlockerUI::IsValid() { return instance_ && EventSystem() != nullptr; }

void InputBlockerUI::AddBlocker(IUIInputBlocker* blocker) {
  if (!IsValid() || std::find(blockers_.begin(), blockers_.end(), blocker) != blockers_.end()) return;
  blockers_.push_back(blocker);
  // Input goes off only at the first entry; a second blocker makes the size 2 and changes nothing.
  if (blockers_.size() == 1) {
    EventSystem()->SetEnabled(false);
    ZK::DevLog::Log(ZK::DevLog::LogType::Log, kLogCategory, "disabled");
  }
}

void InputBlockerUI::RemoveBlocker(IUIInputBlocker* blocker) {
  if (!IsValid()) return;
  std::erase(blockers_, blocker);
  // The test is for an empty list, not for an erased entry, so with other blockers left input
  // stays off.
  if (blockers_.empty()) {
    EventSystem()->SetEnabled(true);
    ZK::DevLog::Log(ZK::DevLog::LogType::Log, kLogCategory, "enabled");
  }
}

}  // namespace flipride
