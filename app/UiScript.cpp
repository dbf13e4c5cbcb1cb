/*
 * Turns a text file into a list of checked steps, then plays them against the running game's UI.
 * Parsing goes line by line: SplitWords cuts a line into words, ParseStep matches them against
 * kGrammar, and the first bad line ends the parse with a message. InstallUiScript hands the result
 * to a single Runner, whose input hook looks at the current step and moves on as far as steps are
 * done. The Runner also ends the game: with code 0 after the last step or a quit, with 1 when a
 * step fails.
 */
#include "app/UiScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/ui/PopupStack.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"

namespace flipride {

namespace {

using Kind = UiScriptStep::Kind;

// Also the limit for how long click, hold, drag and scroll wait for their element, which a script
// cannot change.
constexpr double kDefaultWaitSeconds = 30.0;

// Words of a line; a word in double quotes may hold spaces.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    // The carriage return counts as a blank because ReadUiScript opens the file in binary mode,
    // where lines may still end in one.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // A quote opens a quoted word only where a word starts: "Play now" is one word, while a"b c"
    // splits at the space into a"b and c". An empty pair of quotes gives an empty word, which
    // ParseStep refuses as a name.
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// Accepts the text only if all of it is one finite number: "12s" leaves a rest, "1e999" sets errno
// and "inf" is not finite. Empty text is refused first, because strtod would answer 0 for it.
// errno is cleared because strtod does not do so on success.
std::optional<double> Number(const std::string& text, bool nonNegative) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || (nonNegative && v < 0)) return std::nullopt;
  return v;
}

struct Grammar {
  const char* word;
  Kind kind;
  bool named;
  int numbers;   // required after the name
  int optional;  // optional numbers after those
  const char* usage;
};

const Grammar kGrammar[] = {
    {"click", Kind::Click, true, 0, 0, "click NAME"},
    {"hold", Kind::Hold, true, 1, 0, "hold NAME SECONDS"},
    {"drag", Kind::Drag, true, 2, 0, "drag NAME DX DY"},
    {"scroll", Kind::Scroll, true, 1, 0, "scroll NAME NOTCHES"},
    {"wait", Kind::Wait, false, 1, 0, "wait SECONDS"},
    {"expect", Kind::Expect, true, 0, 1, "expect NAME [SECONDS]"},
    {"expect-gone", Kind::ExpectGone, true, 0, 1, "expect-gone NAME [SECONDS]"},
    {"back", Kind::Back, false, 0, 0, "back"},
    {"screenshot", Kind::Screenshot, true, 0, 0, "screenshot FILE"},
    {"quit", Kind::Quit, false, 0, 0, "quit"},
};

// Empty on success, else what was wrong with the line.
std::string ParseStep(const std::vector<std::string>& words, UiScriptStep& step) {
  const Grammar* g = nullptr;
  for (const Grammar& candidate : kGrammar) {
    // There is a first word here, because ParseUiScript skips lines without words.
    if (words[0] == candidate.word) g = &candidate;
  }
  if (g == nullptr) {
    return "unknown action \"" + words[0] +
           "\" (click, hold, drag, scroll, wait, expect, expect-gone, back, screenshot, quit)";
  }
  // Counts include the action word. For hold, first is 2 and least is 3, so exactly three words
  // fit; for expect, least is 2 and one more is optional, so two or three do.
  const size_t first = g->named ? 2 : 1;
  const size_t least = first + static_cast<size_t>(g->numbers);
  if (words.size() < least || words.size() > least + static_cast<size_t>(g->optional)) {
    return "expected " + std::string(g->usage);
  }
  step.kind = g->kind;
  if (g->named) {
    if (words[1].empty()) return "an empty name; expected " + std::string(g->usage);
    step.name = words[1];
  }
  // Set before the numbers are read, so that a number given with expect or expect-gone replaces
  // the 30 seconds.
  step.seconds = g->kind == Kind::Expect || g->kind == Kind::ExpectGone ? kDefaultWaitSeconds : 0.0;
  const bool signedNumbers = g->kind == Kind::Drag || g->kind == Kind::Scroll;
  std::vector<double> values;
  for (size_t i = first; i < words.size(); ++i) {
    const std::optional<double> v = Number(words[i], !signedNumbers);
    if (!v) return "\"" + words[i] + "\" is not " + (signedNumbers ? "a number" : "a number of seconds from 0");
    values.push_back(*v);
  }
  if (g->kind == Kind::Drag) {
    step.amount = {static_cast<float>(values[0]), static_cast<float>(values[1])};
  } else if (g->kind == Kind::Scroll) {
    step.amount = {0.0f, static_cast<float>(values[0])};
  } else if (!values.empty()) {
    step.seconds = values[0];
  }
  return {};
}

