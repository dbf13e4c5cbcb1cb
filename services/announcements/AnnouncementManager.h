#pragma once

#include <deque>
#include <vector>

#include "core/events/EventAction.h"
#include "core/lifecycle/OrderedBehaviour.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "services/announcements/AnnouncementData.h"
#include "services/announcements/AnnouncementSaveHandler.h"

namespace flipride {

// The menu's announcements: when it starts it queues, in configured order,
// those suitable for this player, not seen and whose conditions hold now
// (unsuitable ones are marked seen at once); completing one carries out its
// action and marks it seen.
class AnnouncementManager : public OrderedBehaviour {
 public:
  static constexpr const char* CATEGORY = "Announcement";
  // The reward source of a claimed announcement.
  static constexpr const char* GIFT_SOURCE = "Gift";
  std::vector<engine::Ref<AnnouncementData>> announcementData;
  engine::Ref<AnnouncementSaveHandler> saveHandler;
  ZK::EventAction OnCloseAnnouncement;

  template <class V>
  void Fields(V& v) {
    v("announcementData", announcementData);
    v("saveHandler", saveHandler);
  }

  AnnouncementManager() = default;
  AnnouncementManager(const AnnouncementManager& other)
      : OrderedBehaviour(other), announcementData(other.announcementData), saveHandler(other.saveHandler) {}

  static AnnouncementManager* Instance() { return instance_.Get(); }

  void Initialize() override;
  void OnDestroy() override;

  // Takes the next queued announcement; null when none is left.
  const IAnnouncementDataRO* GetNextAnnouncement();
  void CompleteAnnouncement(bool ignored, const IAnnouncementDataRO& data);
  void CleanUpAnnouncement(const IAnnouncementDataRO& data);
  std::size_t QueuedCount() const { return announcementsToShow.size(); }

 private:
  void CheckForAnnouncements();
  void Carry(const IAnnouncementDataRO& data);
  static void Claim(const IAnnouncementDataRO& data);

  std::deque<const IAnnouncementDataRO*> announcementsToShow;
  static inline engine::Ref<AnnouncementManager> instance_;
};

}  // namespace flipride
