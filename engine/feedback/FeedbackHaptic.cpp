#include "engine/feedback/FeedbackHaptic.h"

#include <string>

#include "engine/platform/Haptics.h"

namespace engine {

void FeedbackHaptic::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  Haptics::Play(std::string(EnumToName(hapticType)));
}

}  // namespace engine
