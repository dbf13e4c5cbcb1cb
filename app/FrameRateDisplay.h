#pragma once

#include <string>

namespace engine {
class AssetDatabase;
}

namespace flipride {

// `game --show-fps`: the frame-rate display (the prefab "FrameRateCounter",
// a canvas of its own) made once and kept across scene loads. Empty on
// success, else what is missing.
std::string ShowFrameRate(engine::AssetDatabase& db);

}  // namespace flipride
