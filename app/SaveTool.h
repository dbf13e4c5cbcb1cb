#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace flipride {

// `game save dump` and `game save check`: read the current save of a data
// folder as the game's store reads it (its configured layers, the game's keys
// from the environment or the folder's key file) without changing anything.
//   dump   prints each entry; a handler record is a block of its key and
//          version, its state's XML and a blank line.
//   check  exit code 0 when the save decodes, 1 when it does not (one line
//          naming the layer that failed), 2 when there is none.
// args are the words after "save" (an optional "--data-dir DIR" among them
// overrides dataDir). Usage errors exit with 2.
int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir);
int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                   std::ostream& err);

}  // namespace flipride
