#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Random.h"

// Random picks from collections. Uniform picks draw exactly one number a
// call, from the engine's shared source or from a generator the caller passes
// (anything with Next(min, max), max excluded, such as engine::SeededRandom)
// so that seeded sequences repeat. A pick from an empty collection still
// draws (and gets 0), then fails with std::out_of_range.
namespace ZK::RandomExtensions {

namespace detail {

template <class G>
concept Generator = requires(G& g) {
  { g.Next(0, 1) } -> std::convertible_to<int>;
};

template <std::ranges::forward_range R>
int CountOf(R& range) {
  std::size_t n;
  if constexpr (std::ranges::sized_range<R>)
    n = static_cast<std::size_t>(std::ranges::size(range));
  else
    n = static_cast<std::size_t>(std::ranges::distance(range));
  if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::length_error("collection too large for a random pick");
  return static_cast<int>(n);
}

template <std::ranges::forward_range R>
decltype(auto) ElementAt(R& range, int index, int count) {
  if (index < 0 || index >= count)
    throw std::out_of_range("index " + std::to_string(index) + " is outside a collection of " + std::to_string(count));
  auto it = std::ranges::begin(range);
  std::ranges::advance(it, index);
  return *it;
}

}  // namespace detail

template <std::ranges::forward_range R>
decltype(auto) GetRandom(R& range) {
  int count = detail::CountOf(range);
  return detail::ElementAt(range, engine::Random::Range(0, count), count);
}

// `id` receives the index drawn.
template <std::ranges::forward_range R>
decltype(auto) GetRandom(R& range, int& id) {
  int count = detail::CountOf(range);
  id = engine::Random::Range(0, count);
  return detail::ElementAt(range, id, count);
}

template <std::ranges::forward_range R, detail::Generator G>
decltype(auto) GetRandom(R& range, G& random) {
  int count = detail::CountOf(range);
  return detail::ElementAt(range, static_cast<int>(random.Next(0, count)), count);
}

template <std::ranges::forward_range R, detail::Generator G>
decltype(auto) GetRandom(R& range, int& id, G& random) {
  int count = detail::CountOf(range);
  id = static_cast<int>(random.Next(0, count));
  return detail::ElementAt(range, id, count);
}

// One pass, one draw per element; every element ends up picked with
// probability 1/n. A default value (nullptr for pointers) for an empty
// sequence, without a draw.
template <std::ranges::input_range R>
std::ranges::range_value_t<R> GetRandomOrDefault(R&& source) {
  std::ranges::range_value_t<R> pick{};
  int k = 0;
  for (auto&& element : source) {
    if (k == std::numeric_limits<int>::max()) throw std::length_error("sequence too long for a random pick");
    ++k;
    if (engine::Random::Range(0, k) == 0) pick = element;
  }
  return pick;
}

// One pass, weighted: each element with a weight of at least 1 is picked with
// probability weight / (sum of those weights); elements below 1 are skipped
// without a draw. The default value when none has a positive weight. Weights
// adding up beyond int range throw std::overflow_error. Draws from `random`
// (a lootbox's own seeded source, for one).
template <std::ranges::input_range R, class W>
std::ranges::range_value_t<R> GetRandomOrDefault(R&& source, W&& weightSelector, engine::IRandomSource& random) {
  std::ranges::range_value_t<R> pick{};
  std::int64_t total = 0;
  for (auto&& element : source) {
    std::int64_t w = static_cast<std::int64_t>(weightSelector(element));
    if (w < 1) continue;
    total += w;
    if (total > std::numeric_limits<int>::max())
      throw std::overflow_error("weights of a random pick add up beyond " +
                                std::to_string(std::numeric_limits<int>::max()));
    if (random.Range(0, static_cast<int>(total)) < w) pick = element;
  }
  return pick;
}

// The same pick drawn from the engine's shared source.
template <std::ranges::input_range R, class W>
std::ranges::range_value_t<R> GetRandomOrDefault(R&& source, W&& weightSelector) {
  return GetRandomOrDefault(std::forward<R>(source), std::forward<W>(weightSelector), engine::Random::source());
}

// Shuffles [start, end) in place: from the last index down to start + 1, each
// index swaps with a draw over the whole range; while end > 2 a draw that hits
// the index itself is drawn again. (Not a uniform shuffle; kept so that
// seeded runs repeat.) A range of fewer than two elements is left alone;
// otherwise indexes outside the collection throw std::out_of_range.
template <std::ranges::random_access_range R>
void Shuffle(R& list, int start, int end) {
  // Widened: start and end come from callers and may lie far apart.
  if (static_cast<std::int64_t>(end) - start < 2) return;
  int count = detail::CountOf(list);
  if (start < 0 || end > count)
    throw std::out_of_range("shuffle range [" + std::to_string(start) + ", " + std::to_string(end) +
                            ") is outside a collection of " + std::to_string(count));
  auto first = std::ranges::begin(list);
  for (int i = end - 1; i > start; --i) {
    int r = engine::Random::Range(start, end);
    while (end > 2 && r == i) r = engine::Random::Range(start, end);
    std::ranges::iter_swap(first + r, first + i);
  }
}

template <std::ranges::random_access_range R>
void Shuffle(R& list) {
  Shuffle(list, 0, detail::CountOf(list));
}

}  // namespace ZK::RandomExtensions
