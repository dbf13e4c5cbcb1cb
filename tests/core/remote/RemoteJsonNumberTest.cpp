/*
 * Pushes JSON numbers at and just beyond the edges of four integer widths through the controller
 * to a subscribed listener, and checks that each is either read exactly or refused. Each case
 * starts from the same base record, so a refusal shows as unchanged data plus one error line. The
 * case texts name a single field; the others must then show the base values, which are also the
 * defaults of a fresh record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/remote/BaseRemoteConfigListener.h"
#include "core/remote/RemoteTestSupport.h"

namespace remotetest {
namespace {

// One field of every integer width a remote configuration may hold.
struct Widths {
  // The defaults differ from each other and from 0, so a swapped field or one wrongly read as zero
  // is noticed.
  std::int32_t i32 = 1;
  std::uint32_t u32 = 2;
  std::int64_t i64 = 3;
  std::uint64_t u64 = 4;

  // Comparing whole records also catches a number that spills into a neighbouring field.
  bool operator==(const Widths&) const = default;

  template <class V>
  void Fields(V& v) {
    v("i32", i32);
    v("u32", u32);
    v("i64", i64);
    v("u64", u64);
  }
};

class WidthsListener : public ZK::RemoteSettings::BaseDataRemoteConfigListener<Widths> {
 public:
  std::string FieldName() const override { return "widths"; }

 protected:
  void OnDataAvailable(const Widths&) override {}
};

class RemoteJsonNumberTest : public RemoteTest {
 protected:
  void SetUp() override {
    RemoteTest::SetUp();
    MakeController().Initialize();
    controller_->Subscribe(&listener_);
  }
  void TearDown() override {
    // Must come before the base TearDown, which resets controller_; the other way round this call
    // would go through a null pointer.
    controller_->Unsubscribe(&listener_);
    RemoteTest::TearDown();
  }

  void Push(const std::string& text) { controller_->Push({{"widths", text}}); }

  WidthsListener listener_;
};

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kUInt64Max = std::numeric_limits<std::uint64_t>::max();

Widths With(std::int32_t i32, std::uint32_t u32, std::int64_t i64, std::uint64_t u64) {
  return Widths{i32, u32, i64, u64};
}

// Numbers from outside that no field of the width can hold are refused with
// the reader's line, the data read before staying; edge values are taken as
// they are, whether written as integers or as whole floating-point numbers.
TEST_F(RemoteJsonNumberTest, IntegersOutOfTheirWidthAreRefused) {
  struct Case {
    const char* text;
    std::optional<Widths> read;  // none: refused
  };
  const Widths base = With(1, 2, 3, 4);
  // Doubles cannot hold each integer near the edges. 9223372036854775808.0 is exactly 2^63, one
  // above the int64 maximum, so it is refused, while -9.2233720368547758e18 rounds to exactly
  // -2^63 and is the minimum. Likewise 1.8446744073709552e19 rounds to 2^64, one too many for
  // uint64. 1e400 is beyond the range of a double altogether, and 2.5 is refused because it is not
  // whole.
  const Case cases[] = {
      {R"({"i64": 1e19})", std::nullopt},
      {R"({"i64": -1e19})", std::nullopt},
      {R"({"i64": 9.3e18})", std::nullopt},
      {R"({"i64": 9223372036854775808.0})", std::nullopt},
      {R"({"i64": 9223372036854775808})", std::nullopt},
      // An integer beyond 64 bits reads as the nearest double: this is the
      // first one below the smallest int64.
      {R"({"i64": -9223372036854777856})", std::nullopt},
      {R"({"i64": 1e400})", std::nullopt},
      {R"({"i64": -1e400})", std::nullopt},
      {R"({"i64": 2.5})", std::nullopt},
      {R"({"i64": 9.2e18})", With(1, 2, 9'200'000'000'000'000'000, 4)},
      {R"({"i64": -9.2233720368547758e18})", With(1, 2, kInt64Min, 4)},
      {R"({"i64": -9223372036854775808})", With(1, 2, kInt64Min, 4)},
      {R"({"i64": 9223372036854775807})", With(1, 2, kInt64Max, 4)},
      {R"({"i64": -0.0})", With(1, 2, 0, 4)},
      {R"({"u64": 1.8446744073709552e19})", std::nullopt},
      {R"({"u64": 18446744073709551616})", std::nullopt},
      {R"({"u64": -1})", std::nullopt},
      {R"({"u64": -1.0})", std::nullopt},
      {R"({"u64": 1e19})", With(1, 2, 3, 10'000'000'000'000'000'000u)},
      {R"({"u64": 18446744073709551615})", With(1, 2, 3, kUInt64Max)},
      {R"({"i32": 2147483648.0})", std::nullopt},
      {R"({"i32": -2147483649})", std::nullopt},
      {R"({"i32": 2147483647.0})", With(2147483647, 2, 3, 4)},
      {R"({"i32": -2147483648})", With(-2147483647 - 1, 2, 3, 4)},
      {R"({"u32": 4294967296.0})", std::nullopt},
      {R"({"u32": -1})", std::nullopt},
      {R"({"u32": 4294967295.0})", With(1, 4294967295u, 3, 4)},
      {R"({"u32": 0})", With(1, 0, 3, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An accepted number from the case before would still be in the data, so the base is pushed
    // again first.
    Push(R"({"i32": 1, "u32": 2, "i64": 3, "u64": 4})");
    ASSERT_EQ(listener_.Data(), base);
    // Drops whatever came before, so the counts below cover only the text under test.
    log_.Clear();
    Push(c.text);
    // An empty read stands for refusal, so the expected data is then the base record.
    EXPECT_EQ(listener_.Data(), c.read.value_or(base));
    EXPECT_EQ(log_.Count(engine::LogType::Error), c.read ? 0u : 1u);
    EXPECT_EQ(log_.CountContaining("Read widths failed: "), c.read ? 0u : 1u);
  }
}

}  // namespace
}  // namespace remotetest
