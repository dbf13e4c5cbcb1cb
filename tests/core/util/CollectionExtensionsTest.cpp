/*
 * Checks the array and sequence helpers on small containers whose results can be read off
 * directly. Most calls change the container in place, so several tests reuse it and each step
 * builds on the one before. Empty and null containers are accepted by the helpers tested with
 * them, while negative sizes and bad indices throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/util/ArgumentException.h"
#include "core/util/ArrayExtensions.h"
#include "core/util/LinqExtensions.h"

namespace ZK {
namespace {

TEST(ArrayExtensionsTest, ResizeCallsRemoveFromTheEndAndCreateInOrder) {
  std::vector<int> five{10, 11, 12, 13, 14};
  std::vector<int> removed;
  // Elements are removed from the end, so 14 is reported before 13. The empty braces stand for the
  // create callback, which shrinking does not need.
  ArrayExtensions::ResizeArrayTo<int>(five, 3, {}, [&removed](int& v) { removed.push_back(v); });
  EXPECT_EQ(removed, (std::vector<int>{14, 13}));
  EXPECT_EQ(five, (std::vector<int>{10, 11, 12}));

  int made = 0;
  ArrayExtensions::ResizeArrayTo<int>(five, 5, [&made] { return 100 + made++; });
  EXPECT_EQ(five, (std::vector<int>{10, 11, 12, 100, 101}));
  // Without a create callback the new element is value-initialised, which gives 0.
  ArrayExtensions::ResizeArrayTo<int>(five, 6);
  EXPECT_EQ(five.back(), 0);

  EXPECT_THROW(ArrayExtensions::ResizeArrayTo<int>(five, -1), ArgumentOutOfRangeException);
  // A null array is left alone: the call must simply return.
  ArrayExtensions::ResizeArrayTo<int>(static_cast<std::vector<int>*>(nullptr), 4);
}

TEST(ArrayExtensionsTest, FrontSortKeepsOrderAndCounts) {
  std::string a = "a", b = "b", c = "c";
  std::vector<std::string*> gaps{&a, nullptr, &b, nullptr, &c};
  // The result counts the entries that are set, which is also the index of the first gap after
  // sorting: 3 here. Entries keep their relative order.
  EXPECT_EQ(ArrayExtensions::FrontSort(gaps), 3);
  EXPECT_EQ(gaps, (std::vector<std::string*>{&a, &b, &c, nullptr, nullptr}));
  std::vector<std::string*> full{&a, &b, &c};
  EXPECT_EQ(ArrayExtensions::FrontSort(full), 3);
  EXPECT_EQ(full, (std::vector<std::string*>{&a, &b, &c}));
  std::vector<std::optional<int>> optionals{std::nullopt, 4};
  EXPECT_EQ(ArrayExtensions::FrontSort(optionals), 1);
  EXPECT_EQ(optionals[0], 4);
  std::vector<int*> empty;
  EXPECT_EQ(ArrayExtensions::FrontSort(empty), 0);
}

TEST(ArrayExtensionsTest, SortRangeAndSmallHelpers) {
  std::vector<int> six{9, 8, 7, 6, 5, 4};
  auto ascending = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
  // An end of -1 means up to the end of the array, so 9 and 8 stay in front. An end past the
  // array, such as 99 below, is cut to its size.
  ArrayExtensions::SortZK(six, ascending, 2, -1);
  EXPECT_EQ(six, (std::vector<int>{9, 8, 4, 5, 6, 7}));
  ArrayExtensions::SortZK(six, ascending, 0, 99);
  EXPECT_EQ(six, (std::vector<int>{4, 5, 6, 7, 8, 9}));
  // The end is exclusive: 4 to 5 covers a single element, so even this descending order leaves 9
  // last.
  ArrayExtensions::SortZK(
      six, [](int x, int y) { return y - x; }, 4, 5);
  EXPECT_EQ(six.back(), 9);

  EXPECT_EQ(ArrayExtensions::LastIndex(std::vector<int>{}), -1);
  EXPECT_EQ(ArrayExtensions::LastIndex(six), 5);
  EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(six));
  ArrayExtensions::Swap(six, 0, 5);
  EXPECT_EQ(six.front(), 9);
  EXPECT_THROW(ArrayExtensions::Swap(six, 0, 6), std::out_of_range);
  // A start far below the array is refused, not wrapped into a short range.
  EXPECT_THROW(ArrayExtensions::SortZK(six, ascending, std::numeric_limits<int>::min(), -1), std::out_of_range);
  EXPECT_THROW(ArrayExtensions::SortZK(six, ascending, -1, 3), std::out_of_range);
}

TEST(LinqExtensionsTest, FirstOrIsNullOrEmptyAndIndexOf) {
  std::vector<int> empty;
  std::list<int> some{3, 4, 3};
  EXPECT_EQ(LinqExtensions::FirstOr(empty, 7), 7);
  EXPECT_EQ(LinqExtensions::FirstOr(some, 7), 3);
  EXPECT_TRUE(LinqExtensions::IsNullOrEmpty(empty));
  // The cast supplies the container type, which a bare nullptr would not let the template deduce.
  EXPECT_TRUE(LinqExtensions::IsNullOrEmpty(static_cast<const std::list<int>*>(nullptr)));
  EXPECT_FALSE(LinqExtensions::IsNullOrEmpty(&some));
  EXPECT_EQ(LinqExtensions::IndexOf(some, 4), 1);
  // The value 3 occurs twice; the first position counts.
  EXPECT_EQ(LinqExtensions::IndexOf(some, 3), 0);
  EXPECT_EQ(LinqExtensions::IndexOf(some, 9), -1);
}

}  // namespace
}  // namespace ZK
