// Counts heap allocations by standing in for malloc in this test program
// (forwarding to the C library's own), so a test can see whether a piece of
// code allocates. Left out under the sanitizers that own malloc themselves
// (address, thread, memory): a second malloc there stops the program at start.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/IUpdatable.h"
#include "core/lifecycle/LifecycleTestSupport.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LIFECYCLE_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define LIFECYCLE_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef LIFECYCLE_COUNTS_ALLOCATIONS
#define LIFECYCLE_COUNTS_ALLOCATIONS 1
#endif

namespace {
thread_local bool counting = false;
thread_local std::size_t allocations = 0;
}  // namespace

#if LIFECYCLE_COUNTS_ALLOCATIONS
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
  if (counting) ++allocations;
  return __libc_malloc(size);
}
#endif

namespace lifecycletest {
namespace {

struct Counting {
  Counting() {
    allocations = 0;
    counting = true;
  }
  ~Counting() { counting = false; }
  std::size_t count() const { return allocations; }
};

class TickingService : public RecordingService, public ZK::IUpdatable {
 public:
  using RecordingService::RecordingService;
  void Update() override { ++ticks; }
  int ticks = 0;
};

using CoreUpdateAllocationTest = CoreTest;

TEST_F(CoreUpdateAllocationTest, AFrameOfTheCoreAllocatesNothing) {
  if (!LIFECYCLE_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under a sanitizer that owns malloc";
  {
    Counting probe;
    std::string text(100, 'x');
    ASSERT_GT(probe.count(), 0u) << "the allocation counter is not in place";
  }

  auto core = MakeCore();
  auto& ticking = Own<TickingService>("Ticking");
  auto& other = Own<TickingService>("Other");
  core->serviceCreators = {engine::Ref<ZK::ServiceCreator>(&ticking), engine::Ref<ZK::ServiceCreator>(&other)};
  core->Initialize();
  ASSERT_TRUE(core->IsInitialized());
  core->OnUpdate();

  std::size_t counted = 0;
  {
    Counting probe;
    for (int i = 0; i < 1000; ++i) core->OnUpdate();
    counted = probe.count();
  }
  EXPECT_EQ(counted, 0u);
  EXPECT_EQ(ticking.ticks, 1001);
  EXPECT_EQ(other.ticks, 1001);
  core->Shutdown();
}

}  // namespace
}  // namespace lifecycletest
