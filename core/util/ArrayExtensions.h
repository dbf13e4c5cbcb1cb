#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/util/ArgumentException.h"

// Helpers on arrays (std::vector here).
namespace ZK::ArrayExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>* array) {
  return array == nullptr || array->empty();
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>& array) {
  return array.empty();
}

// -1 for an empty array.
template <class T>
int LastIndex(const std::vector<T>& array) {
  return static_cast<int>(array.size()) - 1;
}

// Indexes outside the array throw std::out_of_range.
template <class T>
void Swap(std::vector<T>& arr, int left, int right) {
  if (left < 0 || right < 0 || static_cast<std::size_t>(left) >= arr.size() ||
      static_cast<std::size_t>(right) >= arr.size())
    throw std::out_of_range("Swap(" + std::to_string(left) + ", " + std::to_string(right) + ") outside an array of " +
                            std::to_string(arr.size()));
  using std::swap;
  swap(arr[static_cast<std::size_t>(left)], arr[static_cast<std::size_t>(right)]);
}

// Shrinking calls removeT on each dropped element, from the last index down
// to newSize, before the resize; growing fills each new slot in index order
// with newT() (default values without it). A negative size throws
// ArgumentOutOfRangeException; a null array is left alone.
template <class T>
void ResizeArrayTo(std::vector<T>* array, int newSize, const std::function<T()>& newT = {},
                   const std::function<void(T&)>& removeT = {}) {
  if (array == nullptr) return;
  if (newSize < 0) throw ArgumentOutOfRangeException("newSize", std::to_string(newSize), "Must not be negative");
  std::size_t target = static_cast<std::size_t>(newSize);
  std::size_t old = array->size();
  if (target == old) return;
  if (target < old) {
    if (removeT)
      for (std::size_t i = old; i-- > target;) removeT((*array)[i]);
    array->resize(target);
    return;
  }
  array->resize(target);
  if (newT)
    for (std::size_t i = old; i < target; ++i) (*array)[i] = newT();
}

template <class T>
void ResizeArrayTo(std::vector<T>& array, int newSize, const std::function<T()>& newT = {},
                   const std::function<void(T&)>& removeT = {}) {
  ResizeArrayTo(&array, newSize, newT, removeT);
}

namespace detail {
template <class T>
bool IsEmptySlot(const T& v) {
  if constexpr (requires { v == nullptr; })
    return v == nullptr;
  else if constexpr (requires { v.has_value(); })
    return !v.has_value();
  else
    static_assert(!sizeof(T), "FrontSort needs elements that can be empty (pointers, optionals)");
}
}  // namespace detail

// Moves the non-empty elements to the front in their order and the empty
// slots to the back; returns the number of non-empty elements.
template <class T>
int FrontSort(std::vector<T>& arr) {
  auto firstEmpty = std::stable_partition(arr.begin(), arr.end(), [](const T& v) { return !detail::IsEmptySlot(v); });
  return static_cast<int>(firstEmpty - arr.begin());
}

// Sorts [start, end) with a comparer returning <0, 0 or >0; an end of -1 or
// past the array means the array's end. A start outside the array throws
// std::out_of_range (unless the range is too short to sort).
template <class T, class Compare>
void SortZK(std::vector<T>& arr, Compare compare, int start, int end) {
  int size = static_cast<int>(arr.size());
  if (end == -1 || end > size) end = size;
  if (static_cast<std::int64_t>(end) - start < 2) return;
  if (start < 0) throw std::out_of_range("SortZK start " + std::to_string(start) + " is negative");
  std::stable_sort(arr.begin() + start, arr.begin() + end,
                   [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
}

}  // namespace ZK::ArrayExtensions
