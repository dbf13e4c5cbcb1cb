#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace flipride {

// `game save dump` and `game save check`: read the current save of a data
// folder through every layer without changing anything.
//   dump   prints each entry; handler records show their version and the
//          decoded state XML.
//   check  exit code 0 when the save decodes, 1 when it does not, 2 when
//          there is none.
// args are the words after "save" (an optional "--data-dir DIR" among them
// overrides dataDir). Usage errors exit with 2.
int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir);
int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                   std::ostream& err);

}  // namespace flipride
