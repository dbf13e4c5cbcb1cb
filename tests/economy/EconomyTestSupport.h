#pragma once

// Fixture pieces of the economy tests: every DevLog line (the plain ones
// too), the analytics events the economy sends, and a save handler that
// only keeps its dirty flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/log/DevLog.h"
#include "core/save/ISaveDataHandler.h"
#include "core/util/Port.h"
#include "economy/ports/AnalyticsPorts.h"
#include "economy/rewards/RewardAsset.h"

namespace economytest {

struct LogLine {
  engine::LogType level;
  std::string tag;
  std::string message;
};

// Every line logged through DevLog while it lives, whatever its level.
class DevLogLines {
 public:
  DevLogLines() { ZK::DevLog::OnEveryLog.AddListener(Listener()); }
  ~DevLogLines() { ZK::DevLog::OnEveryLog.RemoveListener(Listener()); }
  DevLogLines(const DevLogLines&) = delete;
  DevLogLines& operator=(const DevLogLines&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // The messages logged under the category, in order.
  std::vector<std::string> Messages(const std::string& category) const {
    std::vector<std::string> found;
    for (const LogLine& l : lines_) {
      if (l.tag.size() >= category.size() + 2 &&
          l.tag.compare(l.tag.size() - category.size() - 2, std::string::npos, "[" + category + "]") == 0) {
        found.push_back(l.message);
      }
    }
    return found;
  }

 private:
  ZK::DevLog::LogEvent Listener() { return {this, &DevLogLines::On}; }
  void On(engine::LogType level, const std::string& tag, const std::string& message) {
    lines_.push_back({level, tag, message});
  }

  std::vector<LogLine> lines_;
};

struct SentEvent {
  std::string name;
  std::vector<flipride::AnalyticsParameter> parameters;
  std::uint32_t targets = 0;

  // "name:value" of each parameter, in order.
  std::vector<std::string> Parameters() const {
    std::vector<std::string> texts;
    for (const auto& p : parameters) {
      texts.push_back(p.name + ":" +
                      std::visit(
                          [](const auto& v) {
                            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                              return "'" + v + "'";
                            } else {
                              return std::to_string(v);
                            }
                          },
                          p.value));
    }
    return texts;
  }
};

// The analytics service of the economy, installed while it lives.
class RecordingAnalytics : public flipride::IAnalyticsEvents {
 public:
  RecordingAnalytics() : port_(this) {}

  void SendEvent(const std::string& name, const std::vector<flipride::AnalyticsParameter>& parameters,
                 std::uint32_t targets) override {
    events.push_back({name, parameters, targets});
  }

  std::vector<SentEvent> events;

 private:
  flipride::ScopedPort<flipride::IAnalyticsEvents> port_;
};

// A save handler that keeps nothing but its dirty flag.
class DirtyFlag : public ZK::SaveSystem::ISaveDataHandler {
 public:
  std::string SaveDataKey() const override { return "Test"; }
  std::int32_t SaveDataVersion() const override { return 1; }
  bool IsDirtySaveData() const override { return dirty; }
  void SetIsDirtySaveData(bool value) override { dirty = value; }
  void CreateNewSaveData() override {}
  std::optional<std::string> GetSaveData() override { return std::nullopt; }
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>&) override {}
  void ReloadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>&) override {}

  bool dirty = false;
};

// A reward kind that notes each grant in a shared journal.
class RecordingReward : public flipride::RewardAsset {
 public:
  RecordingReward(std::string kind, std::vector<std::string>& journal) : kind_(std::move(kind)), journal_(journal) {}
  std::string UniqueName() const override { return kind_; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& info) override {
    journal_.push_back("OnGain " + std::to_string(amount) + " " + source + " " + info);
  }

 private:
  std::string kind_;
  std::vector<std::string>& journal_;
};

}  // namespace economytest
