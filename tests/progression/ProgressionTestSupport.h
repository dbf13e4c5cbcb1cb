/*
 * Turns reward grants and rank reports into plain strings, so a test can compare a whole sequence,
 * order included, with one expected list. Grants go into a vector owned by the test, while reports
 * stay in the recorder's own public list.
 */
#pragma once

// Fixture pieces of the progression tests: a reward kind that notes each
// grant, and an analytics port that notes each report.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/rewards/RewardAsset.h"
#include "progression/rank/RankPorts.h"

namespace progressiontest {

class JournalReward : public flipride::RewardAsset {
 public:
  JournalReward(std::string kind, std::vector<std::string>& journal) : kind_(std::move(kind)), journal_(journal) {}
  std::string UniqueName() const override { return kind_; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& info) override {
    // Kind "Coins", amount 5, source "Rank" and an empty info give "Coins 5 Rank"; the info brings
    // its own leading space, so an empty one leaves no trailing blank.
    journal_.push_back(kind_ + " " + std::to_string(amount) + " " + source + (info.empty() ? "" : " " + info));
  }

 private:
  std::string kind_;
  // Held by reference, so the vector must outlive the reward; rewards given the same vector write
  // into one sequence in grant order.
  std::vector<std::string>& journal_;
};

class JournalAnalytics : public flipride::IRankAnalytics {
 public:
  // The second argument is dropped here and in the prestige report, so a test cannot check it
  // through these strings.
  void SendPlayerRank(std::uint32_t rank, std::int32_t) override {
    events.push_back("PlayerRank:" + std::to_string(rank));
  }
  void SendPlayerPrestige(std::uint32_t prestige, std::int32_t) override {
    events.push_back("PlayerPrestigePoints:" + std::to_string(prestige));
  }
  void SendRvRewardTrackUnlocked(std::uint32_t index) override {
    events.push_back("RvRewardTrack:Unlocked:Tier" + std::to_string(index));
  }
  void SendRvRewardTrackClaimed(std::uint32_t index) override {
    events.push_back("RvRewardTrack:Claimed:Tier" + std::to_string(index));
  }
  std::vector<std::string> events;
};

}  // namespace progressiontest
