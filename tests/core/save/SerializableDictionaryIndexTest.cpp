/*
 * Puts the dictionary through random changes next to a plain vector of pairs and compares every
 * lookup after each change. The vector is searched from front to back and has no index that could
 * go stale, so any difference points at the dictionary. One template holds the whole procedure and
 * is run for text, signed and unsigned keys; a second test covers a dictionary far larger than the
 * random runs reach.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/save/SaveTestTypes.h"
#include "core/save/SerializableDictionary.h"

namespace ZK::Serialization {
namespace {

// Every lookup of a dictionary against a plain model after each change:
// insertion order, values, and keys present and absent.
template <class K, class V, class MakeKey>
void CheckAgainstModel(MakeKey makeKey, int keySpace, std::uint32_t seed) {
  // The generator's sequence is fixed by the standard, so a failing step comes back on every run
  // with the same seed.
  std::mt19937 random(seed);
  SerializableDictionary<K, V> d;
  std::vector<std::pair<K, V>> model;
  const auto find = [&](const K& k) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      if (model[i].first == k) return static_cast<int>(i);
    }
    return -1;
  };
  for (int step = 0; step < 3000; ++step) {
    const K key = makeKey(static_cast<int>(random() % static_cast<unsigned>(keySpace)));
    const V value = static_cast<V>(step);
    // Taken before the change: each case needs to know whether the key was present at that moment.
    const int at = find(key);
    switch (random() % 8) {
      case 0:
      case 1:
      case 2:
        d.Set(key, value);
        if (at < 0) {
          model.emplace_back(key, value);
        } else {
          model[static_cast<std::size_t>(at)].second = value;
        }
        break;
      case 3:
        if (at < 0) {
          d.Add(key, value);
          model.emplace_back(key, value);
        } else {
          EXPECT_THROW(d.Add(key, value), std::invalid_argument);
        }
        break;
      case 4:
        EXPECT_EQ(d.Remove(key), at >= 0);
        if (at >= 0) model.erase(model.begin() + at);
        break;
      case 5:
        d[key] = value;
        if (at < 0) {
          model.emplace_back(key, value);
        } else {
          model[static_cast<std::size_t>(at)].second = value;
        }
        break;
      case 6:
        // Clearing needs both a draw of 6 and a step such as 6, 506 or 1006, so the dictionary has
        // time to grow in between; other draws of 6 change nothing.
        if (step % 500 == 6) {
          d.Clear();
          model.clear();
        }
        break;
      default: {
        // Copies and moves keep a working index.
        SerializableDictionary<K, V> copy = d;
        // The copy is gone at the end of this block, so later lookups in d must not lean on it.
        d = std::move(copy);
        break;
      }
    }
    ASSERT_EQ(d.Count(), model.size());
    for (int k = 0; k < keySpace; ++k) {
      const K probe = makeKey(k);
      const int m = find(probe);
      ASSERT_EQ(d.ContainsKey(probe), m >= 0) << step;
      const V* found = d.Find(probe);
      ASSERT_EQ(found != nullptr, m >= 0);
      if (found) {
        ASSERT_EQ(*found, model[static_cast<std::size_t>(m)].second);
      }
    }
  }
  std::vector<K> keys;
  for (const auto& e : model) keys.push_back(e.first);
  EXPECT_EQ(d.Keys(), keys);
}

TEST(SerializableDictionaryIndexTest, LookupsFollowEveryChangeForTextAndNumberKeys) {
  CheckAgainstModel<std::string, std::int32_t>([](int k) { return "key" + std::to_string(k); }, 300, 1);
  // Multiples of 1024 share their low ten bits, which crowds any table that picks slots by those
  // bits alone.
  CheckAgainstModel<std::int32_t, std::int32_t>([](int k) { return k * 1024; }, 200, 2);
  // These keys lie above the signed 32-bit range.
  CheckAgainstModel<std::uint32_t, std::int32_t>([](int k) { return 4000000000u - static_cast<unsigned>(k); }, 50, 3);
}

TEST(SerializableDictionaryIndexTest, ManyEntriesStayFindableInOrder) {
  SerializableDictionary<std::string, std::string> d;
  for (int i = 0; i < 20000; ++i) d.Add("Handler" + std::to_string(i), std::to_string(i));
  for (int i = 0; i < 20000; i += 7) ASSERT_EQ(d.At("Handler" + std::to_string(i)), std::to_string(i));
  EXPECT_FALSE(d.ContainsKey("Handler20000"));
  EXPECT_THROW(d.At("missing"), std::out_of_range);
  // Removing the first entry moves every later one up a place, and the last key must still be
  // found.
  ASSERT_TRUE(d.Remove("Handler0"));
  EXPECT_EQ(d.Keys().front(), "Handler1");
  EXPECT_EQ(d.At("Handler19999"), "19999");
}

}  // namespace
}  // namespace ZK::Serialization
