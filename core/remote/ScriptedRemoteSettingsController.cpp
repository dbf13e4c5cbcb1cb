/*
 * Answers remote-settings requests from a map held in config_. A request is either reported and
 * completed at once or parked in pending_ until AnswerPending or FailPending settles it. Outcomes
 * go out through the base controller's report calls, while lookups read config_ directly.
 */
#include "core/remote/ScriptedRemoteSettingsController.h"

#include <exception>

#include "core/log/DevLog.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/RemoteJson.h"

namespace ZK::RemoteSettings {

ScriptedRemoteSettingsController::ScriptedRemoteSettingsController(BaseRemoteSettingsOptions* options)
    : BaseRemoteSettingsController(options) {
  settings->Initialize();
}

bool ScriptedRemoteSettingsController::SetConfigJson(std::string_view json) {
  try {
    // Parsing fills a local first, so a throw leaves config_ as it was.
    std::map<std::string, std::string> config = ParseRemoteTextObject(json);
    config_ = std::move(config);
    return true;
  } catch (const std::exception& e) {
    DevLog::LogError(REMOTE_CATEGORY, "The remote configuration text is not usable: {0}", e.what());
    return false;
  }
}

void ScriptedRemoteSettingsController::AnswerPending() {
  Report();
  CompletePending();
}

// The report comes before the completion, so code waiting on the request continues only after the
// outcome was reported.
void ScriptedRemoteSettingsController::FailPending(::ZK::RemoteSettings::RemoteSettingsStatus status) {
  ReportRequestFailed(status, true);
  CompletePending();
}

void ScriptedRemoteSettingsController::Push(std::map<std::string, std::string> config) {
  config_ = std::move(config);
  ReportRequestSuccess(RemoteSettingsStatus::Updated);
}

bool ScriptedRemoteSettingsController::TryGetString(const std::string& key, std::string& text) const {
  if (!config_) return false;
  auto it = config_->find(key);
  // A missing key leaves the caller's text untouched, whereas a key with empty text still counts
  // as found.
  if (it == config_->end()) return false;
  text = it->second;
  return true;
}

std::vector<std::string> ScriptedRemoteSettingsController::GetKeys() const {
  std::vector<std::string> keys;
  if (config_) {
    for (const auto& [key, text] : *config_) keys.push_back(key);
  }
  return keys;
}

bool ScriptedRemoteSettingsController::HasNote(std::string_view text) const {
  for (const std::string& note : notes_) {
    if (note.find(text) != std::string::npos) return true;
  }
  return false;
}

void ScriptedRemoteSettingsController::OnInitialize() {
  initialized_ = true;
  // The flag alone reports nothing: without a map the hook stays silent and does not report a
  // failure.
  if (reportOnInitialize && config_) ReportRequestSuccess(RemoteSettingsStatus::Updated);
}

void ScriptedRemoteSettingsController::OnRestart() {
  if (reportOnInitialize && config_) ReportRequestSuccess(RemoteSettingsStatus::Updated);
}

engine::Task<void> ScriptedRemoteSettingsController::OnRequestRemoteSettings(engine::CancellationToken) {
  ++requestCount_;
  engine::TaskCompletionSource<void> request;
  if (answer == Answer::Immediately) {
    Report();
    request.TrySetResult();
  } else {
    // Nothing is reported yet; the returned task stays open until CompletePending finishes this
    // source.
    pending_ = request;
  }
  return request.task();
}

void ScriptedRemoteSettingsController::WriteLog(engine::LogType level, const std::string& message) {
  notes_.push_back(message);
  BaseRemoteSettingsController::WriteLog(level, message);
}

void ScriptedRemoteSettingsController::Report() {
  if (config_) {
    ReportRequestSuccess(RemoteSettingsStatus::Updated);
  } else {
    ReportRequestFailed(RemoteSettingsStatus::Error, true);
  }
}

void ScriptedRemoteSettingsController::CompletePending() {
  // With no request open this does nothing, so AnswerPending and FailPending can also be called
  // just to report.
  if (!pending_) return;
  pending_->TrySetResult();
  pending_.reset();
}

}  // namespace ZK::RemoteSettings
