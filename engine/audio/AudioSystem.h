#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The process's audio back end: a null back end until a device back end is
// installed (the windowed game installs the SDL one). Each engine Reset
// gives a fresh null back end, so every test starts with an empty journal
// and a clock at 0; a device back end stays across Resets. Main thread.
class AudioSystem {
 public:
  static AudioBackend& backend();
  // Takes over `next`; null goes back to a fresh null back end.
  static void SetBackend(std::unique_ptr<AudioBackend> next);
  // The current back end when it is the null one.
  static NullAudioBackend* nullBackend();
  static double audioTime() { return backend().audioTime(); }
  // Changes whenever the back end is replaced: voices made on an earlier
  // one are gone.
  static unsigned generation();
};

}  // namespace engine
