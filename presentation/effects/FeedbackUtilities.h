#pragma once

#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class FeedbackImage;
class FeedbackPlayer;
class FeedbackTextColor;
class Image;
class Text;
}  // namespace engine

namespace flipride {

// Jumps every active step of the player to its end at once: the player is
// marked as skipping (it plays no further step; its next play clears the
// mark) and its skip event is raised first.
void SkipToEndZK(engine::FeedbackPlayer& player);

struct FeedbackUtilities {
  static constexpr const char* kLogCategory = "FeedbackUtilities";

  // The player's image steps bound to `image`, or its text-colour steps on
  // `text`, in order; none found logs "Could not find feedback with target
  // in <player>.".
  static std::vector<engine::FeedbackImage*> FindFeedbackComponentsWithTarget(const engine::FeedbackPlayer& player,
                                                                              const engine::Image& image);
  static std::vector<engine::FeedbackTextColor*> FindFeedbackComponentsWithTarget(const engine::FeedbackPlayer& player,
                                                                                  const engine::Text& text);
  // Skips a player that plays and is not already skipping.
  static void SkipIfPlaying(engine::FeedbackPlayer& player);
  // Waits while the player plays and is not skipping; a press of the primary
  // pointer in a waited frame skips it.
  static engine::Routine WaitForDonePlayingOrSkip(engine::Ref<engine::FeedbackPlayer> player);
};

// Plays feedback players on the next frame update (what physics contacts
// set off): `Add` queues a player and wakes the last created instance, which
// then plays every queued player that still exists, in order, and sleeps
// again. The queue outlives scenes; each new instance empties it.
class PlayFeedbacksOnMain : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  static PlayFeedbacksOnMain* instance() { return instance_.Get(); }
  static void Add(engine::FeedbackPlayer* player);
  static int QueuedCount() { return static_cast<int>(feedbacks_.size()); }

  void Awake() override;
  void Update() override;

 private:
  static inline engine::Ref<PlayFeedbacksOnMain> instance_;
  static inline std::vector<engine::Ref<engine::FeedbackPlayer>> feedbacks_;
};

// A sequence and the short one played instead when the player skips.
struct SkippableFeedback {
  engine::Ref<engine::FeedbackPlayer> regular;
  engine::Ref<engine::FeedbackPlayer> skip;

  template <class V>
  void Fields(V& v) {
    v("regular", regular);
    v("skip", skip);
  }

  engine::FeedbackPlayer* Regular() const { return regular.Get(); }
  engine::FeedbackPlayer* Skip() const { return skip.Get(); }
  bool IsPlaying() const;
  void PlayFeedbacks();
  // Stops the playing regular sequence and plays the skip one; false (and
  // nothing played) when the regular one does not play.
  bool TrySkip();
};

}  // namespace flipride
