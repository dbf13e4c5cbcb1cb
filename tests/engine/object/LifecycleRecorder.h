/*
 * Gives tests a readable trace of callback order: the overrides pass their names to Note, which
 * appends them to a journal owned by the test, so several recorders can interleave in one list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace enginetest {

// Writes "<label>.<Callback>" into a shared journal for every callback.
class LifecycleRecorder : public engine::Component {
 public:
  // The journal is borrowed and must outlive the component, including its OnDisable and OnDestroy
  // during engine teardown. A null journal turns recording off.
  explicit LifecycleRecorder(std::vector<std::string>* journal, std::string label = "c")
      : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

  // Public, so a test can add its own entries under the same label.
  void Note(const std::string& what) {
    if (journal_) journal_->push_back(label_ + "." + what);
  }

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace enginetest
