// Announcements: the queue of one menu, the popups one at a time, what
// each kind does, and the ids remembered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/rewards/Rewards.h"
#include "engine/ui/PopupStack.h"
#include "gameplay/run/ports/Port.h"
#include "services/announcements/AnnouncementManager.h"
#include "services/announcements/AnnouncementUISpawner.h"
#include "services/announcements/UI_Announcement.h"
#include "services/conditions/TrovikConditions.h"
#include "services/promotions/PromotionsTestSupport.h"

namespace promotest {
namespace {

using flipride::AnnouncementData;
using flipride::AnnouncementManager;
using flipride::AnnouncementType;
using flipride::UI_Announcement;

// Runs the announcement manager and the popup spawner against a recording menu and checks which
// popups open, in what order, and which ids the save handler remembers. Tests first register
// announcements through Announcement, then StartMenu hands them to the manager, initializes it,
// adds the spawner and steps frames until a popup could have opened. Open and OpenPopups look for
// popups under the menu's parent object. Interacting with a popup or closing it ends it, and the
// next one appears on a following frame if the menu allows. Save data or menu flags that should
// affect the start must be set before StartMenu.
class AnnouncementsTest : public PromotionsTest {
 protected:
  AnnouncementsTest() {
    saved_.SetName("Announcement");
    saved_.CreateNewSaveData();
    rewards_.assets = std::vector<engine::Ref<flipride::RewardAsset>>{&gems_};
    rewards_.Initialize();
    menu_.parent = engine::GameObject::Create("Popups")->transform();
    // The popup template: an inactive object with the popup on it.
    engine::GameObject* popup = engine::GameObject::Create("AnnouncementPopup");
    popup->SetActive(false);
    popup->AddComponent<UI_Announcement>();
    template_ = popup;
  }
  AnnouncementData& Announcement(const std::string& id, AnnouncementType type = AnnouncementType::INFO) {
    // Each announcement has its own heap object, so the returned reference and the pointers given
    // to the manager stay valid while the vector grows.
    auto& a = *owned_.emplace_back(std::make_unique<AnnouncementData>());
    a.SetName(id.empty() ? "Unnamed" : id);
    a.uniqueId = id;
    a.type = type;
    return a;
  }
  AnnouncementManager* StartMenu() {
    auto* manager = Make<AnnouncementManager>("Announcements", [this](AnnouncementManager& m) {
      // The list is copied once, while the manager is being made, so announcements registered
      // after StartMenu would not reach it.
      for (const auto& a : owned_) m.announcementData.emplace_back(a.get());
      m.saveHandler = &saved_;
    });
    manager->Initialize();
    Make<flipride::AnnouncementUISpawner>(
        "Spawner", [this](flipride::AnnouncementUISpawner& s) { s.announcementUiTemplate = template_; });
    engine_.StepFrames(8);
    return manager;
  }
  // The popups open now, by announcement id.
  std::vector<std::string> OpenPopups() const {
    std::vector<std::string> ids;
    for (UI_Announcement* ui : menu_.parent->GetComponentsInChildren<UI_Announcement>()) {
      // A popup counts only when it is open and has been given an announcement, so the inactive
      // template and finished popups do not appear.
      if (ui->IsOpen() && ui->cachedData()) ids.push_back(ui->cachedData()->UniqueId());
    }
    return ids;
  }
  UI_Announcement* Open() const {
    for (UI_Announcement* ui : menu_.parent->GetComponentsInChildren<UI_Announcement>()) {
      if (ui->IsOpen()) return ui;
    }
    return nullptr;
  }

  RecordingMenu menu_;
  flipride::ScopedPort<flipride::IPromoMenu> menuPort_{&menu_};
  flipride::AnnouncementSaveHandler saved_;
  std::vector<std::string> granted_;
  // Built from a reference to granted_, which therefore has to be declared before it.
  economytest::RecordingReward gems_{"Gems", granted_};
  flipride::Rewards rewards_;
  engine::GameObject* template_ = nullptr;
  std::vector<std::unique_ptr<AnnouncementData>> owned_;
};

TEST_F(AnnouncementsTest, AnUnsuitableOneIsSeenAtOnceAndTheOthersShowInOrder) {
  Announcement("A");
  Announcement("B").existingUsersOnly = true;  // a new player: no saved game at the start
  Announcement("C");
  AnnouncementManager* manager = StartMenu();
  EXPECT_TRUE(saved_.HaveSeenAnnouncement("B"));
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"A"});
  // Of the three, one is on screen and one was dropped as unsuitable, which leaves one waiting.
  EXPECT_EQ(manager->QueuedCount(), 1u);
  Open()->Interact();
  engine_.StepFrames(1);
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"C"});
  Open()->Close();
  engine_.StepFrames(1);
  EXPECT_TRUE(OpenPopups().empty());
  // The unsuitable id comes first because it was marked at the start; the other two follow as
  // their popups are ended, one by interacting and one by closing.
  EXPECT_EQ(saved_.Data().seenAnnouncements, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(AnnouncementsTest, AnExistingUserIsOneWhoHadASaveBeforeThisStart) {
  Announcement("B").existingUsersOnly = true;
  saved_.LoadSaveDataWrapper(std::nullopt);
  EXPECT_FALSE(saved_.HadSaveDataAtStart()) << "no core, no store: nothing was saved";
  // Set after the load, which has just determined the flag itself and left it false.
  saved_.SetHadSaveDataAtStart(true);
  StartMenu();
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"B"});
}

