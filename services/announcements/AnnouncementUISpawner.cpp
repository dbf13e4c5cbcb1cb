/*
 * Shows queued announcements one at a time, pacing itself by the menu and the pop-up stack. Start
 * runs a routine that subscribes to the manager, waits until the menu is free, subscribes to page
 * switches and shows the first announcement. After that a closed announcement or a switch to page
 * 0 leads through ShowNextWhenNothingIsOpen to CheckForAnotherAnnouncement, which takes one entry
 * and opens a new popup for it. OnDisable drops both subscriptions.
 */
#include "services/announcements/AnnouncementUISpawner.h"

#include "engine/object/Transform.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/run/ports/Port.h"
#include "services/announcements/AnnouncementManager.h"
#include "services/announcements/UI_Announcement.h"
#include "services/menu/PromoMenuPorts.h"

namespace flipride {

namespace {

// False without a menu, so a negation belongs inside the test: negating the result of an IsBusy
// test would count a missing menu as idle, while testing for not busy keeps waiting for one.
template <class Test>
bool MenuSays(Test test) {
  const IPromoMenu* menu = Port<IPromoMenu>::Current();
  return menu && test(*menu);
}

}  // namespace

void AnnouncementUISpawner::Start() { StartRoutine(ShowWhenIdle()); }

engine::Routine AnnouncementUISpawner::ShowWhenIdle() {
  if (AnnouncementManager* manager = AnnouncementManager::Instance()) {
    manager->OnCloseAnnouncement.AddListener(ZK::Callback<>{this, &AnnouncementUISpawner::OnAnnouncementClosed});
    listensToClose_ = true;
  }
  // The waits pass one after another in this order, and one that has passed is not checked again.
  co_await engine::WaitUntil{[] { return MenuSays([](const IPromoMenu& m) { return !m.IsBusy(); }); }};
  co_await engine::WaitUntil{
      [] { return MenuSays([](const IPromoMenu& m) { return m.IsRankUpPopupTutorialFinished(); }); }};
  co_await engine::WaitUntil{[] { return MenuSays([](const IPromoMenu& m) { return !m.IsRewardTrackOpen(); }); }};
  co_await engine::WaitUntil{[] { return MenuSays([](const IPromoMenu& m) { return !m.HasLootboxToOpen(); }); }};
  co_await engine::WaitUntil{[] { return MenuSays([](const IPromoMenu& m) { return !m.IsTutorialActive(); }); }};
  co_await engine::WaitUntil{[] { return !engine::PopupStack::IsPopupOrTransitionOpen(); }};
  if (IPromoMenu* menu = Port<IPromoMenu>::Current()) {
    menu->OnMenuPageSwitch().AddListener(ZK::Callback<std::int32_t>{this, &AnnouncementUISpawner::OnMenuPageSwitched});
    listensToPages_ = true;
  }
  CheckForAnotherAnnouncement();
}

void AnnouncementUISpawner::OnDisable() { Unsubscribe(); }

void AnnouncementUISpawner::Unsubscribe() {
  if (AnnouncementManager* manager = AnnouncementManager::Instance(); manager && listensToClose_) {
    // The callback is built again from the same object and method, so it has to match the one
    // added in ShowWhenIdle.
    manager->OnCloseAnnouncement.RemoveListener(ZK::Callback<>{this, &AnnouncementUISpawner::OnAnnouncementClosed});
  }
  if (IPromoMenu* menu = Port<IPromoMenu>::Current(); menu && listensToPages_) {
    menu->OnMenuPageSwitch().RemoveListener(
        ZK::Callback<std::int32_t>{this, &AnnouncementUISpawner::OnMenuPageSwitched});
  }
  listensToClose_ = listensToPages_ = false;
}

void AnnouncementUISpawner::OnMenuPageSwitched(std::int32_t index) {
  if (index == 0) ShowNextWhenNothingIsOpen();
}

void AnnouncementUISpawner::OnAnnouncementClosed() {
  // On another page nothing is shown; the return to page 0 brings the next one.
  if (MenuSays([](const IPromoMenu& m) { return m.currentMenuPageIndex() == 0; })) ShowNextWhenNothingIsOpen();
}

// The closing pop-up is still open while it reports itself closed: the
// next one follows a frame later.
void AnnouncementUISpawner::ShowNextWhenNothingIsOpen() {
  if (engine::PopupStack::IsPopupOrTransitionOpen()) {
    StartRoutine(ShowNextOnceNothingIsOpen());
  } else {
    CheckForAnotherAnnouncement();
  }
}

engine::Routine AnnouncementUISpawner::ShowNextOnceNothingIsOpen() {
  co_await engine::WaitUntil{[] { return !engine::PopupStack::IsPopupOrTransitionOpen(); }};
  CheckForAnotherAnnouncement();
}

void AnnouncementUISpawner::CheckForAnotherAnnouncement() {
  AnnouncementManager* manager = AnnouncementManager::Instance();
  IPromoMenu* menu = Port<IPromoMenu>::Current();
  engine::GameObject* popupTemplate = announcementUiTemplate.Get();
  // Checked before GetNextAnnouncement, since that call removes the entry from the queue.
  if (!manager || !menu || !popupTemplate) return;
  const IAnnouncementDataRO* next = manager->GetNextAnnouncement();
  if (!next) return;
  engine::GameObject* popup = engine::Instantiate(*popupTemplate, menu->popupTransform());
  auto* ui = popup ? popup->GetComponent<UI_Announcement>() : nullptr;
  if (!ui) return;
  // The data goes in before opening: the popup's buttons do nothing while it has no announcement.
  ui->SetUpUI(*next);
  ui->TryOpen();
}

}  // namespace flipride
