#pragma once

#include "engine/object/Ref.h"

namespace engine {

class RectTransform;

// Queues and runs layout rebuilds. A rectangle marked for rebuild queues the
// outermost layout group above it that its change can affect (walking up
// while the parent lays out its children), or itself when it controls its
// own layout; the UI system rebuilds the queue once a frame.
//
// A rebuild of a root: the layout inputs, children first (horizontal), then
// the controllers, parents first (horizontal); then the same vertically.
class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds every queued root (what the UI system runs).
  static void RebuildQueued();
  static int queuedCount();
};

}  // namespace engine
