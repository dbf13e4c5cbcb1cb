#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/BaseRemoteSettingsController.h"
#include "engine/platform/Tasks.h"

namespace ZK::RemoteSettings {

// A remote-settings source of our own that answers from a key-to-text map
// held in memory, when told to: at once, or only when the owner answers the
// pending request (which may be never). It keeps every line it writes, since
// the controller's notes are below the level the logger writes out. For
// tests and tools; the game's source comes with the platform services.
class ScriptedRemoteSettingsController : public BaseRemoteSettingsController {
 public:
  enum class Answer { Immediately, Later };

  // Runs the options' Initialize(), as every concrete source does.
  explicit ScriptedRemoteSettingsController(BaseRemoteSettingsOptions* options);

  Answer answer = Answer::Immediately;
  // Report the held data from the start-up and restart hooks, as a source
  // whose data is ready at start does.
  bool reportOnInitialize = false;
  // Count the held data as present after a failure too, as a source with
  // a cache does.
  bool keepsDataOnFailure = false;

  void SetConfig(std::map<std::string, std::string> config) { config_ = std::move(config); }
  // Remote text: a JSON object of key to value (a string value is the
  // key's text, any other value its JSON). False, with an error line and
  // the held data unchanged, when the text is not such an object.
  bool SetConfigJson(std::string_view json);
  void ClearConfig() { config_.reset(); }
  bool HasConfig() const { return config_.has_value(); }

  // Reports the held data (Updated), or an Error failure without data, and
  // completes the pending request.
  void AnswerPending();
  // Reports the failure and completes the pending request.
  void FailPending(::ZK::RemoteSettings::RemoteSettingsStatus status);
  bool HasPendingRequest() const { return pending_.has_value(); }
  // New data pushed by the platform outside any request.
  void Push(std::map<std::string, std::string> config);

  using BaseRemoteSettingsController::ReportRequestFailed;
  using BaseRemoteSettingsController::ReportRequestSuccess;

  bool HasData() const override {
    return BaseRemoteSettingsController::HasData() || (keepsDataOnFailure && config_.has_value());
  }
  bool IsInitialized() const override { return initialized_; }
  bool TryGetString(const std::string& key, std::string& text) const override;
  std::vector<std::string> GetKeys() const override;

  int requestCount() const { return requestCount_; }
  const std::vector<std::string>& notes() const { return notes_; }
  bool HasNote(std::string_view text) const;
  void ClearNotes() { notes_.clear(); }

 protected:
  void OnInitialize() override;
  void OnRestart() override;
  void OnDisable() override { initialized_ = false; }
  engine::Task<void> OnRequestRemoteSettings(engine::CancellationToken token) override;
  void WriteLog(engine::LogType level, const std::string& message) override;

 private:
  void Report();
  void CompletePending();

  std::optional<std::map<std::string, std::string>> config_;
  std::optional<engine::TaskCompletionSource<void>> pending_;
  std::vector<std::string> notes_;
  int requestCount_ = 0;
  bool initialized_ = false;
};

}  // namespace ZK::RemoteSettings
