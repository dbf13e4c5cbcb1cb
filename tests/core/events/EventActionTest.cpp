/*
 * Raises events with and without an argument and compares the calls their listeners log with an
 * expected text. A table of scenarios drives most of it: each scenario fills a new fixture and
 * then raises once per expected string, while the listeners append to one shared log that is
 * cleared before every raise. The other tests check when two callbacks count as equal, which
 * removal depends on, that data listeners cannot change each other's argument, and that const
 * objects can listen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventAction.h"

namespace ZK {
namespace {

// One log shared by pointer between listeners, so the text shows their order relative to each
// other and not just how often each one ran.
struct Calls {
  std::string log;
};

struct Listener {
  char name;
  Calls* calls;
  std::function<void()> during;  // extra work done while being called

  void On() {
    // The letter goes in before the extra work, so a listener that throws still leaves its trace:
    // B throwing gives "AB!", not "A!".
    calls->log += name;
    if (during) during();
  }
  void OnData(int value) {
    calls->log += name;
    // A data call logs letter and value, such as "A7", and a plain call just the letter, so the
    // log tells which of the two methods ran.
    calls->log += std::to_string(value);
    if (during) during();
  }
};

// The listeners point at calls inside this same object, and callbacks point at the listeners. A
// copied fixture would therefore still log into the original, so it is passed by reference
// everywhere.
struct Fixture {
  Calls calls;
  Listener a{'A', &calls, {}}, b{'B', &calls, {}}, c{'C', &calls, {}}, d{'D', &calls, {}};
  EventAction plain;
  EventActionOf<int> typed;

  // Makes a new callback on each call. Removing with a second one works because callbacks with the
  // same object and method compare equal.
  static EventActionBase::Notify Plain(Listener& l) { return {&l, &Listener::On}; }
  static EventActionOf<int>::NotifyWithData Data(Listener& l) { return {&l, &Listener::OnData}; }
  // Raises and returns the calls of that raise, with "!" for an exception.
  std::string RaisePlain() {
    // Drops the text of the previous raise but leaves the listeners registered, so a second raise
    // shows what the first one changed in the list.
    calls.log.clear();
    try {
      plain.Raise();
    } catch (const std::runtime_error&) {
      // Calls made before the exception stay in front of the mark. Another exception type than
      // std::runtime_error would escape from here.
      calls.log += '!';
    }
    return calls.log;
  }
  std::string RaiseTyped(int value) {
    calls.log.clear();
    try {
      typed.Raise(value);
    } catch (const std::runtime_error&) {
      calls.log += '!';
    }
    return calls.log;
  }
};

// The functions take the fixture as a parameter because the table is built before any fixture
// exists.
struct Scenario {
  const char* name;
  std::function<void(Fixture&)> setUp;
  std::function<std::string(Fixture&)> raise;
  // Its size sets how often the event is raised on the same fixture: {"ABC", "AB"} raises twice.
  std::vector<std::string> expected;  // one entry per raise
};

TEST(EventActionTest, ListenerScenarios) {
  auto raisePlain = [](Fixture& f) { return f.RaisePlain(); };
  auto raiseTyped = [](Fixture& f) { return f.RaiseTyped(7); };
  const std::vector<Scenario> scenarios = {
      {"no listeners", [](Fixture&) {}, raisePlain, {""}},
      {"order of adding",
       [](Fixture& f) {
         // Raised twice to show that a raise does not use up the list.
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
       },
       raisePlain,
       {"AB", "AB"}},
      {"adding again moves to the end",
       [](Fixture& f) {
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
         // The list goes from A, B to B, A: the earlier entry of A is given up, so A is called
         // once and last.
         f.plain.AddListener(Fixture::Plain(f.a));
       },
       raisePlain,
       {"BA"}},
      {"double add then one remove leaves none",
       [](Fixture& f) {
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.a));
         // One removal is enough, because the second add made no second entry.
         f.plain.RemoveListener(Fixture::Plain(f.a));
       },
       raisePlain,
       {""}},
      {"removing the unknown or null changes nothing",
       [](Fixture& f) {
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
         f.plain.RemoveListener(Fixture::Plain(f.c));
         f.plain.RemoveListener(nullptr);
         f.plain.AddListener(nullptr);
       },
       raisePlain,
       {"AB"}},
      {"removing the last listener silences the event",
       [](Fixture& f) {
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.RemoveListener(Fixture::Plain(f.a));
       },
       raisePlain,
       {""}},
      {"a removal during a raise counts from the next raise",
       [](Fixture& f) {
         // C is removed while A runs, yet the raise under way still reaches it. On the second
         // raise A removes C again, which is then a removal of an unknown listener.
         f.a.during = [&f] { f.plain.RemoveListener(Fixture::Plain(f.c)); };
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
         f.plain.AddListener(Fixture::Plain(f.c));
       },
       raisePlain,
       {"ABC", "AB"}},
      {"an add during a raise counts from the next raise",
       [](Fixture& f) {
         // A adds D on both raises. The first raise does not reach D; on the second D is already
         // last, so adding it again keeps the order ABCD.
         f.a.during = [&f] { f.plain.AddListener(Fixture::Plain(f.d)); };
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
         f.plain.AddListener(Fixture::Plain(f.c));
       },
       raisePlain,
       {"ABC", "ABCD"}},
      {"a throwing listener stops the rest and leaves the list",
       [](Fixture& f) {
         // B throws after logging, so C is not reached and the exception comes out of Raise. The
         // same text on the second raise shows that B was not dropped.
         f.b.during = [] { throw std::runtime_error("listener failed"); };
         f.plain.AddListener(Fixture::Plain(f.a));
         f.plain.AddListener(Fixture::Plain(f.b));
         f.plain.AddListener(Fixture::Plain(f.c));
       },
       raisePlain,
       {"AB!", "AB!"}},
      {"typed: plain listeners first, then data listeners",
       [](Fixture& f) {
         // Added as data A, plain B, data C. B is called first although it was added second, and
         // the data listeners keep their own order.
         f.typed.AddListener(Fixture::Data(f.a));
         f.typed.AddListener(Fixture::Plain(f.b));
         f.typed.AddListener(Fixture::Data(f.c));
       },
       raiseTyped,
       {"BA7C7"}},
      {"typed: only plain listeners are still called",
       [](Fixture& f) { f.typed.AddListener(Fixture::Plain(f.a)); },
       raiseTyped,
       {"A", "A"}},
      {"typed: a data listener added by a plain one runs in the same raise",
       [](Fixture& f) {
         // The data listeners are settled after the plain ones have run, so D gets the 7 at once.
         // The repeated add on the second raise still leaves one D.
         f.a.during = [&f] { f.typed.AddListener(Fixture::Data(f.d)); };
         f.typed.AddListener(Fixture::Plain(f.a));
       },
       raiseTyped,
       {"AD7", "AD7"}},
      {"typed: a data listener removed by a plain one is skipped in the same raise",
       [](Fixture& f) {
         // The same timing in reverse: B is gone before the data listeners get their turn.
         f.a.during = [&f] { f.typed.RemoveListener(Fixture::Data(f.b)); };
         f.typed.AddListener(Fixture::Plain(f.a));
         f.typed.AddListener(Fixture::Data(f.b));
       },
       raiseTyped,
       {"A"}},
      {"typed: a throwing plain listener prevents every data listener",
       [](Fixture& f) {
         f.a.during = [] { throw std::runtime_error("listener failed"); };
         f.typed.AddListener(Fixture::Plain(f.a));
         f.typed.AddListener(Fixture::Data(f.b));
       },
       raiseTyped,
       {"A!", "A!"}},
      {"typed: the two lists are separate",
       [](Fixture& f) {
         f.typed.AddListener(Fixture::Plain(f.a));
         f.typed.AddListener(Fixture::Data(f.a));
         // A is held once in each list, and removing its plain callback leaves its data callback,
         // so "A7" remains.
         f.typed.RemoveListener(Fixture::Plain(f.a));
       },
       raiseTyped,
       {"A7"}},
  };
  for (const Scenario& s : scenarios) {
    // A new fixture per scenario keeps listeners from leaking into the next one.
    Fixture f;
    s.setUp(f);
    for (std::size_t i = 0; i < s.expected.size(); ++i) {
      EXPECT_EQ(s.expected[i], s.raise(f)) << s.name << ", raise " << i + 1;
    }
  }
}

TEST(EventActionTest, CallbackIdentity) {
  Calls calls;
  Listener first{'A', &calls, {}}, second{'B', &calls, {}};
  using Notify = EventActionBase::Notify;
  EXPECT_EQ(Notify(&first, &Listener::On), Notify(&first, &Listener::On));
  EXPECT_NE(Notify(&first, &Listener::On), Notify(&second, &Listener::On));

  // Callables bound to different owners are different callbacks.
  EventAction event;
  Calls other;
  // Both callables write to the same log, but the owner passed to Bind differs. If removal
  // confused them, the log would not be "y".
  const Notify x = Notify::Bind(&calls, [&calls] { calls.log += 'x'; });
  const Notify y = Notify::Bind(&other, [&calls] { calls.log += 'y'; });
  event.AddListener(x);
  event.AddListener(y);
  event.RemoveListener(x);
  event.Raise();
  EXPECT_EQ("y", calls.log);

  // A callable made with From is equal only to its own copies.
  auto code = [&calls] { calls.log += 'f'; };
  // The same lambda wrapped twice gives two identities, so whoever wants to remove such a listener
  // later must keep the callback that was added.
  const Notify f1 = Notify::From(code);
  const Notify f2 = Notify::From(code);
  EXPECT_NE(f1, f2);
  const Notify f1copy = f1;
  EXPECT_EQ(f1, f1copy);

  // Static because a member function of a local class cannot use the automatic variables around
  // it.
  static int freeCalls = 0;
  struct Free {
    static void Call() { ++freeCalls; }
  };
  EventAction freeEvent;
  freeEvent.AddListener(&Free::Call);
  freeEvent.AddListener(&Free::Call);
  freeEvent.Raise();
  EXPECT_EQ(1, freeCalls);
  EXPECT_EQ(1u, freeEvent.ListenerCount());
}

struct Payload {
  int value = 0;
};

TEST(EventActionTest, EachDataListenerGetsItsOwnCopy) {
  struct Mutator {
    std::vector<int>* seen;
    void On(Payload p) {
      seen->push_back(p.value);
      // If the listeners shared one object, the second would see this 99 and the result would be
      // {5, 99}.
      p.value = 99;
    }
  };
  std::vector<int> seen;
  Mutator m1{&seen}, m2{&seen};
  EventActionOf<Payload> event;
  event.AddListener({&m1, &Mutator::On});
  event.AddListener({&m2, &Mutator::On});
  const Payload sent{5};
  event.Raise(sent);
  EXPECT_EQ((std::vector<int>{5, 5}), seen);
}

TEST(EventActionTest, ConstTargetsAndMethodsTakingReferences) {
  struct Reader {
    // Mutable so that the const method can add up what it receives: 4 + 5 = 9.
    mutable int total = 0;
    void Add(const int& v) const { total += v; }
  };
  const Reader reader;
  EventActionOf<int> event;
  event.AddListener({&reader, &Reader::Add});
  event.Raise(4);
  event.Raise(5);
  EXPECT_EQ(9, reader.total);
  // A callback built anew from the const object still equals the added one, so the list ends up
  // empty.
  event.RemoveListener({&reader, &Reader::Add});
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace ZK
