#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Writing files so that a process killed at any moment leaves either the old
// state or the new one on disk, never a half of it. Every file made here is
// readable and writable by its owner only.
class DurableFile {
 public:
  enum class CreateResult { Created, Exists, Failed };

  // Writes `path` whole (created or truncated) and flushes it to disk. On
  // failure `error` says what went wrong, naming the file.
  static bool Write(const std::filesystem::path& path, const std::string& data, std::string& error);
  // Replaces `path` with `data` so that a failure or a kill at any moment
  // leaves the old file whole: the data goes into TemporaryName(path), is
  // flushed, renamed over `path`, and the folder is flushed. On failure the
  // temporary is removed and `error` says what went wrong.
  static bool Replace(const std::filesystem::path& path, const std::string& data, std::string& error);
  // Flushes a folder's entries (renames, links) to disk.
  static bool FlushFolder(const std::filesystem::path& folder);
  // Makes `to` a copy of `from`, replacing it in one step: the copy is made
  // under `to` + ".tmp" (a hard link where the file system has them) and then
  // renamed over `to`, so an older `to` stays until the new one is complete.
  static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
  // Makes `path` with `data` unless it exists. The content is written and
  // flushed before the name appears, so a kill leaves no file or the whole
  // one; where an unnamed file cannot be made, the temporary is
  // TemporaryName(path), which RemoveStaleTemporaries clears later.
  static CreateResult CreateOnce(const std::filesystem::path& path, const std::string& data, std::string& error);
  // path + ".tmp" + this process's id.
  static std::filesystem::path TemporaryName(const std::filesystem::path& path);
  // Removes the files path + ".tmp*" beside `path` except those of another
  // running process (which may be writing one now); answers how many went.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);

  // For tests: from now on the writes of this process take `bytes` bytes
  // more and then fail as on a full disk (ENOSPC); nullopt lifts the limit.
  static void LimitWrites(std::optional<std::size_t> bytes);
};

}  // namespace engine
