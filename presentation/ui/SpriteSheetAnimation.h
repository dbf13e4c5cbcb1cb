#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace flipride {

// Plays sprites on an image as its override sprite, `framesPerSecond`
// frames a second. While playing, frames 0 .. count - 2 show in turn; the
// last frame is replaced in the same step by frame 0, so a shuffle moves it
// into view for the next loop. Without `loop` a play ends on frame 0.
class SpriteSheetAnimation : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("autoPlay", autoPlay);
    v("loop", loop);
    v("randomStartFrame", randomStartFrame);
    v("startWithShuffle", startWithShuffle);
    v("framesPerSecond", framesPerSecond, engine::FieldFlags::Positive);
    v("shuffleEachLoop", shuffleEachLoop);
    v("frames", frames);
    v("image", image);
  }

  bool autoPlay = true;
  bool loop = false;
  bool randomStartFrame = false;
  bool startWithShuffle = true;
  float framesPerSecond = 10.0f;
  bool shuffleEachLoop = false;
  bool blockingFrameChange = false;
  std::vector<engine::Ref<engine::Sprite>> frames;
  engine::Ref<engine::Image> image;
  int currentFrame = 0;
  float delayBetweenFrames = 0.1f;

  void OnEnable() override;

  bool IsPlaying() const { return play_.IsRunning(); }
  void Play();
  void Stop();
  void StopAndClearOverride();
  void BlockChanges(bool block) { blockingFrameChange = block; }
  void ResetToFirstFrame();
  void NextFrame();
  void SetFramesPerSecondModifier(float modifier);
  // With more than 3 frames: shuffles frames 0 .. count - 3, then swaps the
  // last frame with one at a random index from 1 (it may stay).
  void Shuffle();

 private:
  void ShowFrame();
  engine::Routine PlayRoutine();

  engine::RoutineHandle play_;
};

}  // namespace flipride
