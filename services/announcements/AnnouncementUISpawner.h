#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace flipride {

// Shows the queued announcements one at a time on the home page: once the
// menu is idle (not busy, the rank-up popup tutorial finished, no rank
// reward track open, no lootbox waiting, no tutorial running, no pop-up or
// transition open) it shows the next, and again whenever one closes or the
// player returns to the home page.
class AnnouncementUISpawner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> announcementUiTemplate;

  template <class V>
  void Fields(V& v) {
    v("announcementUiTemplate", announcementUiTemplate);
  }

  AnnouncementUISpawner() = default;
  AnnouncementUISpawner(const AnnouncementUISpawner& other)
      : engine::Component(other), announcementUiTemplate(other.announcementUiTemplate) {}

  void Start() override;
  void OnDisable() override;

  void OnMenuPageSwitched(std::int32_t index);
  void OnAnnouncementClosed();
  void CheckForAnotherAnnouncement();

 private:
  engine::Routine ShowWhenIdle();
  void ShowNextWhenNothingIsOpen();
  engine::Routine ShowNextOnceNothingIsOpen();
  void Unsubscribe();

  bool listensToClose_ = false;
  bool listensToPages_ = false;
};

}  // namespace flipride
