/*
 * Steps an image through a list of sprites, either by a routine that waits on game time or by hand
 * through NextFrame. Both paths share `currentFrame` and draw through ShowFrame, which does
 * nothing while changes are blocked, so a blocked animation keeps counting without changing the
 * picture.
 */
#include "presentation/ui/SpriteSheetAnimation.h"

#include <utility>

#include "core/util/RandomExtensions.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace flipride {

void SpriteSheetAnimation::OnEnable() {
  if (startWithShuffle) {
    currentFrame = 0;
    ShowFrame();
    Shuffle();
    ShowFrame();
  }
  if (randomStartFrame && !frames.empty()) {
    currentFrame = engine::Random::Range(0, static_cast<int>(frames.size()));
    ShowFrame();
  }
  if (autoPlay) Play();
}

void SpriteSheetAnimation::ShowFrame() {
  if (blockingFrameChange || frames.empty()) return;
  engine::Image* img = image.Get();
  if (img == nullptr || currentFrame < 0 || currentFrame >= static_cast<int>(frames.size())) return;
  img->SetOverrideSprite(frames[static_cast<size_t>(currentFrame)].Get());
}

// Stops the running routine first, so two never advance `currentFrame` together. It goes on from
// `currentFrame`, which lets a random start frame take effect, and drops an earlier speed
// modifier.
void SpriteSheetAnimation::Play() {
  Stop();
  delayBetweenFrames = 1.0f / framesPerSecond;
  play_ = StartRoutine(PlayRoutine());
}

void SpriteSheetAnimation::Stop() {
  StopRoutine(play_);
  play_.Reset();
}

void SpriteSheetAnimation::StopAndClearOverride() {
  Stop();
  if (engine::Image* img = image.Get()) img->SetOverrideSprite(nullptr);
}

void SpriteSheetAnimation::ResetToFirstFrame() {
  currentFrame = 0;
  ShowFrame();
}

void SpriteSheetAnimation::NextFrame() {
  ++currentFrame;
  const int count = static_cast<int>(frames.size());
  if (currentFrame >= count) {
    if (loop) {
      currentFrame = 0;
      if (shuffleEachLoop) Shuffle();
    } else {
      currentFrame = count - 1;
    }
  }
  ShowFrame();
}

// Works from `framesPerSecond`, so modifiers do not build up: 10 frames a second with a modifier
// of 2 gives a delay of 0.05 s.
void SpriteSheetAnimation::SetFramesPerSecondModifier(float modifier) {
  delayBetweenFrames = 1.0f / (framesPerSecond * modifier);
}

void SpriteSheetAnimation::Shuffle() {
  const int count = static_cast<int>(frames.size());
  if (count <= 3) return;
  ZK::RandomExtensions::Shuffle(frames, 0, count - 2);
  const int other = engine::Random::Range(1, count);
  std::swap(frames[static_cast<size_t>(count - 1)], frames[static_cast<size_t>(other)]);
}

engine::Routine SpriteSheetAnimation::PlayRoutine() {
  if (shuffleEachLoop) ZK::RandomExtensions::Shuffle(frames);
  const int count = static_cast<int>(frames.size());
  float accumulated = 0.0f;
  while (true) {
    if (accumulated >= delayBetweenFrames) {
      ++currentFrame;
      ShowFrame();
      // With 4 frames, index 3 is set and at once replaced by 0, so a loop takes three delays.
      if (currentFrame >= count - 1) {
        if (shuffleEachLoop) Shuffle();
        currentFrame = 0;
        ShowFrame();
        if (!loop) break;
      }
      // Time beyond the delay is dropped, so a slow game frame never skips sprites.
      accumulated = 0.0f;
    }
    accumulated += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  play_.Reset();
}

}  // namespace flipride
