/*
 * Checks that a lazily added listener is held once by a signal however often it is added, and that
 * removal finds it again by object and method. Listeners append to a journal, so the text shows
 * both the number of calls and their order. The same helpers are tried on signals with no, one and
 * two arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventExtensions.h"
#include "core/events/ValueEvents.h"

namespace ZK {
namespace {

struct Shop {
  std::string* journal;
  char name;
  void OnClick() { *journal += name; }
  void OnPrice(int price) { *journal += name + std::to_string(price); }
  void OnPair(int a, float b) { *journal += name + std::to_string(a + int(b)); }
};

TEST(EventExtensionsTest, LazyListenerIsHeldOnceHoweverOftenAdded) {
  std::string journal;
  Shop a{&journal, 'A'}, b{&journal, 'B'};
  VoidEvent click;
  click.Connect([&] { journal += '-'; });  // connected by plain code: left alone
  EventExtensions::AddLazyListener(click, {&a, &Shop::OnClick});
  EventExtensions::AddLazyListener(click, {&b, &Shop::OnClick});
  // Set-up run again: A moves to the end and is still held once.
  EventExtensions::AddLazyListener(click, {&a, &Shop::OnClick});
  click.Raise();
  EXPECT_EQ(journal, "-BA");

  // The dash must survive the removal below, since it comes from a lambda connected without the
  // helper.
  journal.clear();
  EventExtensions::RemoveListener(click, {&b, &Shop::OnClick});
  EventExtensions::RemoveListener(click, {&b, &Shop::OnClick});  // no longer held: nothing happens
  EventExtensions::AddLazyListener(click, Callback<>{});         // empty: nothing happens
  click.Raise();
  EXPECT_EQ(journal, "-A");
}

TEST(EventExtensionsTest, LazyListenerWorksForEventsWithOneAndTwoArguments) {
  std::string journal;
  Shop a{&journal, 'A'};
  IntEvent price;
  EventExtensions::AddLazyListener(price, {&a, &Shop::OnPrice});
  EventExtensions::AddLazyListener(price, {&a, &Shop::OnPrice});
  price.Raise(5);
  EXPECT_EQ(journal, "A5");

  journal.clear();
  engine::Signal<int, float> pair;
  EventExtensions::AddLazyListener(pair, {&a, &Shop::OnPair});
  EventExtensions::AddLazyListener(pair, {&a, &Shop::OnPair});
  // 2 + int(3.0f) is 5, so one call writes "A5"; a listener held twice would write "A5A5".
  pair.Raise(2, 3.0f);
  EXPECT_EQ(journal, "A5");
  EventExtensions::RemoveListener(pair, {&a, &Shop::OnPair});
  EXPECT_EQ(pair.listenerCount(), 0);
}

}  // namespace
}  // namespace ZK
