#pragma once

#include <string>
#include <vector>

namespace flipride {

// The developer tools of a `game --dev-tools` start (never of a normal one):
// every "MainGame" scene gets a chunk recorder whose recordings are kept in
// the data folder's ChunkRecordings.json.
void InstallDevTools(const std::string& dataDir);

// `game chunks [FILE]`: per-chunk timings of the recordings (default: the
// data folder's ChunkRecordings.json), hardest chunks first. Exit code 0, 1
// when the file cannot be read.
int RunChunksCommand(const std::vector<std::string>& args, const std::string& dataDir);

// `game api-test [N]`: the timed API loops with N iterations (default
// 100000), one line per block. Exit code 2 for a bad count.
int RunApiTestCommand(const std::vector<std::string>& args);

}  // namespace flipride
