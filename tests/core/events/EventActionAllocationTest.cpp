// Replaces the global allocation functions of this test program with
// counting ones, so that a test can see whether a piece of code allocates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/events/EventAction.h"

namespace {

// Kept per thread, so work on other threads is not counted. The flag limits counting to the code
// under test and leaves out the test framework's own allocations.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  // A request for 0 bytes becomes 1, because malloc(0) may return null, which would look like a
  // failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms report failure by returning null, so they cannot go through Allocate, which
// throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// Memory from the operators above comes from malloc, so each form of delete has to end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace ZK {
namespace {

struct Counter {
  int calls = 0;
  int sum = 0;
  void On() { ++calls; }
  void OnData(int v) { sum += v; }
};

// Listeners are added before counting starts, since adding may allocate.
TEST(EventActionAllocationTest, RaisingAllocatesNothing) {
  Counter a, b, c;
  int lambdaCalls = 0;
  EventAction plain;
  plain.AddListener({&a, &Counter::On});
  plain.AddListener({&b, &Counter::On});
  plain.AddListener(EventActionBase::Notify::Bind(&lambdaCalls, [&lambdaCalls] { ++lambdaCalls; }));
  EventActionOf<int> typed;
  typed.AddListener({&c, &Counter::On});
  typed.AddListener({&a, &Counter::OnData});
  typed.AddListener({&b, &Counter::OnData});
  EventAction empty;

  allocations = 0;
  counting = true;
  for (int i = 0; i < 100; ++i) {
    plain.Raise();
    typed.Raise(i);
    empty.Raise();
  }
  counting = false;

  EXPECT_EQ(0u, allocations);
  EXPECT_EQ(100, a.calls);
  EXPECT_EQ(100, lambdaCalls);
  EXPECT_EQ(100, c.calls);
  // The sum of 0 to 99 is 100 * 99 / 2 = 4950, so each raise passed on its own value.
  EXPECT_EQ(4950, a.sum);
}

// Guards the test above: its count of 0 would mean nothing if the replaced operators were not in
// use.
TEST(EventActionAllocationTest, TheCounterSeesAllocations) {
  Counter a;
  EventAction plain;
  allocations = 0;
  counting = true;
  plain.AddListener({&a, &Counter::On});
  counting = false;
  EXPECT_GT(allocations, 0u);
}

}  // namespace
}  // namespace ZK
