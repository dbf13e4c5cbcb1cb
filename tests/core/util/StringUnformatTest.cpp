#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/ArgumentException.h"
#include "core/util/StringUnformat.h"

namespace ZK {
namespace {

using Values = std::vector<std::string>;

TEST(StringUnformatTest, ReadsPlaceholderValuesBack) {
  struct Case {
    const char* input;
    const char* format;
    Values expected;
  };
  const Case cases[] = {
      {"12 of 30", "{0} of {1}", {"12", "30"}},
      {"a-b", "{0}-{1}-{2}", {}},
      {"(x) 5.5 [ok]?", "(x) {0} [ok]?", {"5.5"}},
      {"30 then 12", "{1} then {0}", {"12", "30"}},
      {"ab-cd-ef", "{0}-{1}", {"ab-cd", "ef"}},
      {"only 7", "only {1}", {}},
      {"1+1=2 {x}", "{0}+{1}={2} {x}", {"1", "1", "2"}},
      {"no placeholders", "no placeholders", {}},
      {"different", "no placeholders", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUnformat::Unformat(c.input, c.format), c.expected) << c.input;
}

TEST(StringUnformatTest, LongInputsAndBadFormats) {
  std::string longValue(5000, 'x');
  EXPECT_EQ(StringUnformat::Unformat("<" + longValue + ">", "<{0}>"), Values{longValue});
  EXPECT_THROW(StringUnformat::Unformat("a", "{0}\\u12"), ArgumentException);
}

}  // namespace
}  // namespace ZK