TEST_F(AnnouncementsTest, AClaimGrantsItsRewardsAsAGiftAndAClosedOneForfeitsThem) {
  auto& gift = Announcement("gift", AnnouncementType::CLAIM);
  flipride::RewardDefinition gems;
  gems.SetID("Gems");
  gems.amount = 250;
  gift.reward = {gems, gems};
  Announcement("closed", AnnouncementType::CLAIM).reward = {gems};
  StartMenu();
  Open()->Interact();
  engine_.StepFrames(1);
  // The same reward listed twice is granted as two gains of 250 and not merged into one of 500.
  EXPECT_EQ(granted_, (std::vector<std::string>{"OnGain 250 Gift ", "OnGain 250 Gift "}));
  EXPECT_EQ(menu_.particles, (std::vector<std::string>{"Gems x250", "Gems x250"}));
  Open()->Close();
  engine_.StepFrames(1);
  // Closing the second popup adds no grant, yet its id is marked as seen, so the reward is not
  // offered again.
  EXPECT_EQ(granted_.size(), 2u);
  EXPECT_TRUE(saved_.HaveSeenAnnouncement("closed"));
}

TEST_F(AnnouncementsTest, AGiftWhoseRecordCouldNotBeReadIsNotPaidAgain) {
  flipride::RewardDefinition gems;
  gems.SetID("Gems");
  gems.amount = 250;
  Announcement("welcome", AnnouncementType::CLAIM).reward = {gems};
  Announcement("news");
  // With an unreadable record nobody can tell whether the gift was claimed before. The claim is
  // therefore treated as seen, while the plain announcement is still shown.
  saved_.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(std::string("not a record"), 1));
  StartMenu();
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"news"});
  EXPECT_TRUE(granted_.empty());
  EXPECT_TRUE(saved_.HaveSeenAnnouncement("welcome"));
  EXPECT_TRUE(saved_.IsDirtySaveData()) << "the claim is stored with the next save";
}

TEST_F(AnnouncementsTest, RedirectsGoToTheirPageOrWorld) {
  auto& world = Announcement("world", AnnouncementType::REDIRECT_WORLD);
  world.targetWorld = 3;
  Announcement("shop", AnnouncementType::REDIRECT).pageToRedirect = flipride::RedirectPages::SHOP;
  StartMenu();
  Open()->Interact();
  engine_.StepFrames(1);
  Open()->Interact();
  // The announcement names world 3 and the menu receives 2, so worlds count from one in the data
  // and from zero in the menu.
  EXPECT_EQ(menu_.worldChanges, std::vector<std::int32_t>{2});
  EXPECT_EQ(menu_.redirects, std::vector<flipride::RedirectPages>{flipride::RedirectPages::SHOP});
}

TEST_F(AnnouncementsTest, NothingOpensWhileALootboxWaitsOrATutorialRuns) {
  Announcement("A");
  menu_.lootbox = true;
  menu_.tutorial = true;
  StartMenu();
  EXPECT_TRUE(OpenPopups().empty());
  // The two obstacles are lifted one at a time, which shows that a running tutorial is enough on
  // its own to hold the popup back.
  menu_.lootbox = false;
  engine_.StepFrames(8);
  EXPECT_TRUE(OpenPopups().empty());
  menu_.tutorial = false;
  engine_.StepFrames(8);
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"A"});
}

TEST_F(AnnouncementsTest, NothingOpensWhileAnotherPopupOrATransitionIsOpenAndItOpensModal) {
  Announcement("A");
  int fade = 0;
  // The address of the local variable serves as the owner's key, so the same address has to be
  // passed when the transition ends.
  engine::PopupStack::SetTransitionOpen(&fade, true);
  StartMenu();
  EXPECT_TRUE(OpenPopups().empty());
  engine::GameObject* other = engine::GameObject::Create("Other");
  // The other popup is pushed before the transition is lifted, so there is no moment in between at
  // which the announcement could open.
  engine::PopupStack::Push(*other);
  engine::PopupStack::SetTransitionOpen(&fade, false);
  engine_.StepFrames(8);
  EXPECT_TRUE(OpenPopups().empty());
  engine::PopupStack::Remove(*other);
  engine_.StepFrames(2);
  ASSERT_EQ(OpenPopups(), std::vector<std::string>{"A"});
  EXPECT_EQ(engine::PopupStack::Top(), Open()->gameObject());
  Open()->Interact();
  EXPECT_FALSE(engine::PopupStack::IsPopupOrTransitionOpen());
}

TEST_F(AnnouncementsTest, AwayFromTheHomePageTheNextWaitsForTheReturn) {
  Announcement("A");
  Announcement("B");
  StartMenu();
  menu_.SwitchPage(2);
  Open()->Interact();
  engine_.StepFrames(1);
  EXPECT_TRUE(OpenPopups().empty());
  menu_.SwitchPage(0);
  // No frame is stepped after the switch: the return to the home page opens the waiting popup
  // directly.
  EXPECT_EQ(OpenPopups(), std::vector<std::string>{"B"});
}

TEST_F(AnnouncementsTest, AnEmptyIdIsNeverRememberedAndAFailingConditionLeavesItUnseen) {
  Announcement("");
  flipride::ChanceCondition never;
  // A failing condition skips the announcement without marking it, so it can still appear later.
  // The existing-users rule differs: it marks the id as seen at once.
  Announcement("later").conditions = {engine::Ref<flipride::BaseTrovikCondition>(&never)};
  StartMenu();
  Open()->Interact();
  engine_.StepFrames(1);
  EXPECT_TRUE(saved_.Data().seenAnnouncements.empty());
  EXPECT_FALSE(saved_.HaveSeenAnnouncement("later"));
  EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
}  // namespace promotest
