/*
 * Keeps one process-wide factory function and calls it to make endless modes, with TimedRunMode as
 * the result while that function is empty.
 */
#include "gameplay/modes/EndlessModeFactory.h"

#include <utility>

#include "gameplay/modes/TimedRunMode.h"

namespace flipride {

namespace {
EndlessModeFactory::Factory& Installed() {
  // Built on first use, so Install also works during static initialisation.
  static EndlessModeFactory::Factory factory;
  return factory;
}
}  // namespace

std::shared_ptr<BaseMode> EndlessModeFactory::Create(std::int32_t worldIndex, std::optional<std::int32_t> seed) {
  if (const Factory& factory = Installed()) return factory(worldIndex, seed);
  return std::make_shared<TimedRunMode>(worldIndex);
}

void EndlessModeFactory::Install(Factory factory) { Installed() = std::move(factory); }

}  // namespace flipride
