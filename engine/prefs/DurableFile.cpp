#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// The bytes still allowed under LimitWrites; negative without a limit.
std::atomic<long long> writeBudget{-1};

// ::write, short and then failing as a full disk once the budget is spent.
ssize_t WriteSome(int fd, const char* p, std::size_t size) {
  long long budget = writeBudget.load();
  while (budget >= 0) {
    if (budget == 0) {
      errno = ENOSPC;
      return -1;
    }
    const long long take = std::min<long long>(budget, static_cast<long long>(size));
    if (writeBudget.compare_exchange_weak(budget, budget - take)) {
      size = static_cast<std::size_t>(take);
      break;
    }
  }
  return ::write(fd, p, size);
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = WriteSome(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Fills an open, empty file and flushes it to disk.
bool Fill(int fd, const fs::path& path, const std::string& data, std::string& error) {
  // The mode given at creation is narrowed by the umask only; this makes it
  // exactly owner read and write.
  if (::fchmod(fd, 0600) != 0) {
    error = Errno("cannot set the mode of " + path.string());
    return false;
  }
  if (!WriteAll(fd, data)) {
    error = Errno("cannot write " + path.string());
    return false;
  }
  if (::fsync(fd) != 0) {
    error = Errno("cannot flush " + path.string());
    return false;
  }
  return true;
}

bool FillAndClose(int fd, const fs::path& path, const std::string& data, std::string& error) {
  const bool ok = Fill(fd, path, data, error);
  if (::close(fd) != 0 && ok) {
    error = Errno("cannot close " + path.string());
    return false;
  }
  return ok;
}

bool ReadWhole(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  out = buf.str();
  return !in.bad();
}

// The content goes into a file without a name, which gets one only when it
// is complete. Failed with an empty error means this file system cannot do
// it and a named temporary must be used.
DurableFile::CreateResult CreateUnnamed(const fs::path& path, const std::string& data, std::string& error) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return DurableFile::CreateResult::Failed;
  // The name is given through the open descriptor, so it stays open until then.
  if (!Fill(fd, path, data, error)) {
    ::close(fd);
    return DurableFile::CreateResult::Failed;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const bool linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
  const int linkError = errno;
  ::close(fd);
  if (linked) return DurableFile::CreateResult::Created;
  if (linkError == EEXIST) return DurableFile::CreateResult::Exists;
  return DurableFile::CreateResult::Failed;  // no /proc: a named temporary will do
}

DurableFile::CreateResult CreateThroughTemporary(const fs::path& path, const std::string& data, std::string& error) {
  const fs::path temp = DurableFile::TemporaryName(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Errno("cannot create " + temp.string());
    return DurableFile::CreateResult::Failed;
  }
  const bool written = FillAndClose(fd, temp, data, error);
  const bool linked = written && ::link(temp.c_str(), path.c_str()) == 0;
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (linked) return DurableFile::CreateResult::Created;
  if (written && linkError == EEXIST) return DurableFile::CreateResult::Exists;
  if (written) error = "cannot link " + temp.string() + " as " + path.string() + ": " + std::strerror(linkError);
  return DurableFile::CreateResult::Failed;
}

// A temporary belongs to a running process when its suffix is the id of one
// other than this one (this process makes its temporaries only while it is
// in CreateOnce, never across a call).
bool OwnedByAnotherRunningProcess(std::string_view suffix) {
  int pid = 0;
  const auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
  if (ec != std::errc() || end != suffix.data() + suffix.size() || pid <= 0) return false;
  if (pid == ::getpid()) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool DurableFile::Write(const fs::path& path, const std::string& data, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Errno("cannot create " + path.string());
    return false;
  }
  return FillAndClose(fd, path, data, error);
}

bool DurableFile::Replace(const fs::path& path, const std::string& data, std::string& error) {
  const fs::path temp = TemporaryName(path);
  std::error_code ec;
  if (!Write(temp, data, error)) {
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Errno("cannot rename " + temp.string() + " to " + path.string());
    fs::remove(temp, ec);
    return false;
  }
  // The new file is in place whole; an unflushed folder can only bring the
  // old one back after a power loss, as the preference store accepts too.
  FlushFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return true;
}

bool DurableFile::FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool DurableFile::Copy(const fs::path& from, const fs::path& to, std::string& error) {
  const fs::path temp = to.string() + ".tmp";
  std::error_code ec;
  fs::remove(temp, ec);  // a leftover of a process that was stopped here
  if (::link(from.c_str(), temp.c_str()) != 0) {
    // No hard links here: a flushed copy instead.
    std::string data;
    if (!ReadWhole(from, data)) {
      error = Errno("cannot read " + from.string());
      return false;
    }
    if (!Write(temp, data, error)) {
      fs::remove(temp, ec);
      return false;
    }
  }
  if (::rename(temp.c_str(), to.c_str()) != 0) {
    error = Errno("cannot rename " + temp.string() + " to " + to.string());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

DurableFile::CreateResult DurableFile::CreateOnce(const fs::path& path, const std::string& data, std::string& error) {
  error.clear();
  CreateResult result = CreateUnnamed(path, data, error);
  if (result == CreateResult::Failed && error.empty()) result = CreateThroughTemporary(path, data, error);
  if (result == CreateResult::Created) FlushFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return result;
}

fs::path DurableFile::TemporaryName(const fs::path& path) {
  return path.string() + ".tmp" + std::to_string(::getpid());
}

void DurableFile::LimitWrites(std::optional<std::size_t> bytes) {
  writeBudget.store(bytes ? static_cast<long long>(*bytes) : -1);
}

int DurableFile::RemoveStaleTemporaries(const fs::path& path) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string prefix = path.filename().string() + ".tmp";
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (OwnedByAnotherRunningProcess(std::string_view(name).substr(prefix.size()))) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace engine
