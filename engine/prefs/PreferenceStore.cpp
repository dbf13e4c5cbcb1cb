/*
 * Loads typed preferences from a JSON file into memory, falls back to a backup when that file is
 * missing or bad, and saves through a temporary file and a rename. Getters and setters touch
 * memory only; Save brings the changes to disk. Three flags steer it: mainFileGood_ lets the main
 * file become the next backup, while mainUnreadable_ and backupUnreadable_ ask for a copy aside
 * before that file is replaced. The helpers below Save take no lock of their own and run with
 * mutex_ held.
 */
#include "engine/prefs/PreferenceStore.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/LogLine.h"
#include "engine/prefs/DurableFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using ReadResult = PreferenceStore::FileState;

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Reads and checks a whole preference file. Entries of a form this store does
// not write are left out and named in `skipped`.
template <class Map>
ReadResult ReadPrefsFile(const fs::path& path, Map& out, std::string& error, std::vector<std::string>& skipped) {
  // `out` is assigned in the last step only, so Missing and Bad leave the caller's map as it was.
  // Skipped entries do not make the file Bad.
  std::error_code ec;
  if (!fs::exists(path, ec)) return ReadResult::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = Errno("cannot open");
    return ReadResult::Bad;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return ReadResult::Bad;
  }
  std::string text = buf.str();
  if (text.empty()) {
    error = "the file is empty";
    return ReadResult::Bad;
  }
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    error = e.what();
    return ReadResult::Bad;
  }
  if (!doc.is_object()) {
    error = "the top level is not an object";
    return ReadResult::Bad;
  }

  Map values;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const Json& entry = it.value();
    bool ok = false;
    // An entry is an object with exactly one field, whose name gives the type, as in "volume":
    // {"float": 0.5}. A bare value or a second field leaves ok false.
    if (entry.is_object() && entry.size() == 1) {
      auto field = entry.begin();
      const Json& v = field.value();
      if (field.key() == "string" && v.is_string()) {
        values[it.key()] = v.get<std::string>();
        ok = true;
      } else if (field.key() == "int" && (v.is_number_integer() || v.is_number_unsigned())) {
        // The parser holds non-negative integers as unsigned and negative ones as signed, so each
        // kind has its own range check: 2147483647 is kept, 2147483648 is skipped rather than
        // wrapped.
        if (v.is_number_unsigned()) {
          auto u = v.get<std::uint64_t>();
          if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            values[it.key()] = static_cast<std::int32_t>(u);
            ok = true;
          }
        } else {
          auto n = v.get<std::int64_t>();
          if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
            values[it.key()] = static_cast<std::int32_t>(n);
            ok = true;
          }
        }
      } else if (field.key() == "float") {
        if (v.is_number()) {
          double d = v.get<double>();
          // Texts just above FLT_MAX still name it (its shortest form
          // "3.4028235e+38" is one); beyond the rounding limit the value is
          // not a float, and converting it would be undefined.
          constexpr double kRoundsToMax = 0x1.ffffffp127;
          // The limit lies halfway between FLT_MAX and 2^128: 3.4028235e38, slightly above
          // FLT_MAX, passes and is clamped to it, while 1e39 is skipped.
          if (std::isfinite(d) && std::fabs(d) < kRoundsToMax) {
            constexpr double kMax = FLT_MAX;
            double clamped = std::fmin(std::fmax(d, -kMax), kMax);
            values[it.key()] = static_cast<float>(clamped);
            ok = true;
          }
        } else if (v.is_string()) {
          // JSON has no numbers for these, so FloatText writes them as strings; the spelling must
          // match on both sides.
          const std::string& s = v.get_ref<const std::string&>();
          constexpr float inf = std::numeric_limits<float>::infinity();
          float f = 0.0f;
          if (s == "NaN") f = std::numeric_limits<float>::quiet_NaN(), ok = true;
          if (s == "Infinity") f = inf, ok = true;
          if (s == "-Infinity") f = -inf, ok = true;
          if (ok) values[it.key()] = f;
        }
      }
    }
    if (!ok) skipped.push_back(it.key());
  }
  out = std::move(values);
  return ReadResult::Ok;
}

