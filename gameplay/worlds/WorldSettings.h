#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Addressable.h"
#include "engine/asset/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/track/FlowDirector.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

struct WorldXPSettings {
  // Experience multiplier of endless runs in the world.
  float worldXPMultiplier = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("worldXPMultiplier", worldXPMultiplier);
  }
};

// The configuration of one world.
class WorldSettings : public engine::Asset {
 public:
  // While it exists and is not finished the world counts as locked (an
  // asset implementing ITutorialProgress).
  engine::Ref<engine::Asset> worldUnlockTutorial;
  bool isComingSoon = false;
  // The endless high score that counts as mastering the world.
  std::int32_t worldHighScoreMastery = 25;
  WorldXPSettings xpSettings;
  engine::Ref<ChunkCollection> roadChunks;
  // Introduction chunks queued at the start of the world's first endless
  // runs, from the chunks passed in its best run on.
  std::vector<engine::Ref<Chunk>> ftueChunks;
  ZK::Addressable<ChunkCollection> backgroundChunks;
  engine::Ref<FlowDirectorConfig> flowDirectorConfig;
  engine::Ref<ModeVisualSettings> visualSettings;
  // The world's run loop; none: a song of the music manager's run list.
  engine::Ref<engine::AudioClip> gameplayMusic;
  std::string localizedName;
  std::string localizedDescription;

  template <class V>
  void Fields(V& v) {
    v("worldUnlockTutorial", worldUnlockTutorial);
    v("isComingSoon", isComingSoon);
    v("worldHighScoreMastery", worldHighScoreMastery);
    v("xpSettings", xpSettings);
    v("roadChunks", roadChunks);
    v("ftueChunks", ftueChunks);
    v("backgroundChunks", backgroundChunks);
    v("flowDirectorConfig", flowDirectorConfig);
    v("visualSettings", visualSettings);
    v("gameplayMusic", gameplayMusic);
    v("localizedName", localizedName);
    v("localizedDescription", localizedDescription);
  }

  // The unlock tutorial exists and is not finished.
  bool IsWaitingForUnlockTutorial() const;
};

}  // namespace flipride

namespace flipride {

// The settings root's current world (null with an error line when there is
// none) and its colour set.
WorldSettings* CurrentWorldSettings();
ModeVisualSettings* WorldVisualSettings();

}  // namespace flipride
