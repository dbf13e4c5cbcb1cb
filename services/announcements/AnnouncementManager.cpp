/*
 * Builds a queue of announcements from the configured list at start and hands them out one by one.
 * An entry has to pass suitability, the lost-record rule for gifts, the seen record and its own
 * CanShow to be queued. Taking one removes it from the queue; completing it carries out the
 * action, records the id as seen and raises OnCloseAnnouncement, which prompts the spawner to show
 * the next.
 */
#include "services/announcements/AnnouncementManager.h"

#include <algorithm>

#include "gameplay/run/ports/Port.h"
#include "services/menu/PromoMenuPorts.h"

namespace flipride {

void AnnouncementManager::Initialize() {
  if (instance_) return;
  instance_ = this;
  CheckForAnnouncements();
}

void AnnouncementManager::OnDestroy() {
  // A second manager never took the slot, so destroying it must not clear the first one's.
  if (instance_.Get() == this) instance_ = nullptr;
}

void AnnouncementManager::CheckForAnnouncements() {
  AnnouncementSaveHandler* saved = saveHandler.Get();
  const bool existingUser = saved && saved->HadSaveDataAtStart();
  for (const auto& ref : announcementData) {
    const AnnouncementData* data = ref.Get();
    if (!data) continue;
    if (!data->SuitableForCurrentUser(existingUser)) {
      CleanUpAnnouncement(*data);
      continue;
    }
    if (saved && saved->LostSeenAnnouncements() && data->Type() == AnnouncementType::CLAIM) {
      // A gift is never paid twice: with the record lost it counts as claimed.
      saved->AddSeenAnnouncement(data->UniqueId());
      continue;
    }
    const bool seen = saved && saved->HaveSeenAnnouncement(data->UniqueId());
    const bool queued =
        std::find(announcementsToShow.begin(), announcementsToShow.end(), data) != announcementsToShow.end();
    // CanShow comes last, so it is asked only for entries neither seen nor queued; an asset listed
    // twice is queued once.
    if (!seen && !queued && data->CanShow()) announcementsToShow.push_back(data);
  }
}

const IAnnouncementDataRO* AnnouncementManager::GetNextAnnouncement() {
  if (announcementsToShow.empty()) return nullptr;
  const IAnnouncementDataRO* next = announcementsToShow.front();
  announcementsToShow.pop_front();
  return next;
}

// Ignoring skips the action but still records the id as seen: a CLAIM dismissed with the close
// button pays nothing and is not offered again.
void AnnouncementManager::CompleteAnnouncement(bool ignored, const IAnnouncementDataRO& data) {
  if (!ignored) Carry(data);
  CleanUpAnnouncement(data);
}

void AnnouncementManager::Carry(const IAnnouncementDataRO& data) {
  IPromoMenu* menu = Port<IPromoMenu>::Current();
  switch (data.Type()) {
    case AnnouncementType::REDIRECT_WORLD:
      if (menu) menu->ReloadWorldChange(data.TargetWorld());
      break;
    case AnnouncementType::REDIRECT:
      if (menu) menu->OpenRedirectPage(data.PageToRedirect());
      break;
    case AnnouncementType::CLAIM:
      Claim(data);
      break;
    case AnnouncementType::INFO:
      break;
  }
}

void AnnouncementManager::Claim(const IAnnouncementDataRO& data) {
  IPromoMenu* menu = Port<IPromoMenu>::Current();
  for (const RewardDefinition& reward : data.Reward()) {
    // The reward is granted even without a menu; the menu only displays it.
    reward.GetRewards(GIFT_SOURCE);
    if (menu) menu->SpawnShopReward(reward);
  }
}

void AnnouncementManager::CleanUpAnnouncement(const IAnnouncementDataRO& data) {
  if (AnnouncementSaveHandler* saved = saveHandler.Get()) saved->AddSeenAnnouncement(data.UniqueId());
  OnCloseAnnouncement.Raise();
}

}  // namespace flipride
