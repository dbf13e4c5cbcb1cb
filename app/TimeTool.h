#pragma once

#include <string>
#include <vector>

namespace flipride {

// `game time [--server HOST[:PORT]] [--timeout SECONDS]`: asks the time server
// once through the game's SNTP client and prints the UTC time and its offset
// to the device clock. Exit code 0 on an answer, 1 when none came, 2 for a bad
// command line.
int RunTimeCommand(const std::vector<std::string>& args);

}  // namespace flipride
