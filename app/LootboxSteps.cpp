/*
 * Holds the command-line steps until the core reports that it is initialised, then runs them in
 * order against the lootbox service. RunOnStart stores the list in Pending and registers
 * RunPending, which picks Grant, Open or Claim by the step's text. Open produces or finds the
 * pending result that Claim needs, so a claim without one only reports that there is nothing to
 * claim.
 */
#include "app/LootboxSteps.h"

#include <exception>
#include <iostream>

#include "core/lifecycle/Core.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardDefinition.h"

namespace flipride {

namespace {

using ZK::LootBoxing::ClaimSelection;
using ZK::LootBoxing::DropResult;
using ZK::LootBoxing::LootBoxResult;
using ZK::LootBoxing::LootboxService;

constexpr const char* kGrant = "grant=";

// Function-local, so the list is built on first use and outlives RunOnStart until the core's event
// comes.
std::vector<std::string>& Pending() {
  static std::vector<std::string> steps;
  return steps;
}

std::string ListText(const std::vector<DropResult>& list) {
  if (list.empty()) return "-";
  std::string text;
  for (const DropResult& r : list) {
    if (!text.empty()) text += ", ";
    text += ZK::CardSystem::CardIDName(r.id) + " x" + std::to_string(r.count);
  }
  return text;
}

std::string ResultText(const LootBoxResult& r) {
  return r.context.lootboxName + " from " + r.context.origin + " (rolls " + std::to_string(r.rolls) + "): regular " +
         ListText(r.resultRegular) + "; premium " + ListText(r.resultPremium) + "; ads " + ListText(r.resultAds);
}

void Say(const std::string& line) { std::cout << "[lootbox] " << line << std::endl; }

// The steps run while the core finishes its start, before Core::Save takes
// saves; the save manager writes the store directly.
void SaveNow() {
  ZK::Core* core = ZK::Core::Instance();
  if (!core) return;
  try {
    core->save.SaveGame();
  } catch (const std::exception& e) {
    Say(std::string("the save failed: ") + e.what());
  }
}

void Grant(LootboxService& service, const std::string& box) {
  RewardDefinition reward;
  reward.SetID("Lootbox");
  reward.amount = 1;
  reward.extraData = box;
  reward.GetRewards("Cheat");
  Say("queued " + box + " (" + std::to_string(service.LootboxQueueCount()) + " in the inbox)");
}

void Open(LootboxService& service) {
  const LootBoxResult* result = service.OpeningResult();
  // A result still pending is shown again instead of opening another box, so repeating "open"
  // without a claim uses up one box only.
  if (!result) result = service.OpenNext();
  if (!result) {
    Say("nothing to open");
    return;
  }
  const std::string text = ResultText(*result);
  // Stored at once, as a kill before the claim must find it.
  SaveNow();
  Say("opened " + text);
}

void Claim(LootboxService& service) {
  const LootBoxResult* result = service.OpeningResult();
  if (!result) {
    Say("nothing to claim");
    return;
  }
  // Formatted before the claim, so the printed line does not depend on the result outliving it.
  const std::string text = ResultText(*result);
  if (service.Claim(ClaimSelection::Normal)) {
    SaveNow();
    Say("claimed " + text);
  }
}

void RunPending() {
  LootboxService* service = LootboxService::Instance();
  for (const std::string& step : Pending()) {
    if (!service || !service->IsInitialized()) {
      Say("no lootbox service runs for " + step);
    } else if (step.rfind(kGrant, 0) == 0) {
      Grant(*service, step.substr(std::string(kGrant).size()));
    } else if (step == "open") {
      Open(*service);
    } else {
      // Whatever is neither a grant nor "open" counts as a claim, so the steps must have passed
      // CheckStep beforehand.
      Claim(*service);
    }
  }
  // Emptied, so a later initialisation does not run the same steps again.
  Pending().clear();
}

}  // namespace

std::string LootboxSteps::CheckStep(const std::string& step) {
  if (step == "open" || step == "claim") return {};
  // The prefix has 6 characters: "grant=Gold" (10) passes and later yields the box "Gold", while a
  // bare "grant=" is refused.
  if (step.rfind(kGrant, 0) == 0 && step.size() > std::string(kGrant).size()) return {};
  return "\"" + step + "\" is none of grant=BOX, open, claim";
}

void LootboxSteps::RunOnStart(std::vector<std::string> steps) {
  if (steps.empty()) return;
  Pending() = std::move(steps);
  ZK::Core::OnInitialized.AddListener(ZK::Callback<>{&RunPending});
}

}  // namespace flipride
