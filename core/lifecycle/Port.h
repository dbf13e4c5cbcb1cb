#pragma once

namespace flipride {

// The one implementation of a neighbour interface that a subsystem calls
// through. The subsystem declares the interface; the subsystem that serves
// it (or the game's wiring) installs the implementation, tests install fakes.
// Absent means the neighbour is not running: callers then skip the call.
// Main thread only.
template <class Interface>
class Port {
 public:
  static Interface* Current() { return current_; }
  static void Install(Interface* implementation) { current_ = implementation; }
  // Removes `implementation` only when it is still the installed one, so an
  // object going away never uninstalls its successor.
  static void Uninstall(Interface* implementation) {
    if (current_ == implementation) current_ = nullptr;
  }

 private:
  static inline Interface* current_ = nullptr;
};

// Installs an implementation for the length of a scope (tests).
template <class Interface>
class ScopedPort {
 public:
  explicit ScopedPort(Interface* implementation) : previous_(Port<Interface>::Current()) {
    Port<Interface>::Install(implementation);
  }
  ~ScopedPort() { Port<Interface>::Install(previous_); }
  ScopedPort(const ScopedPort&) = delete;
  ScopedPort& operator=(const ScopedPort&) = delete;

 private:
  Interface* previous_;
};

}  // namespace flipride