std::string FloatText(float f) {
  if (std::isnan(f)) return "\"NaN\"";
  if (std::isinf(f)) return f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buf[64];
  // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f becomes
  // "0.1", and 1.0f becomes "1", then "1.0" below.
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  std::string s(buf, res.ptr);
  // Keep the value recognisably a float (and -0 negative) when read back.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

// The name an unreadable file is kept under: "<file>.unreadable-<UTC time>",
// with "-2", "-3", ... when that name is taken.
fs::path AsideName(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path.string() + ".unreadable-" + stamp;
  std::error_code ec;
  std::string name = base;
  for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

// Skipped keys are not reported here, so an Ok result may hold fewer values than the file has
// entries.
PreferenceStore::FileContent PreferenceStore::ReadFile(const std::string& path) {
  FileContent content;
  std::vector<std::string> skipped;
  content.state = ReadPrefsFile(path, content.values, content.error, skipped);
  return content;
}

std::string PreferenceStore::FileContent::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values.find(key);
  const auto* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

std::int32_t PreferenceStore::FileContent::GetInt(const std::string& key, std::int32_t defaultValue) const {
  auto it = values.find(key);
  const auto* v = it == values.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  return v ? *v : defaultValue;
}

PreferenceStore::PreferenceStore(std::string folder) : folder_(std::move(folder)) { Load(); }

std::string PreferenceStore::filePath() const { return (fs::path(folder_) / kFileName).string(); }

std::string PreferenceStore::backupPath() const { return (fs::path(folder_) / kBackupName).string(); }

// Sends a file down the same path as one that did not parse: a save copies it aside before
// replacing it. For the main file, clearing mainFileGood_ also makes Save write when nothing is
// dirty.
void PreferenceStore::MarkUnusable(File file) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file == File::Backup) {
    backupUnreadable_ = true;
    return;
  }
  mainUnreadable_ = true;
  mainFileGood_ = false;
}

// Decides by the caller's check which file's values the store goes on with. `check` must not be
// empty, and it runs with mutex_ held, so it must not call this store. It answers with the
// problem's text, or with nothing when the content is good.
void PreferenceStore::ApplyContentCheck(const ContentCheck& check) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Without a main file of good JSON the fall-back at opening has decided.
  if (!mainFileGood_) return;
  const auto problem = check(FileContent{FileState::Ok, {}, values_});
  FileContent backup = ReadFile(backupPath());
  if (!problem) {
    // Only a backup that parses and is not yet flagged is checked, so repeated calls do not report
    // it twice.
    if (backup.state != FileState::Ok || backupUnreadable_) return;
    if (const auto backupProblem = check(backup)) {
      backupUnreadable_ = true;
      Debug::LogError("Preference backup " + backupPath() + ": " + *backupProblem +
                      "; it is kept aside before the next save replaces it");
    }
    return;
  }
  mainUnreadable_ = true;
  mainFileGood_ = false;
  if (backup.state == FileState::Ok && !check(backup)) {
    values_ = std::move(backup.values);
    // Although values_ now differs from the main file, the next Save still writes, because
    // mainFileGood_ is false.
    dirty_ = false;
    Debug::LogError("Preference file " + filePath() + ": " + *problem + "; starting from the backup " + backupPath());
    return;
  }
  // With no backup to fall back on, values_ stays as it is.
  if (backup.state != FileState::Missing) backupUnreadable_ = true;
}

// A good main file replaces the backup at the next save, so a backup that
// does not read is named now, while it can still be looked at.
void PreferenceStore::CheckBackup() {
  const FileContent backup = ReadFile(backupPath());
  // A missing backup is normal after the very first save, which had no earlier file to keep.
  if (backup.state != FileState::Bad) return;
  backupUnreadable_ = true;
  Debug::LogError("Cannot read the preference backup " + backupPath() + " (" + backup.error +
                  "); it is kept aside before the next save replaces it");
}

