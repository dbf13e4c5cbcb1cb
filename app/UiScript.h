#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace flipride {

// `game --ui-script FILE`: the screens worked from a file, one action a
// line, through the UI test driver (elements by object name, shown text or
// term; no pixel coordinates). Blank lines and lines starting with # are
// skipped; a name with spaces is written in double quotes.
//   click NAME              tap it once it is shown and can be pressed
//   hold NAME SECONDS       press it that long
//   drag NAME DX DY         drag it by DX, DY times its own size (y up)
//   scroll NAME NOTCHES     turn the wheel over it (positive: up)
//   wait SECONDS            let game time pass
//   expect NAME [SECONDS]   it is shown, or shows within SECONDS (30)
//   expect-gone NAME [SECONDS]  it is not shown, or goes within SECONDS (30)
//   back                    back (Escape): closes the top pop-up
//   screenshot FILE         draw the next frame into FILE as a PNG
//   quit                    end the game here (the script's end does too)
struct UiScriptStep {
  enum class Kind { Click, Hold, Drag, Scroll, Wait, Expect, ExpectGone, Back, Screenshot, Quit };
  int line = 0;
  Kind kind = Kind::Wait;
  std::string name;  // the element, or the screenshot's file
  double seconds = 0.0;
  engine::Vector2 amount;
};

struct UiScript {
  std::string file;
  std::vector<UiScriptStep> steps;
};

// Reads and checks the whole file; empty on success, else one line naming
// the file, the line and what was wrong.
std::string ReadUiScript(const std::string& path, UiScript& out);
std::string ParseUiScript(const std::string& file, const std::string& text, UiScript& out);

// Plays the script from the next frame on: each step's line is printed as
// it is done; an expectation that fails ends the game with exit code 1 and
// one line naming the step; the script's end ends the game with code 0.
void InstallUiScript(UiScript script);

}  // namespace flipride
