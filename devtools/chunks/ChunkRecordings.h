#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/chunks/ChunkRecording.h"
#include "engine/asset/Asset.h"

namespace ZK {

// The recordings of one chunk, oldest first.
class ChunkRecordingSet {
 public:
  std::string chunkID;
  std::vector<ChunkRecording> recordings;

  int Count() const { return static_cast<int>(recordings.size()); }
  void Add(ChunkRecording recording) { recordings.push_back(std::move(recording)); }
  void Insert(int index, ChunkRecording recording);
  void RemoveAt(int index);
  void Clear() { recordings.clear(); }
  // Null for an index below 0 or not below the count.
  ChunkRecording* At(int index);
  auto begin() { return recordings.begin(); }
  auto end() { return recordings.end(); }
};

// Chunk id -> its set. Stored as the list of sets (`recordingSets`): the list
// is rebuilt from the map before storing, and the map from the list after
// reading, a later set with the same id replacing an earlier one.
class ChunkRecordingsDictionary {
 public:
  ChunkRecordingSet& operator[](const std::string& chunkID);
  bool ContainsKey(const std::string& chunkID) const { return sets_.count(chunkID) != 0; }
  bool Remove(const std::string& chunkID) { return sets_.erase(chunkID) != 0; }
  ChunkRecordingSet* TryGetValue(const std::string& chunkID);
  const ChunkRecordingSet* TryGetValue(const std::string& chunkID) const;
  int Count() const { return static_cast<int>(sets_.size()); }
  void Clear() { sets_.clear(); }
  std::vector<std::string> Keys() const;
  const std::map<std::string, ChunkRecordingSet>& sets() const { return sets_; }

  void OnBeforeStore();
  void OnAfterRead();

  std::vector<ChunkRecordingSet> recordingSets;

 private:
  std::map<std::string, ChunkRecordingSet> sets_;
};

// Every chunk recording of the recorder, kept at most a few per chunk, and
// stored as a JSON file (the developer's recordings file in the data folder).
class ChunkRecordings : public engine::Asset {
 public:
  static constexpr const char* DefaultFileName = "ChunkRecordings.json";

  // Appends to the set of the recording's chunk (its short id). Throws
  // std::out_of_range "No Chunk specified inside recording" without a chunk.
  void Add(ChunkRecording recording);
  void RemoveFirstWhileAbove(const flipride::TrovikChunk* chunk, int maxRecordingsPerChunk);
  ChunkRecordingSet* TryGetRecordings(const flipride::TrovikChunk* chunk);
  void RemoveRecords(const flipride::TrovikChunk* chunk);
  void MarkAssetDirty() {}

  // The file's text; false (and `error` set) when it cannot be read. An
  // absent file reads as no recordings.
  bool LoadFromFile(const std::string& path, std::string* error);
  // Written whole to a temporary file and renamed over the old one.
  bool SaveToFile(const std::string& path, std::string* error);

  ChunkRecordingsDictionary recordings;
};

}  // namespace ZK