// Fills values_ and the three flags. It runs in the constructor, before another thread can reach
// the store, and so takes no lock. With a good main file the backup is only inspected; otherwise
// the backup is read into values_.
void PreferenceStore::Load() {
  fs::path main = fs::path(folder_) / kFileName;
  fs::path backup = fs::path(folder_) / kBackupName;
  std::string mainError, backupError;
  std::vector<std::string> skipped;

  ReadResult r = ReadPrefsFile(main, values_, mainError, skipped);
  mainFileGood_ = r == ReadResult::Ok;
  mainUnreadable_ = r == ReadResult::Bad;
  backupUnreadable_ = false;
  if (r != ReadResult::Ok) {
    skipped.clear();
    ReadResult b = ReadPrefsFile(backup, values_, backupError, skipped);
    backupUnreadable_ = b == ReadResult::Bad;
    std::string problem = r == ReadResult::Missing
                              ? "Preference file " + main.string() + " is missing"
                              : "Cannot read preference file " + main.string() + " (" + mainError + ")";
    // After this fall-back mainFileGood_ is false, so the next Save writes the main file even
    // without changes and KeepBackup leaves the backup alone.
    if (b == ReadResult::Ok) {
      Debug::LogError(problem + "; using the backup " + backup.string());
    } else if (r == ReadResult::Bad) {
      Debug::LogError(problem + (b == ReadResult::Missing ? "; there is no backup; starting with empty preferences"
                                                          : "; the backup cannot be read either (" + backupError +
                                                                "); starting with empty preferences"));
      values_.clear();
    } else if (b == ReadResult::Bad) {
      Debug::LogError(problem + " and the backup " + backup.string() + " cannot be read (" + backupError +
                      "); starting with empty preferences");
      values_.clear();
    }
    // Missing main and missing backup: a first start, nothing to report.
  } else {
    CheckBackup();
  }
  // These entries are not in values_, so the next save that writes leaves them out of the main
  // file too.
  if (!skipped.empty()) {
    std::string names;
    for (const auto& k : skipped) names += (names.empty() ? "\"" : ", \"") + k + "\"";
    Debug::LogError("Preference file: ignored " + std::to_string(skipped.size()) +
                    " entries of an unknown form: " + names);
  }
  dirty_ = false;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A value of another type counts as absent: after SetInt("x", 1), GetString("x", "a") returns
  // "a".
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = value;
  // Nothing is compared: storing an equal value also makes the next Save write.
  dirty_ = true;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = value;
  dirty_ = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[key] = value;
  dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Tested before clear(), after which it could not be told whether anything was removed.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool PreferenceStore::dirty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return dirty_;
}

// The hook runs inside Save with mutex_ held, so it must not call the store. Returning false ends
// the save at that stage without removing the temporary, as if the process had stopped there.
void PreferenceStore::SetSaveHookForTests(SaveHook hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  hook_ = std::move(hook);
}

bool PreferenceStore::Save() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Nothing new, and the file on disk already says it: rewriting would only
  // push the older backup out.
  if (!dirty_ && mainFileGood_) return true;
  // dirty_ survives a failure, so the next Save tries again.
  if (!WriteFile()) return false;
  dirty_ = false;
  return true;
}

// Builds the text directly, which lets floats go through FloatText. Each entry goes on its own
// line, indented by two spaces; an empty map gives "{}" and a newline.
std::string PreferenceStore::Serialize() const {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : values_) {
    std::string keyText;
    try {
      // dump() throws on invalid UTF-8. Replacing the bad bytes keeps one such key from failing
      // the whole save, but the key reads back changed.
      keyText = Json(key).dump();
    } catch (const Json::exception&) {
      keyText = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
      Debug::LogWarning("Preference key " + keyText + " is not valid UTF-8; saved with replacements");
    }
    text += first ? "\n  " : ",\n  ";
    first = false;
    text += keyText;
    text += ": ";
    if (const auto* s = std::get_if<std::string>(&value)) {
      std::string valueText;
      try {
        valueText = Json(*s).dump();
      } catch (const Json::exception&) {
        valueText = Json(*s).dump(-1, ' ', false, Json::error_handler_t::replace);
        Debug::LogWarning("Preference " + keyText + " is not valid UTF-8; saved with replacements");
      }
      text += "{\"string\": " + valueText + "}";
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
      text += "{\"int\": " + std::to_string(*i) + "}";
    } else {
      text += "{\"float\": " + FloatText(std::get<float>(value)) + "}";
    }
  }
  text += first ? "}\n" : "\n}\n";
  return text;
}

