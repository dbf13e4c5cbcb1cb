/*
 * Collects typed text in a queue and hands it out a frame at a time. Push and Type fill the queue
 * and make sure the Input hook is installed; the hook calls Update, which turns the queue into the
 * list that events() returns until the next sampling. All state sits in one static object behind
 * S(), which also ties it to the engine's reset.
 */
#include "engine/input/TextInput.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {

struct TextInputState {
  std::vector<TextInputEvent> queued;
  std::vector<TextInputEvent> frame;
  Signal<bool> activeChanged;
  int lastSampledFrame = -1;
  int hookId = -1;
  bool active = false;
  bool resetConnected = false;
};

TextInputState& S() {
  static TextInputState state;
  if (!state.resetConnected) {
    state.resetConnected = true;
    // The new engine context has none of our hooks; its ids start afresh.
    Engine::onReset().Connect([] {
      state.hookId = -1;
      TextInput::Reset();
    });
  }
  return state;
}

}  // namespace

void TextInput::Update() {
  TextInputState& s = S();
  const int frame = Time::frameCount();
  // A second call in the same frame must not clear the list that readers are still using.
  if (frame == s.lastSampledFrame) return;
  s.lastSampledFrame = frame;
  // Cleared before the swap, or last frame's events would go back into the queue and be delivered
  // again.
  s.frame.clear();
  s.frame.swap(s.queued);
}

const std::vector<TextInputEvent>& TextInput::events() { return S().frame; }

void TextInput::Push(TextInputEvent event) {
  S().queued.push_back(std::move(event));
  Install();
}

void TextInput::Type(std::string_view utf8) {
  std::size_t start = 0;
  // "ab\n\ncd" queues "ab", two NewLines and "cd": empty lines add no Characters event. Empty text
  // queues nothing, and a trailing newline ends with its NewLine.
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    if (end > start) Push(TextInputEvent::Characters(std::string(utf8.substr(start, end - start))));
    if (end == utf8.size()) break;
    Push(TextInputEvent::Key(TextInputEvent::Kind::NewLine));
    start = end + 1;
  }
}

bool TextInput::active() { return S().active; }

void TextInput::SetActive(bool active) {
  TextInputState& s = S();
  if (s.active == active) return;
  s.active = active;
  // Keys typed for a field that has gone are nobody's.
  if (!active) s.queued.clear();
  // Raised last, so listeners already see the new flag and, when it goes off, an empty queue.
  // Events already sampled for this frame stay readable.
  s.activeChanged.Raise(active);
}

Signal<bool>& TextInput::onActiveChanged() { return S().activeChanged; }

void TextInput::Install() {
  TextInputState& s = S();
  // Push calls this for every event, so an existing hook must not be added twice.
  if (s.hookId >= 0) return;
  s.hookId = Engine::AddHook(EngineHook::Input, [] { TextInput::Update(); });
}

void TextInput::Reset() {
  TextInputState& s = S();
  s.queued.clear();
  s.frame.clear();
  // Lets the next Update sample even if its frame number equals the last one sampled.
  s.lastSampledFrame = -1;
  // Goes through SetActive so that listeners hear of it, but only if text input was active.
  SetActive(false);
}

}  // namespace engine
