/*
 * Keeps a process-wide table from an interval's tick count to its ticker, and runs each ticker as
 * a routine that waits and then calls its listeners. Get is the creating path: it makes an object
 * under the shared root, adds the component, and lets Initialize store the interval and start the
 * loop. After that, disabling the component stops the loop and enabling it starts a new one.
 */
#include "shop/utilities/Ticker.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace ZK::Shop::Utilities {

namespace {

// One entry per interval ever asked for. The handles read empty once the
// engine that held the objects is gone (a test's engine), and Get then makes
// the ticker again instead of handing out a dead one.
std::map<std::int64_t, engine::Ref<Ticker>>& Tickers() {
  static std::map<std::int64_t, engine::Ref<Ticker>> tickers;
  return tickers;
}

engine::Ref<engine::GameObject>& Root() {
  static engine::Ref<engine::GameObject> root;
  return root;
}

engine::GameObject* RootObject() {
  if (engine::GameObject* root = Root().Get()) return root;
  engine::GameObject* root = engine::GameObject::Create("Tickers");
  engine::Object::DontDestroyOnLoad(root);
  Root() = root;
  return root;
}

}  // namespace

Ticker* Ticker::Get(TimeSpan interval) {
  // Indexing inserts an empty handle for a new interval. The reference stays valid until it is
  // filled below, because a std::map does not move its nodes.
  engine::Ref<Ticker>& entry = Tickers()[interval.Ticks()];
  if (Ticker* existing = entry.Get()) return existing;
  engine::GameObject* go = engine::GameObject::Create("Interval: " + interval.ToString());
  go->transform()->SetParent(RootObject()->transform(), false);
  Ticker* ticker = go->AddComponent<Ticker>();
  ticker->Initialize(interval);
  entry = ticker;
  return ticker;
}

Ticker* Ticker::Find(TimeSpan interval) {
  const auto entry = Tickers().find(interval.Ticks());
  return entry == Tickers().end() ? nullptr : entry->second.Get();
}

bool Ticker::RemoveTick(const Listener& listener) {
  auto last = std::find(tick_.rbegin(), tick_.rend(), listener);
  if (last == tick_.rend()) return false;
  // A reverse iterator's base() lies one past its element, hence the extra step. With {a, b, a},
  // removing a finds index 2, next(last) stands at index 1, and its base() is index 2.
  tick_.erase(std::next(last).base());
  return true;
}

void Ticker::Initialize(TimeSpan interval) {
  interval_ = interval;
  intervalSeconds_ = static_cast<float>(interval.TotalSeconds());
  routine_ = StartRoutine(TickLoop());
  isInitialized_ = true;
}

void Ticker::OnEnable() {
  // Does nothing before Initialize, when the interval is still 0 seconds.
  if (isInitialized_ && !routine_.IsRunning()) routine_ = StartRoutine(TickLoop());
}

void Ticker::OnDisable() {
  if (!isInitialized_) return;
  StopRoutine(routine_);
  routine_.Reset();
}

engine::Routine Ticker::TickLoop() {
  while (gameObject()->activeInHierarchy()) {
    co_await engine::WaitForSeconds{intervalSeconds_};
    RaiseTick();
  }
}

void Ticker::RaiseTick() {
  if (tick_.empty()) return;
  // The copy keeps this loop's iterators valid when a listener adds or removes ticks.
  const std::vector<Listener> snapshot = tick_;
  for (const Listener& listener : snapshot) listener();
}

}  // namespace ZK::Shop::Utilities