// Counts each call but logs only when `kind` differs from the last one, so repeated saves on a
// full disk log once. If five saves fail alike and a sixth differently, the sixth line ends with
// "(6 failed saves so far)".
void PreferenceStore::ReportSaveFailure(const std::string& kind, const std::string& line) {
  ++failedSaves_;
  if (kind == failureKind_) return;
  failureKind_ = kind;
  const std::string count = failedSaves_ > 1 ? " (" + std::to_string(failedSaves_) + " failed saves so far)" : "";
  LogLine(LogType::Error, line + count);
}

void PreferenceStore::ReportSaveRecovered() {
  if (failedSaves_ == 0) return;
  LogLine(LogType::Warning, "Preferences saved to " + filePath() + " again after " +
                                       std::to_string(failedSaves_) + " failed saves");
  failedSaves_ = 0;
  // Lets the same kind of failure be logged again if it returns later.
  failureKind_.clear();
}

// Copies rather than moves, so the original keeps its name until something is renamed over it.
// False makes the caller give up the save.
bool PreferenceStore::KeepAside(const std::string& path) {
  const fs::path aside = AsideName(path);
  std::string error;
  if (!DurableFile::Copy(path, aside, error)) {
    ReportSaveFailure("aside " + path, "Cannot keep the unreadable preference file " + path + " aside (" + error +
                                           "); it is not replaced");
    return false;
  }
  Debug::LogWarning("Kept the unreadable preference file " + path + " as " + aside.string());
  return true;
}

// Keeps the file being replaced as the backup, but only a good one: after a
// fall-back to the backup, the backup is the last good state and stays.
bool PreferenceStore::KeepBackup() {
  const fs::path main = fs::path(folder_) / kFileName;
  const fs::path backup = fs::path(folder_) / kBackupName;
  std::error_code ec;
  // True means the save may go on. A main file flagged as unreadable also ends here, so it does
  // not become the backup.
  if (!mainFileGood_ || !fs::exists(main, ec)) return true;
  if (backupUnreadable_ && fs::exists(backup, ec)) {
    if (!KeepAside(backup.string())) return false;
  }
  // The bad backup is aside by now, so later saves need not keep it again even if the copy below
  // fails.
  backupUnreadable_ = false;
  std::string error;
  if (!DurableFile::Copy(main, backup, error))
    Debug::LogWarning("Cannot keep the previous preference file as " + backup.string() + ": " + error);
  return true;
}

// The order protects the old state: the new text is flushed to the temporary, the good main file
// is kept as the backup or a bad one copied aside, and only then does the rename replace it.
bool PreferenceStore::WriteFile() {
  const fs::path folder(folder_);
  const fs::path main = folder / kFileName;
  const fs::path temp = folder / kTempName;

  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string error;
  if (!DurableFile::Write(temp, Serialize(), error)) {
    ReportSaveFailure("write " + error, "Cannot save preferences to " + main.string() + ": " + error);
    fs::remove(temp, ec);
    return false;
  }
  if (hook_ && !hook_(SaveStage::TempWritten)) return false;
  if (!KeepBackup()) {
    fs::remove(temp, ec);
    return false;
  }
  if (hook_ && !hook_(SaveStage::BackupKept)) return false;

  if (mainUnreadable_ && fs::exists(main, ec) && !KeepAside(main.string())) {
    fs::remove(temp, ec);
    return false;
  }
  // Cleared before the rename because the copy aside is done; a retry after a failed rename then
  // makes no second one.
  mainUnreadable_ = false;
  // The backup may be a hard link to the main file, so writing into that file in place would
  // change both. The rename gives the main name a new file and leaves the old content to the
  // backup.
  if (::rename(temp.c_str(), main.c_str()) != 0) {
    error = Errno("cannot rename " + temp.string());
    ReportSaveFailure("rename " + error, "Cannot save preferences to " + main.string() + ": " + error);
    fs::remove(temp, ec);
    return false;
  }
  mainFileGood_ = true;
  ReportSaveRecovered();
  if (hook_ && !hook_(SaveStage::Renamed)) return false;

  // The new file is already in place, so a failed flush only warns; at stake is whether the rename
  // survives a power loss.
  if (!DurableFile::FlushFolder(folder))
    Debug::LogWarning("Cannot flush the folder " + folder.string() + " after saving preferences");
  return true;
}

}  // namespace engine
