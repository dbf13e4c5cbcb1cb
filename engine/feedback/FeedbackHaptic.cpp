/*
 * Counts vibration requests and forwards them to a shared back end if one is set.
 */
#include "engine/feedback/FeedbackHaptic.h"

namespace engine {

namespace {

struct HapticState {
  std::shared_ptr<Haptics::Backend> backend;
  int count = 0;
};

HapticState& S() {
  static HapticState state;
  return state;
}

}  // namespace

void Haptics::SetBackend(std::shared_ptr<Backend> backend) { S().backend = std::move(backend); }

void Haptics::Play(HapticType type) {
  // Counted before the back end is checked, so requests count without one.
  ++S().count;
  if (S().backend) S().backend->Play(type);
}

int Haptics::playCount() { return S().count; }
void Haptics::ResetCount() { S().count = 0; }

}  // namespace engine
