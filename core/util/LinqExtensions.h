#pragma once

#include <iterator>
#include <ranges>

// Small sequence queries.
namespace ZK::LinqExtensions {

template <std::ranges::input_range R>
bool IsNullOrEmpty(const R* source) {
  return source == nullptr || std::ranges::begin(*source) == std::ranges::end(*source);
}

template <std::ranges::input_range R>
bool IsNullOrEmpty(const R& source) {
  return std::ranges::begin(source) == std::ranges::end(source);
}

// The first element, or `value` when there is none.
template <std::ranges::input_range R, class T>
std::ranges::range_value_t<R> FirstOr(const R& source, const T& value) {
  auto it = std::ranges::begin(source);
  if (it == std::ranges::end(source)) return value;
  return *it;
}

// Index of the first element equal to `find`; -1 when none is.
template <std::ranges::input_range R, class T>
int IndexOf(const R& source, const T& find) {
  int index = 0;
  for (const auto& element : source) {
    if (element == find) return index;
    ++index;
  }
  return -1;
}

}  // namespace ZK::LinqExtensions
