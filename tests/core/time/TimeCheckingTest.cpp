/*
 * Tests how the trusted clock and the device clock combine into a validity verdict and into UTC
 * and local readings. Both are global hooks: the fixture installs a settable clock in
 * TrustedTimeSource, and each test that needs one overrides DeviceClock with an offset from the
 * same instant.
 */
#include <gtest/gtest.h>

#include "core/time/CurrentTime.h"
#include "core/time/DeviceClock.h"
#include "core/time/ITrustedTime.h"
#include "core/time/TimeChecking.h"
#include "core/time/TimeSpan.h"
#include "core/time/TrustedTimeSource.h"

namespace ZK {
namespace {

const DateTime kTrusted(2024, 3, 10, 8, 0, 0, DateTimeKind::Utc);

// Reports whatever the test last stored in its public fields. It never raises its events, and
// requests do nothing.
class FixedClock final : public NetworkTime::ITrustedTime {
 public:
  void Initialize() override {}
  DateTime UtcNow() const override { return now; }
  bool ConfidenceIsHigh() const override { return confident; }
  EventAction& OnTimeUpdated() override { return updated; }
  EventAction& OnTimeRequestFailed() override { return failed; }
  void RequestTime() override {}

  DateTime now = kTrusted;
  bool confident = true;
  EventAction updated, failed;
};

class TimeCheckingTest : public ::testing::Test {
 protected:
  void SetUp() override { TrustedTimeSource::Set(&clock); }
  void TearDown() override {
    // The source holds a pointer to this fixture's clock, so it must be cleared before the fixture
    // is destroyed.
    TrustedTimeSource::Set(nullptr);
    DeviceClock::Override(nullptr);
  }
  void DeviceAt(TimeSpan offset) {
    DeviceClock::Override([offset] { return kTrusted + offset; });
  }
  FixedClock clock;
};

TEST_F(TimeCheckingTest, ValidOnlyWithHighConfidenceAndADeviceClockLessThanAnHourAhead) {
  struct Case {
    bool confident;
    TimeSpan deviceOffset;
    bool valid;
  };
  // Only a device running ahead is refused, from exactly 60 minutes on; seven days behind still
  // passes. Low confidence fails whatever the offset.
  const Case cases[] = {
      {false, TimeSpan(), false},
      {false, TimeSpan::FromDays(-7), false},
      {true, TimeSpan(), true},
      {true, TimeSpan::FromMinutes(59), true},
      {true, TimeSpan::FromMinutes(60), false},
      {true, TimeSpan::FromDays(3), false},
      {true, TimeSpan::FromDays(-7), true},
  };
  for (const Case& c : cases) {
    clock.confident = c.confident;
    DeviceAt(c.deviceOffset);
    EXPECT_EQ(TimeChecking::IsTimeValid(), c.valid)
        << "confident " << c.confident << ", device ahead " << c.deviceOffset.TotalMinutes() << " min";
  }
}

TEST_F(TimeCheckingTest, TrustedTimeIsTheClocksReadingNotTheDevices) {
  DeviceAt(TimeSpan::FromDays(30));
  EXPECT_EQ(TimeChecking::Utc(), kTrusted);
  EXPECT_EQ(NetworkTime::CurrentTime::Utc(), kTrusted);
  EXPECT_EQ(TimeChecking::Now().Kind(), DateTimeKind::Local);
  // Comparing after conversion back to UTC keeps the test independent of the machine's time zone.
  EXPECT_EQ(TimeChecking::Now().ToUniversalTime(), kTrusted);
}

TEST_F(TimeCheckingTest, WithoutAClockTheDeviceTimeIsNeverValid) {
  TrustedTimeSource::Set(nullptr);
  // With offset zero the device reads exactly kTrusted, so the refusal comes from the absent clock
  // alone, and Utc() must have fallen back to the device.
  DeviceAt(TimeSpan());
  EXPECT_FALSE(TimeChecking::IsTimeValid());
  EXPECT_EQ(TimeChecking::Utc(), kTrusted);
}

TEST_F(TimeCheckingTest, LocalTimeFollowsTheTrustedClock) {
  const DateTime first = NetworkTime::CurrentTime::Local();
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  EXPECT_EQ(first.ToUniversalTime(), kTrusted);
  clock.now = kTrusted + TimeSpan::FromHours(5);
  EXPECT_EQ(NetworkTime::CurrentTime::Local().ToUniversalTime(), clock.now);
}

}  // namespace
}  // namespace ZK
