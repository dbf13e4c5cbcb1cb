/*
 * Turns the command line into a GameOptions value, or into one error line. ParseGameOptions walks
 * the arguments once, checks each value as it is read and stops at the first error; rules that
 * span several options are checked after the loop, so the order of the options does not matter.
 * Names of levels, events and tracks are not looked up here, since that needs the assets.
 */
#include "app/GameOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "app/CardEquip.h"
#include "app/EventRun.h"
#include "app/LootboxSteps.h"
#include "app/ScriptedClock.h"

namespace flipride {

namespace {

// Reads a whole decimal number from 0 up. The text must be used up to its end, so "12x" fails, and
// out is written only on success.
bool ParseCount(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
  // good number.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < 0) return false;
  out = v;
  return true;
}

bool ParseSeconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan" as numbers, hence the isfinite test. Fractions such as "2.5"
  // are accepted, and a value too large for a double fails through errno.
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// "WORLD-INDEX": two whole numbers from 1.
bool IsLevelName(const std::string& text) {
  // Splits at the first dash. "1-2" gives world 1 and index 2; "1-2-3" fails because "2-3" is not
  // a whole number, "-1-2" because the world part is empty, and "0-1" because counting starts at
  // 1.
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  long long world = 0;
  long long index = 0;
  return ParseCount(text.substr(0, dash), world) && ParseCount(text.substr(dash + 1), index) && world >= 1 &&
         index >= 1;
}

// The direct starts exclude each other and a track ride; empty when the
// options agree.
std::string CheckRunChoice(const GameOptions& o) {
  // Each pair of conflicting options is named in one of these messages; the first that applies is
  // returned.
  if (!o.level.empty() && o.bonus) return "game: --level and --bonus cannot be combined";
  if (!o.event.empty() && (!o.level.empty() || o.bonus)) {
    return "game: --event cannot be combined with --level or --bonus";
  }
  if (!o.track.empty() && (!o.level.empty() || o.bonus || !o.event.empty() || o.world)) {
    return "game: --track rides a track on its own; it cannot be combined with --level, --bonus, --event or --world";
  }
  return {};
}

}  // namespace

std::string GameUsage() {
  // Kept by hand next to the parser below: an option added, renamed or removed there has to be
  // changed here as well.
  return "usage: game [options]\n"
         "       game save dump|check [--data-dir DIR]\n"
         "       game time [--server HOST[:PORT]]\n"
         "       game chunks [FILE] [--data-dir DIR]   per-chunk timings of recorded rides\n"
         "       game api-test [N]                     timed engine and language loops\n"
         "options:\n"
         "  --headless        run with the null renderer on a virtual clock\n"
         "  --frames N        stop after N frames\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --data-dir DIR    keep saves and preferences in DIR\n"
         "  --assets DIR      read configuration assets from DIR\n"
         "  --autoplay        play runs without a person (menu play button and bike)\n"
         "  --dev-tools       developer tools: record every chunk ride (see game chunks)\n"
         "  --show-fps        show the frame rate in the top left corner\n"
         "  --track NAME      ride the track assets/tracks/NAME.json on its own\n"
         "  --world N         play in world N (from 0: 0, 1, 2), unlocking it in the save\n"
         "  --level W-I       the first run is level I of world W (both from 1, e.g. 1-1)\n"
         "  --bonus           the first run is a bonus ride\n"
         "  --event ID        the first run is a run of the game event ID (events unlocked,\n"
         "                    its window opened from now when the plan has none open)\n"
         "  --screenshot FILE draw the last frame (--frames/--seconds) with the software\n"
         "                    renderer, also headless, and write it to FILE as a PNG\n"
         "  --ui-script FILE  work the screens from FILE, one action a line, by element name,\n"
         "                    shown text or term (click NAME, hold NAME S, drag NAME DX DY,\n"
         "                    scroll NAME N, wait S, expect NAME [S], expect-gone NAME [S],\n"
         "                    back, screenshot FILE, quit); with --autoplay the bike rides\n"
         "                    itself; a failed expect exits 1, a bad line exits 2\n"
         "  --record-audio FILE  with --headless: write the game's sound, mixed on the virtual\n"
         "                    clock, to FILE (raw signed 16-bit stereo, 44.1 kHz)\n"
         "  --equip CARD      give and equip a cosmetic card (a CardID such as VCL_3_Razor or\n"
         "                    VFX_Trail_Laser) once the game has started; may be repeated\n"
         "  --lootbox STEP    a lootbox step once the game has started: grant=BOX (queue the\n"
         "                    box), open (open it and save), claim; may be repeated\n"
         "  --opened-by-notification ID\n"
         "                    start as if the local notification ID had been tapped\n"
         "  --clock TIME      the device clock starts at TIME (a local YYYY-MM-DDTHH:MM, or with\n"
         "                    its zone, e.g. 2027-03-01T10:30:00Z) and runs with game time\n"
         "  --help            show this text\n";
}

ParseResult ParseGameOptions(const std::vector<std::string>& args) {
  // When error is set, the options hold only what was read up to that point, so a caller must look
  // at error first.
  ParseResult r;
  GameOptions& o = r.options;
  size_t i = 0;
  // Takes the argument after the option as its value, whatever it starts with, and moves i onto it
  // so that the loop does not read it again as an option. It fails when the option is the last
  // argument.
  auto value = [&](const std::string& name, std::string& out) {
    if (i + 1 >= args.size()) {
      r.error = "game: option " + name + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    // The first such word becomes the command, even after options: "--headless save dump" sets
    // headless, the command save and the single argument dump. Once a command is set, a second
    // such word falls through to its arguments.
    if (o.command.empty() && (a == "save" || a == "time" || a == "chunks" || a == "api-test")) {
      o.command = a;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so an unknown option later in the line is still an error.
      o.help = true;
    } else if (a == "--data-dir") {
      // This branch and the one for help stand before the sub-command branch, so both options work
      // after a command too: "save dump --data-dir D" sets dataDir and leaves only dump in
      // commandArgs.
      if (!value(a, o.dataDir)) return r;
    } else if (!o.command.empty()) {
      // Sub-commands read the rest themselves.
      o.commandArgs.push_back(a);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dev-tools") {
      o.devTools = true;
    } else if (a == "--show-fps") {
      o.showFps = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--track") {
      if (!value(a, o.track)) return r;
    } else if (a == "--level") {
      if (!value(a, o.level)) return r;
      // Checks the form only; CheckDirectRun tells later whether such a level exists.
      if (!IsLevelName(o.level)) {
        r.error = "game: --level needs WORLD-INDEX, both whole numbers from 1 (e.g. 1-1), not \"" + o.level + "\"";
        return r;
      }
    } else if (a == "--world") {
      if (!value(a, v)) return r;
      long long world = 0;
      // World 0 is valid. The upper bound also keeps the cast to int below in range.
      if (!ParseCount(v, world) || world > 1000) {
        r.error = "game: --world needs a world number from 0 (e.g. 1), not \"" + v + "\"";
        return r;
      }
      o.world = static_cast<int>(world);
    } else if (a == "--bonus") {
      o.bonus = true;
    } else if (a == "--event") {
      if (!value(a, o.event)) return r;
      // An empty argument has to be refused here, because an empty event means "no event
      // requested" everywhere else.
      if (o.event.empty()) {
        r.error = "game: --event needs the id of a game event";
        return r;
      }
    } else if (a == "--frames") {
      if (!value(a, v)) return r;
      long long n = 0;
      // 0 is accepted as a count.
      if (!ParseCount(v, n)) {
        r.error = "game: --frames needs a whole number of frames, not \"" + v + "\"";
        return r;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      if (!value(a, v)) return r;
      double s = 0;
      if (!ParseSeconds(v, s)) {
        r.error = "game: --seconds needs a number of seconds, not \"" + v + "\"";
        return r;
      }
      o.seconds = s;
    } else if (a == "--screenshot") {
      if (!value(a, o.screenshot)) return r;
    } else if (a == "--ui-script") {
      if (!value(a, o.uiScript)) return r;
    } else if (a == "--record-audio") {
      if (!value(a, o.recordAudio)) return r;
    } else if (a == "--opened-by-notification") {
      if (!value(a, v)) return r;
      long long id = 0;
      // 2147483647 is the largest value of a 32-bit int, so the cast below cannot change the id.
      if (!ParseCount(v, id) || id > 2147483647LL) {
        r.error = "game: --opened-by-notification needs a notification id, not \"" + v + "\"";
        return r;
      }
      o.openedByNotification = static_cast<int>(id);
    } else if (a == "--clock") {
      if (!value(a, v)) return r;
      ZK::DateTime start;
      // Parsed into a local, so o.clock is set only by a valid time.
      if (!ParseClockOption(v, start)) {
        r.error =
            "game: --clock needs a local time as YYYY-MM-DDTHH:MM or a date and time with its zone such as "
            "2027-03-01T10:30:00Z, not \"" +
            v + "\"";
        return r;
      }
      o.clock = start;
    } else if (a == "--assets") {
      if (!value(a, o.assetsDir)) return r;
    } else if (a == "--equip") {
      if (!value(a, v)) return r;
      // The check returns the reason for a refusal, and an empty string means the name is fine.
      // Accepted cards are appended, so repeated options keep their order on the command line.
      if (std::string why = CardEquip::CheckCardName(v); !why.empty()) {
        r.error = "game: --equip: " + why;
        return r;
      }
      o.equip.push_back(v);
    } else if (a == "--lootbox") {
      if (!value(a, v)) return r;
      // Steps are checked while parsing, so a bad one stops the start before any step has been
      // carried out. Their order is kept, which matters because a box is queued before it is
      // opened.
      if (std::string why = LootboxSteps::CheckStep(v); !why.empty()) {
        r.error = "game: --lootbox: " + why;
        return r;
      }
      o.lootbox.push_back(v);
    } else {
      r.error = "game: unknown option \"" + a + "\" (see game --help)";
      return r;
    }
  }
  r.error = CheckRunChoice(o);
  // Tested only when the run choice raised no error, so that the earlier message is not
  // overwritten.
  if (r.error.empty() && !o.recordAudio.empty() && !o.headless) r.error = "game: --record-audio needs --headless";
  return r;
}

}  // namespace flipride
