#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"

namespace flipride {

// Command line of `game`. Sub-commands (`save ...`, `time ...`, `chunks ...`,
// `api-test ...`) keep their
// own arguments in `command`/`commandArgs`.
struct GameOptions {
  bool headless = false;
  bool help = false;
  // Runs play themselves: the menu's play button and the bike.
  bool autoplay = false;
  // Rides the track asset tracks/<track> instead of booting the game.
  std::string track;
  // The first run is this timed level ("WORLD-INDEX", both counted from 1,
  // as the level is named: "1-3") instead of an endless run.
  std::string level;
  // The first run is a bonus ride.
  bool bonus = false;
  // Endless runs are played in this world (counted from 0), unlocked for it.
  std::optional<int> world;
  // The first run is a run of this game event (its id, e.g. LevelEvent_Trail).
  std::string event;
  // Developer tools on (chunk recording, save slots); never in a normal start.
  bool devTools = false;
  // Shows the frame rate in the top left corner (a developer display).
  bool showFps = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  // Draws the last frame (--frames N, --seconds S, else the first) with the
  // software renderer and writes it here as a PNG.
  std::string screenshot;
  // Headless: the game's sound, mixed on the virtual clock, is written here
  // (raw signed 16-bit stereo, 44.1 kHz).
  std::string recordAudio;
  // Cosmetic cards (CardID names) the player is given and equips through
  // the card service once the core is up (developer starts, screenshots).
  std::vector<std::string> equip;
  // Developer steps on the lootboxes (see LootboxSteps), in order.
  std::vector<std::string> lootbox;
  // The id of the notification whose tap started the game.
  std::optional<int> openedByNotification;
  // The device clock starts at this UTC time and runs with the game's
  // unscaled time (scripted local-time features, headless checks).
  std::optional<ZK::DateTime> clock;
  // The screens worked from this file (see UiScript); the menu's own
  // autoplay presses are left to it.
  std::string uiScript;
  std::string dataDir;
  std::string assetsDir;
  std::string command;
  std::vector<std::string> commandArgs;
};

struct ParseResult {
  GameOptions options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();

}  // namespace flipride
