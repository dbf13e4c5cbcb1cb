/*
 * Holds players back until the shared component's next Update, in a list that static code reaches
 * without an instance. Add makes the component if none is usable, appends the player and enables
 * it; the component disables itself once nothing waits.
 */
#include "engine/feedback/FeedbackQueue.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
Ref<FeedbackQueue> g_queue;
std::vector<Ref<FeedbackPlayer>>& Pending() {
  static std::vector<Ref<FeedbackPlayer>> pending;
  return pending;
}

FeedbackQueue& Shared() {
  if (FeedbackQueue* queue = g_queue.Get(); queue && !queue->IsDestroyPending()) return *queue;
  GameObject* go = GameObject::Create("FeedbackQueue");
  Object::DontDestroyOnLoad(go);
  FeedbackQueue* queue = go->AddComponent<FeedbackQueue>();
  g_queue = queue;
  return *queue;
}
}  // namespace

void FeedbackQueue::Add(FeedbackPlayer* player) {
  // Must come before the append, since a new queue's Awake clears the list.
  FeedbackQueue& queue = Shared();
  Pending().emplace_back(player);
  queue.SetEnabled(true);
}

int FeedbackQueue::PendingCount() { return static_cast<int>(Pending().size()); }

// A new queue forgets what was queued for a queue that is gone.
void FeedbackQueue::Awake() { Pending().clear(); }

void FeedbackQueue::Update() {
  // Moved out first, so players queued during these plays wait for the next Update.
  const std::vector<Ref<FeedbackPlayer>> due = std::move(Pending());
  Pending().clear();
  for (const Ref<FeedbackPlayer>& player : due) {
    if (player) player->PlayFeedbacks();
  }
  if (Pending().empty()) SetEnabled(false);
}

}  // namespace engine
