/*
 * Keeps one process-wide PreferenceStore and its content check behind a mutex, and replaces, drops
 * or creates the store on request. That mutex guards the holder only; the preferences themselves
 * are locked inside the store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <mutex>

#include "engine/platform/Application.h"

namespace engine {

namespace {

struct Holder {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
  PreferenceStore::ContentCheck check;
};

std::unique_ptr<PreferenceStore> OpenChecked(const std::string& folder, const PreferenceStore::ContentCheck& check) {
  auto store = std::make_unique<PreferenceStore>(folder);
  if (check) store->ApplyContentCheck(check);
  return store;
}

Holder& TheHolder() {
  static Holder* h = new Holder();  // never destroyed: usable at exit
  return *h;
}

}  // namespace

void PlayerPrefs::Open(const std::string& folder) {
  PreferenceStore::ContentCheck check;
  {
    std::lock_guard<std::mutex> lock(TheHolder().mutex);
    check = TheHolder().check;
  }
  auto fresh = OpenChecked(folder, check);
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  TheHolder().store = std::move(fresh);
}

void PlayerPrefs::Close() {
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  TheHolder().store.reset();
}

// Creating under the lock makes two first callers share one store. The reference is valid only
// until the next Open or Close.
PreferenceStore& PlayerPrefs::store() {
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  if (!TheHolder().store) TheHolder().store = OpenChecked(Application::persistentDataPath(), TheHolder().check);
  return *TheHolder().store;
}

void PlayerPrefs::SetContentCheck(PreferenceStore::ContentCheck check) {
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  TheHolder().check = std::move(check);
  // The check runs with the holder's mutex held, so it must not call PlayerPrefs, which would lock
  // it again.
  if (TheHolder().store && TheHolder().check) TheHolder().store->ApplyContentCheck(TheHolder().check);
}

}  // namespace engine
