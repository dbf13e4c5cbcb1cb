#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <mutex>

#include "engine/platform/Application.h"

namespace engine {

namespace {

struct Holder {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
};

Holder& TheHolder() {
  static Holder* h = new Holder();  // never destroyed: usable at exit
  return *h;
}

}  // namespace

void PlayerPrefs::Open(const std::string& folder) {
  auto fresh = std::make_unique<PreferenceStore>(folder);
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  TheHolder().store = std::move(fresh);
}

void PlayerPrefs::Close() {
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  TheHolder().store.reset();
}

PreferenceStore& PlayerPrefs::store() {
  std::lock_guard<std::mutex> lock(TheHolder().mutex);
  if (!TheHolder().store) TheHolder().store = std::make_unique<PreferenceStore>(Application::persistentDataPath());
  return *TheHolder().store;
}

}  // namespace engine
