/*
 * Runs subclass and assembly queries against a small class hierarchy that the fixture registers by
 * hand. The registry is static, so it is cleared both before and after each test. Results are
 * compared as ordered lists, so the order of the returned types matters too.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/util/ReflectionUtilities.h"

namespace ZK {
namespace {

struct IService {
  virtual ~IService() = default;
};
template <class T>
struct ServiceBase : IService {};
struct AudioSettings {};
struct AudioService : ServiceBase<AudioSettings> {};
struct LoudAudioService : AudioService {};
struct Unrelated {};

using Types = std::vector<std::type_index>;

class ReflectionUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReflectionUtilities::ClearForTests();
    ReflectionUtilities::Register<IService>("IService", "core");
    // The second template argument names the registered base, which links the chain. The last
    // string is the generic name that GetAllSubclassesOfGeneric looks up.
    ReflectionUtilities::Register<ServiceBase<AudioSettings>, IService>("ServiceBase`1", "core", "ServiceBase");
    ReflectionUtilities::Register<AudioService, ServiceBase<AudioSettings>>("AudioService", "presentation");
    ReflectionUtilities::Register<LoudAudioService, AudioService>("LoudAudioService", "presentation-extras");
    ReflectionUtilities::Register<Unrelated>("Unrelated", "gameplay");
  }
  void TearDown() override { ReflectionUtilities::ClearForTests(); }
};

TEST_F(ReflectionUtilitiesTest, FindsSubclassesThroughTheRegistry) {
  // The search is transitive, reaching LoudAudioService two levels below ServiceBase, and leaves
  // out the queried type itself.
  EXPECT_EQ(ReflectionUtilities::GetAllSubclasses<IService>(),
            (Types{typeid(ServiceBase<AudioSettings>), typeid(AudioService), typeid(LoudAudioService)}));
  EXPECT_EQ(ReflectionUtilities::GetAllSubclasses(typeid(AudioService)), (Types{typeid(LoudAudioService)}));
  // The assembly filter needs the exact name: LoudAudioService sits in presentation-extras and is
  // left out, although GetAssembliesByName below returns both assemblies for the same text.
  EXPECT_EQ(ReflectionUtilities::GetAllSubclasses(typeid(IService), {"presentation"}), (Types{typeid(AudioService)}));
  // Only the type directly derived from the generic base is returned, not LoudAudioService further
  // down.
  EXPECT_EQ(ReflectionUtilities::GetAllSubclassesOfGeneric("ServiceBase"), (Types{typeid(AudioService)}));
  // Unlike GetAllSubclasses, this query includes the type asked for.
  EXPECT_EQ(ReflectionUtilities::GetTypesWithInterface<AudioService>(),
            (Types{typeid(AudioService), typeid(LoudAudioService)}));
  EXPECT_TRUE(ReflectionUtilities::GetAllSubclasses<Unrelated>().empty());
  EXPECT_EQ(ReflectionUtilities::GetAssembliesByName("presentation"),
            (std::vector<std::string>{"presentation", "presentation-extras"}));
  ASSERT_TRUE(ReflectionUtilities::Find(typeid(AudioService)).has_value());
  EXPECT_EQ(ReflectionUtilities::Find(typeid(AudioService))->name, "AudioService");
  EXPECT_FALSE(ReflectionUtilities::Find(typeid(int)).has_value());
}

}  // namespace
}  // namespace ZK
