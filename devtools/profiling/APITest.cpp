/*
 * Times small loops of calls, event raises, component lookups, vector maths and string building.
 * Each measured block opens its own Timer, whose destructor writes the line when the block's scope
 * ends, so the braces decide what is measured. Results go through Keep, and the call and event
 * loops share the calls_ counter, so that the compiler has to do the work. The groups do not
 * depend on each other and can run in whichever order.
 */
#include "devtools/profiling/APITest.h"

#include <typeinfo>

#include "core/events/EventAction.h"
#include "core/util/Format.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace ZK {

namespace {

// Keeps a measured result alive so the loop is not optimised away.
template <class T>
void Keep(const T& value) {
  // Passing the address to an empty asm statement with a "memory" clobber makes the compiler
  // assume the value is read here, so it must have been computed by then. No instruction is
  // emitted for it.
  asm volatile("" : : "g"(&value) : "memory");
}

// The component lookup by type object: the first component whose dynamic type
// is `type`.
engine::Component* FindComponentByType(const engine::GameObject& go, const std::type_info& type) {
  // typeid on the dereferenced pointer compares the exact dynamic type, so a component derived
  // from the wanted type does not match. The null check has to come first, because typeid of a
  // dereferenced null pointer throws.
  for (int i = 0; i < go.componentCount(); ++i) {
    engine::Component* c = go.GetComponentAt(i);
    if (c != nullptr && typeid(*c) == type) return c;
  }
  return nullptr;
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets the
// three cases be tried in turn. The match is exact: a float or a std::string item would append
// nothing.
void AppendItem(std::ostringstream& builder, const std::any& item) {
  if (const int* i = std::any_cast<int>(&item)) {
    builder << *i;
  } else if (const double* d = std::any_cast<double>(&item)) {
    builder << *d;
  } else if (const char* const* s = std::any_cast<const char*>(&item)) {
    builder << *s;
  }
}

// str({}) empties the text while clear() resets just the stream's error flags, so neither call
// replaces the other. The text is copied out before both.
std::string TakeAndClear(std::ostringstream& builder) {
  std::string text = builder.str();
  builder.str({});
  builder.clear();
  return text;
}

}  // namespace

// Covers the call and event groups; the component, vector and string groups are entered through
// their own methods.
void APITest::RunNow(int number) {
  FunctionCallTests(number);
  EventTests(number);
}

void APITest::CallMe() { ++calls_; }
// Adds the lowest bit, so the counter depends on the argument: values 0 to 4 raise it by 2, for 1
// and 3.
void APITest::OnInt(std::int32_t value) { calls_ += value & 1; }

void APITest::FunctionCallTests(int number) {
  {
    Timer timer("Call Me", results);
    for (int i = 0; i < number; ++i) CallMe();
  }
  {
    Timer timer("On Int", results);
    for (int i = 0; i < number; ++i) OnInt(i);
  }
  // Read after both blocks have closed, so it adds nothing to either time.
  Keep(calls_);
}

void APITest::EventTests(int number) {
  // The events live on the stack, so the listeners bound to this object go away with them and need
  // no removal.
  EventAction uiEvent;
  uiEvent.AddListener({this, &APITest::CallMe});
  {
    Timer timer("Event 1 listener", results);
    for (int i = 0; i < number; ++i) uiEvent.Raise();
  }
  // Listeners are a set: the second one is its own callable over CallMe.
  uiEvent.AddListener(Callback<>::Bind(this, [this] { CallMe(); }));
  {
    Timer timer("Event 2 listeners", results);
    // Both listeners end in CallMe, so one raise adds 2 to calls_ where the first loop added 1.
    for (int i = 0; i < number; ++i) uiEvent.Raise();
  }
  EventActionOf<std::int32_t> intEvent;
  intEvent.AddListener(Callback<std::int32_t>{this, &APITest::OnInt});
  {
    Timer timer("Event int listener", results);
    for (int i = 0; i < number; ++i) intEvent.Raise(i);
  }
  // The lambda passes the raised value on to OnInt, so this adds the cost of a second callable to
  // the block above.
  intEvent.AddListener(Callback<std::int32_t>::Bind(this, [this](std::int32_t v) { OnInt(v); }));
  {
    Timer timer("Event 2 int listener", results);
    for (int i = 0; i < number; ++i) intEvent.Raise(i);
  }
  Keep(calls_);
}

void APITest::GetComponentTests(int number) {
  // Fetched before the first timer starts, so the blocks time the lookup without the access to the
  // object.
  engine::GameObject* go = gameObject();
  {
    Timer timer("Built-in property", results);
    for (int i = 0; i < number; ++i) Keep(transform());
  }
  {
    Timer timer("GetComponent<T>", results);
    for (int i = 0; i < number; ++i) Keep(go->GetComponent<engine::Transform>());
  }
  {
    Timer timer("GetComponent", results);
    // Walks the component list from the start on each pass, so the cost grows with the position of
    // the Transform.
    for (int i = 0; i < number; ++i) Keep(FindComponentByType(*go, typeid(engine::Transform)));
  }
}

// Being static, this has no instance; the parameter hides the member of the same name and may be
// null, in which case the lines are just logged.
void APITest::Vector3Tests(int number, std::vector<std::string>* results) {
  // With these inputs the squared magnitude of a is 1 + 4 + 9 = 14. The distance is the root of 25
  // + 2.25 + 36 = 63.25, about 7.95.
  const engine::Vector3 a{1.0f, 2.0f, 3.0f};
  const engine::Vector3 b{-4.0f, 0.5f, 9.0f};
  {
    Timer timer("Vector3 Distance", results);
    for (int i = 0; i < number; ++i) Keep(engine::Vector3::Distance(a, b));
  }
  {
    Timer timer("Vector3 SqrMagnitude", results);
    for (int i = 0; i < number; ++i) Keep(a.sqrMagnitude());
  }
  {
    Timer timer("Vector3 SqrMagnitude manual", results);
    for (int i = 0; i < number; ++i) Keep(a.x * a.x + a.y * a.y + a.z * a.z);
  }
  {
    Timer timer("Vector3 Magnitude", results);
    for (int i = 0; i < number; ++i) Keep(a.magnitude());
  }
  {
    Timer timer("Vector3 Magnitude manual", results);
    for (int i = 0; i < number; ++i) Keep(std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z));
  }
}

