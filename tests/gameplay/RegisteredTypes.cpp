// Cloning a template, loading a scene or reading an asset needs the types
// registered. Tests that register them themselves keep doing so (registering
// again replaces an entry with the same one); this makes sure a test run alone
// or first sees the same registry as in the whole program.
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistration.h"
#include "gameplay/RegisterGameplayTypes.h"

namespace {

class RegisteredTypes : public ::testing::Environment {
 public:
  void SetUp() override {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    flipride::RegisterGameplayTypes(engine::TypeRegistry::Global());
  }
};

[[maybe_unused]] ::testing::Environment* const kRegisteredTypes =
    ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

}  // namespace