// Frames of about `seconds` at the frame rate the game runs at now.
int FramesFor(double seconds) {
  // The floor of 1/240 second keeps a zero frame time from dividing by zero. At 60 frames a
  // second, 0.5 seconds gives 30 frames; a hold of 0 seconds still lasts one frame.
  const double frame = std::max(static_cast<double>(engine::Time::unscaledDeltaTime()), 1.0 / 240.0);
  return std::max(1, static_cast<int>(std::lround(seconds / frame)));
}

// Plays the steps one after another, one look a frame.
class Runner {
 public:
  explicit Runner(UiScript script) : script_(std::move(script)) {
    // The hook captures this object's address, so a Runner must stay in place while it lives;
    // InstallUiScript keeps it on the heap.
    hook_ = engine::Engine::AddHook(engine::EngineHook::Input, [this] { Tick(); });
  }
  ~Runner() {
    if (hook_ >= 0) engine::Engine::RemoveHook(hook_);
  }

 private:
  // Several steps can finish in one frame: the loop returns at the first step that is not over. A
  // step's clock starts when it is first looked at, and runs on unscaled time.
  void Tick() {
    if (finished_) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    while (index_ < script_.steps.size()) {
      const UiScriptStep& step = script_.steps[index_];
      if (!started_) {
        started_ = true;
        startedAt_ = now;
        gestureGiven_ = false;
      }
      if (!Done(step, now - startedAt_)) return;
      // A failed step counts as over too, so this check keeps "done" from being printed for it. A
      // quit step ends here as well.
      if (finished_) return;
      std::cout << "[ui-script] " << Where(step) << "done" << std::endl;
      ++index_;
      started_ = false;
    }
    Finish(0);
  }

  // Whether the step is over; a step that fails finishes the script.
  bool Done(const UiScriptStep& step, double elapsed) {
    switch (step.kind) {
      case Kind::Click:
      case Kind::Hold:
      case Kind::Drag:
      case Kind::Scroll:
        return Gesture(step, elapsed);
      case Kind::Wait:
        return elapsed >= step.seconds;
      case Kind::Expect:
      case Kind::ExpectGone: {
        const bool shown = engine::UITestDriver::Find(step.name) != nullptr;
        // The look comes before the time limit, so an expectation of 0 seconds still gets one
        // look.
        if (shown == (step.kind == Kind::Expect)) return true;
        if (elapsed < step.seconds) return false;
        return Fail(step, step.kind == Kind::Expect ? "not shown" : "still shown");
      }
      case Kind::Back:
        engine::PopupStack::Back();
        return true;
      case Kind::Screenshot:
        return Screenshot(step);
      case Kind::Quit:
        Finish(0);
        return true;
    }
    return true;
  }