void APITest::AppendForEach(std::ostringstream& builder, const std::vector<std::any>& items) {
  for (const std::any& item : items) AppendItem(builder, item);
}

void APITest::AppendFor(std::ostringstream& builder, const std::vector<std::any>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) AppendItem(builder, items[i]);
}

void APITest::StringConcats(int number) {
  // One pass outside the timers, so first-use costs of this path do not land in the first block.
  Keep(std::to_string(1) + " 2 " + FormatValue(FormatArg(3.5)));
  {
    Timer timer("String + concat", results);
    for (int i = 0; i < number; ++i) Keep(std::to_string(1) + " 2 " + FormatValue(FormatArg(3.5)));
  }
  {
    Timer timer("String.format", results);
    for (int i = 0; i < number; ++i) Keep(Format("{0}{1}{2}", 1, " 2 ", 3.5));
  }
  {
    Timer timer("String $ interpolation", results);
    for (int i = 0; i < number; ++i) Keep(Format("{0}{1}{2}", 1, " 2 ", 3.5));
  }
  {
    Timer timer("String builder", results);
    for (int i = 0; i < number; ++i) {
      // Built anew on each pass, so the stream's construction and destruction are part of this
      // time; the recycled variant below leaves them out.
      std::ostringstream builder;
      builder << 1 << " 2 " << 3.5;
      Keep(builder.str());
    }
  }
  // Shared by the three blocks below. Each pass must end in TakeAndClear, or the text would grow
  // from pass to pass and distort the times.
  std::ostringstream shared;
  {
    Timer timer("String builder recycled", results);
    for (int i = 0; i < number; ++i) {
      shared << 1 << " 2 " << 3.5;
      Keep(TakeAndClear(shared));
    }
  }
  {
    Timer timer("String builder args foreach", results);
    for (int i = 0; i < number; ++i) {
      // Made inside the loop, so wrapping the arguments is timed too. The literal is held as const
      // char*, one of the three types AppendItem knows.
      const std::vector<std::any> items{1, " 2 ", 3.5};
      AppendForEach(shared, items);
      Keep(TakeAndClear(shared));
    }
  }
  {
    Timer timer("String builder args for", results);
    for (int i = 0; i < number; ++i) {
      const std::vector<std::any> items{1, " 2 ", 3.5};
      AppendFor(shared, items);
      Keep(TakeAndClear(shared));
    }
  }
}

}  // namespace ZK
