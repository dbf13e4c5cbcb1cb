#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class FeedbackPlayer;

// Plays feedback players on the main thread's next frame: Add queues a
// player and wakes the queue's component (made on first use on a persistent
// object); on its next frame it plays every queued player that still
// exists, in queue order, and goes back to sleep. Contacts arrive inside the
// physics step, so what they set off is played from the frame instead.
class FeedbackQueue final : public Component {
 public:
  static void Add(FeedbackPlayer* player);
  // Players waiting for the next frame.
  static int PendingCount();

  void Awake() override;
  void Update() override;
};

}  // namespace engine