  // Works in two phases. Until the element is there and pressable, the step waits; then the
  // gesture goes to the driver once, and later frames wait for the driver to finish it. An element
  // for which no Selectable is found may be used at once.
  bool Gesture(const UiScriptStep& step, double elapsed) {
    if (gestureGiven_) return !driver_.Busy();
    engine::GameObject* element = engine::UITestDriver::Find(step.name);
    const engine::Selectable* selectable = element ? element->GetComponentInParent<engine::Selectable>() : nullptr;
    if (element == nullptr || (selectable && !selectable->IsInteractable())) {
      if (elapsed < kDefaultWaitSeconds) return false;
      return Fail(step, element ? "never became pressable" : "not shown");
    }
    switch (step.kind) {
      case Kind::Click:
        driver_.Click(step.name);
        break;
      case Kind::Hold:
        driver_.Hold(step.name, FramesFor(step.seconds));
        break;
      case Kind::Drag:
        driver_.Drag(step.name, step.amount);
        break;
      // This is Scroll, as Done passes no other kind on to here.
      default:
        driver_.Scroll(step.name, step.amount);
        break;
    }
    gestureGiven_ = true;
    return false;
  }

  bool Screenshot(const UiScriptStep& step) {
    if (!shot_) {
      // The first look orders the next frame, and later looks wait until it is written or has
      // failed. quitWhenWritten is turned off so the script can go on afterwards.
      shot_ = std::make_unique<engine::SdlScreenshot>(step.name, engine::Time::frameCount() + 1, std::nullopt);
      shot_->quitWhenWritten = false;
      if (std::string err = shot_->Start(); !err.empty()) return Fail(step, err);
      return false;
    }
    if (!shot_->written() && shot_->error().empty()) return false;
    const std::string error = shot_->error();
    shot_.reset();
    return error.empty() ? true : Fail(step, error);
  }

  std::string Where(const UiScriptStep& step) const { return script_.file + ":" + std::to_string(step.line) + ": "; }

  // Returns true, meaning the step is over, so that callers can pass the result straight on.
  // Success or failure shows in the exit code.
  bool Fail(const UiScriptStep& step, const std::string& what) {
    std::cerr << "game: " << Where(step) << (step.name.empty() ? "" : step.name + ": ") << what << "\n";
    Finish(1);
    return true;
  }

  void Finish(int code) {
    if (finished_) return;
    finished_ = true;
    engine::Application::Quit(code);
  }

  UiScript script_;
  engine::UITestDriver driver_;
  std::unique_ptr<engine::SdlScreenshot> shot_;
  size_t index_ = 0;
  bool started_ = false;
  bool gestureGiven_ = false;
  bool finished_ = false;
  double startedAt_ = 0.0;
  int hook_ = -1;
};

std::unique_ptr<Runner>& Current() {
  static std::unique_ptr<Runner> runner;
  // Connected once, at the first call. An engine reset drops the runner, so a script has to be
  // installed after the reset that starts a run.
  static const int resetListener = engine::Engine::onReset().Connect([] { runner.reset(); });
  (void)resetListener;
  return runner;
}

}  // namespace

// After an error, out still holds the steps before the bad line, so use it only when the answer is
// empty.
std::string ParseUiScript(const std::string& file, const std::string& text, UiScript& out) {
  out.file = file;
  out.steps.clear();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words;
    const auto at = [&](const std::string& what) {
      return "game: " + file + ":" + std::to_string(number) + ": " + what;
    };
    if (!SplitWords(line, words)) return at("a quote is not closed");
    if (words.empty() || words[0].rfind('#', 0) == 0) continue;
    UiScriptStep step;
    step.line = number;
    if (std::string why = ParseStep(words, step); !why.empty()) return at(why);
    out.steps.push_back(std::move(step));
  }
  return {};
}

std::string ReadUiScript(const std::string& path, UiScript& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "game: --ui-script: cannot read " + path;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseUiScript(path, text.str(), out);
}

// An earlier runner is replaced, and its destructor takes its hook out.
void InstallUiScript(UiScript script) { Current() = std::make_unique<Runner>(std::move(script)); }

}  // namespace flipride
