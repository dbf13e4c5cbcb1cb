#pragma once

#include <string>
#include <utility>

#include "economy/rewards/RewardDefinition.h"

namespace flipride {

// A typed view of one definition's extra data text (editors and a few
// helpers read and write it through one).
class BaseRewardExtraData {
 public:
  virtual ~BaseRewardExtraData() = default;

  // Empty while no definition is viewed.
  std::string Data() const { return definition ? definition->extraData : std::string(); }
  void SetData(const std::string& text) {
    if (definition) definition->extraData = text;
  }

  void Initialize(RewardDefinition& reward) {
    definition = &reward;
    OnInitialize();
  }

 protected:
  virtual void OnInitialize() = 0;

  RewardDefinition* definition = nullptr;
};

// The view that parses the text into a T once, and writes it back when the
// value is set.
template <class T>
class BaseRewardExtraDataOf : public BaseRewardExtraData {
 public:
  const T& Pick() const { return pick; }
  void SetPick(T value) {
    pick = std::move(value);
    SetData(DataToString());
  }

 protected:
  void OnInitialize() override { pick = StringToData(Data()); }
  virtual std::string DataToString() const = 0;
  virtual T StringToData(const std::string& text) const = 0;

  T pick{};
};

}  // namespace flipride
