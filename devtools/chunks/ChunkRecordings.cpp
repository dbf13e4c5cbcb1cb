/*
 * Keeps recordings grouped by chunk id and converts them to and from a JSON file. The map inside
 * ChunkRecordingsDictionary is the working copy; `recordingSets` is the list form used for the
 * file, filled from the map before saving and turned into the map after loading. Changes made only
 * to the list are therefore lost at the next save. The helpers below come in pairs, one writing
 * and one reading each level: step, recording and set.
 */
#include "devtools/chunks/ChunkRecordings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/prefs/DurableFile.h"
#include "gameplay/track/TrovikChunk.h"

namespace ZK {

namespace {

using Json = nlohmann::json;

// A step is a bare array in the order x, y, rotation, which RecordingFromJson reads back by
// position.
Json StepToJson(const ChunkStep& step) { return Json::array({step.X, step.Y, step.Rotation}); }

Json RecordingToJson(const ChunkRecording& r) {
  Json steps = Json::array();
  for (const ChunkStep& step : r.steps) steps.push_back(StepToJson(step));
  return Json{{"timestamp", r.timestamp}, {"framesPerStep", r.framesPerStep}, {"lastStepFrames", r.lastStepFrames},
              {"success", r.success},     {"totalFrames", r.totalFrames},     {"steps", std::move(steps)}};
}

// The chunk and player are not in the file, so a loaded recording has neither set, and its chunk
// is known only through the id of its set. A missing required field throws, which LoadFromFile
// reports as a failed load.
ChunkRecording RecordingFromJson(const Json& j) {
  ChunkRecording r;
  r.timestamp = j.at("timestamp").get<std::uint64_t>();
  r.framesPerStep = j.at("framesPerStep").get<int>();
  r.lastStepFrames = j.at("lastStepFrames").get<int>();
  r.success = j.at("success").get<bool>();
  // Optional: with 0, TotalFrames works the value out from the steps.
  r.totalFrames = j.value("totalFrames", 0);
  for (const Json& step : j.at("steps")) {
    r.steps.emplace_back(step.at(0).get<float>(), step.at(1).get<float>(), step.at(2).get<float>());
  }
  return r;
}

Json SetToJson(const ChunkRecordingSet& set) {
  Json list = Json::array();
  for (const ChunkRecording& r : set.recordings) list.push_back(RecordingToJson(r));
  return Json{{"chunkID", set.chunkID}, {"recordings", std::move(list)}};
}

ChunkRecordingSet SetFromJson(const Json& j) {
  ChunkRecordingSet set;
  set.chunkID = j.at("chunkID").get<std::string>();
  for (const Json& r : j.at("recordings")) set.Add(RecordingFromJson(r));
  return set;
}

}  // namespace

// ---- ChunkRecordingSet ----

void ChunkRecordingSet::Insert(int index, ChunkRecording recording) {
  // The index must lie between 0 and Count(), where Count() appends; unlike At, nothing checks it.
  recordings.insert(recordings.begin() + index, std::move(recording));
}

// The index must name an existing recording.
void ChunkRecordingSet::RemoveAt(int index) { recordings.erase(recordings.begin() + index); }

ChunkRecording* ChunkRecordingSet::At(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &recordings[static_cast<std::size_t>(index)];
}

// ---- ChunkRecordingsDictionary ----

ChunkRecordingSet& ChunkRecordingsDictionary::operator[](const std::string& chunkID) {
  // Creates an empty set for an unknown id. The id is written into the set as well, because the
  // stored list has no keys and OnAfterRead rebuilds the map from each set's own `chunkID`.
  ChunkRecordingSet& set = sets_[chunkID];
  set.chunkID = chunkID;
  return set;
}

// Looks up without creating a set. The pointer stays valid while other ids are added, and until
// this entry is removed or the map is cleared or rebuilt.
ChunkRecordingSet* ChunkRecordingsDictionary::TryGetValue(const std::string& chunkID) {
  auto it = sets_.find(chunkID);
  return it == sets_.end() ? nullptr : &it->second;
}

const ChunkRecordingSet* ChunkRecordingsDictionary::TryGetValue(const std::string& chunkID) const {
  auto it = sets_.find(chunkID);
  return it == sets_.end() ? nullptr : &it->second;
}

std::vector<std::string> ChunkRecordingsDictionary::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [id, set] : sets_) keys.push_back(id);
  return keys;
}

void ChunkRecordingsDictionary::OnBeforeStore() {
  recordingSets.clear();
  // The map iterates in id order, so the stored list is sorted by chunk id.
  for (const auto& [id, set] : sets_) recordingSets.push_back(set);
}

void ChunkRecordingsDictionary::OnAfterRead() {
  sets_.clear();
  for (const ChunkRecordingSet& set : recordingSets) sets_[set.chunkID] = set;
}

// ---- ChunkRecordings ----

void ChunkRecordings::Add(ChunkRecording recording) {
  // Fetched before the recording is moved, since the id is needed to choose the set.
  const flipride::TrovikChunk* chunk = recording.chunk.Get();
  if (chunk == nullptr) throw std::out_of_range("chunk: No Chunk specified inside recording");
  recordings[chunk->ShortID()].Add(std::move(recording));
}

// Drops from the front, where the oldest are: 12 recordings with a limit of 10 lose the first two.
// A limit of 0 or less empties the set but leaves it in the map.
void ChunkRecordings::RemoveFirstWhileAbove(const flipride::TrovikChunk* chunk, int maxRecordingsPerChunk) {
  ChunkRecordingSet* set = TryGetRecordings(chunk);
  if (set == nullptr) return;
  while (set->Count() > maxRecordingsPerChunk && set->Count() > 0) set->RemoveAt(0);
}

ChunkRecordingSet* ChunkRecordings::TryGetRecordings(const flipride::TrovikChunk* chunk) {
  return chunk == nullptr ? nullptr : recordings.TryGetValue(chunk->ShortID());
}

void ChunkRecordings::RemoveRecords(const flipride::TrovikChunk* chunk) {
  if (chunk != nullptr) recordings.Remove(chunk->ShortID());
}

bool ChunkRecordings::LoadFromFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // An absent file also clears what was in memory, so nothing from an earlier load remains.
    recordings.Clear();
    return true;
  }
  try {
    const Json root = Json::parse(in);
    recordings.recordingSets.clear();
    for (const Json& set : root.at("recordingSets")) recordings.recordingSets.push_back(SetFromJson(set));
    // The map is replaced only after the whole file has been converted. If parsing or a field
    // fails before this, the exception leaves the recordings in the map as they were, though the
    // list may be partly filled.
    recordings.OnAfterRead();
    return true;
  } catch (const std::exception& e) {
    if (error != nullptr) *error = path + ": not a chunk recordings file (" + e.what() + ")";
    return false;
  }
}

bool ChunkRecordings::SaveToFile(const std::string& path, std::string* error) {
  // Must come first, because the loop below writes the list and not the map.
  recordings.OnBeforeStore();
  Json sets = Json::array();
  for (const ChunkRecordingSet& set : recordings.recordingSets) sets.push_back(SetToJson(set));
  const std::string text = Json{{"recordingSets", std::move(sets)}}.dump(1);
  std::string failure;
  // The text is complete before the file is touched; a failed replacement is passed on through
  // `error` when the caller gave one.
  if (engine::DurableFile::Replace(path, text, failure)) return true;
  if (error != nullptr) *error = failure;
  return false;
}

}  // namespace ZK
