/*
 * Builds the tag of a line, offers the line to OnAnyLine, and lets only the emitted levels go on
 * to the platform log and then OnSevereLog. Listener lists and the cached tag are immutable
 * objects behind atomic shared pointers: a change swaps in a new object, so a reader on another
 * thread keeps the one it loaded. LogException() skips the level filter.
 */
#include "core/log/DevLog.h"

#include <cctype>

#include "core/events/ListenerList.h"
#include "engine/platform/Application.h"

namespace ZK {
namespace {

std::atomic<std::shared_ptr<const std::string>>& CachedTag() {
  static std::atomic<std::shared_ptr<const std::string>> tag;
  return tag;
}

std::string ComputeTag() {
  std::string id = engine::Application::identifier();
  // toupper() is undefined for negative values, which a plain char above 0x7F can have, hence the
  // cast to unsigned char.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::size_t dot = id.rfind('.');
  // "com.example.ride" is "COM.EXAMPLE.RIDE" by now and gives "RIDE"; an identifier without a dot
  // is used whole.
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

// Length in bytes of the UTF-8 sequence led by `lead`, and its UTF-16 units.
// A stray byte counts as one unit of its own.
void SequenceAt(std::string_view text, std::size_t pos, std::size_t& bytes, std::size_t& units) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of the text counts as a single byte, so the loop below never
  // reads past the end.
  if (pos + length > text.size()) length = 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) {
      length = 1;
      break;
    }
  }
  bytes = length;
  // Four-byte sequences encode characters above U+FFFF, which take a surrogate pair in UTF-16.
  units = length == 4 ? 2 : 1;
}

}  // namespace

void DevLog::SevereLogEvent::AddListener(const LogEvent& callback) {
  auto current = list_.load();
  // A failed exchange reloads `current`, so the next try builds on the list another thread has
  // just stored and neither change is lost.
  while (!list_.compare_exchange_weak(
      current, ListenerList<LogType, const std::string&, const std::string&>::WithAdded(current, callback))) {
  }
}

void DevLog::SevereLogEvent::RemoveListener(const LogEvent& callback) {
  auto current = list_.load();
  while (!list_.compare_exchange_weak(
      current, ListenerList<LogType, const std::string&, const std::string&>::WithRemoved(current, callback))) {
  }
}

bool DevLog::SevereLogEvent::HasListeners() const noexcept { return list_.load() != nullptr; }

void DevLog::SevereLogEvent::Raise(LogType level, const std::string& tag, const std::string& message) const {
  // Holds this list for the whole loop: a listener added meanwhile is first called on the next
  // raise, and one removed meanwhile may still get this line.
  const auto current = list_.load();
  if (current == nullptr) return;
  for (const LogEvent& listener : *current) listener(level, tag, message);
}

bool DevLog::IsEmitted(LogType level) noexcept {
  const auto number = static_cast<std::uint32_t>(level);
  // The range check comes first because shifting a 32-bit value by 32 or more is undefined. 0x13
  // has bits 0, 1 and 4 set: level 4 shifts it to 1 and passes, level 2 shifts it to 4, whose
  // lowest bit is 0, and is dropped.
  return number < 32 && ((EmittedLevels >> number) & 1u) != 0;
}

std::string DevLog::Tag() {
  auto& cache = CachedTag();
  // Threads that find the cache empty together each compute the tag, and the last store stays.
  if (auto tag = cache.load()) return *tag;
  auto computed = std::make_shared<const std::string>(ComputeTag());
  cache.store(computed);
  return *computed;
}

void DevLog::ResetTagCache() { CachedTag().store(nullptr); }

std::string DevLog::BuildTag(std::string_view category) {
  std::string tag = "[";
  tag += Tag();
  tag += "][";
  tag += category;
  tag += ']';
  return tag;
}

void DevLog::Log(LogType level, std::string_view category, std::string_view message) {
  Log(nullptr, level, category, message);
}

void DevLog::Log(const engine::Object* context, LogType level, std::string_view category, std::string_view message) {
  const std::string tag = BuildTag(category);
  if (OnAnyLine.HasListeners()) OnAnyLine.Raise(level, tag, std::string(message));
  if (!IsEmitted(level)) return;
  engine::Debug::Log(level, tag + " " + std::string(message), context);
  if (OnSevereLog.HasListeners()) OnSevereLog.Raise(level, tag, std::string(message));
}

void DevLog::LogException(std::string_view category, const std::exception& exception) {
  LogException(nullptr, category, exception);
}

void DevLog::LogException(const engine::Object* context, std::string_view category, const std::exception& exception) {
  engine::Debug::LogException(exception, context);
  if (OnSevereLog.HasListeners()) {
    OnSevereLog.Raise(LogType::Exception, BuildTag(category), engine::ExceptionText(exception));
  }
}

std::string DevLog::FormatSafelyArgs(std::string_view format, std::span<const FormatArg> args) {
  try {
    return FormatArgs(format, args);
  } catch (const FormatException& e) {
    return std::string(format) + " (FORMAT EXCEPTION: " + e.what() + ")";
  }
}

void DevLog::LogLongMessage(std::string_view message, const std::function<void(std::string_view)>& callback) {
  if (!callback) return;
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = start;
    std::size_t units = 0;
    while (end < message.size()) {
      std::size_t bytes = 0, width = 0;
      SequenceAt(message, end, bytes, width);
      // With 511 units gathered, a character of 2 would make 513, so it starts the next piece. A
      // character has at most 2 units, so each piece takes at least one and the outer loop always
      // advances.
      if (units + width > LongMessagePieceLength) break;
      units += width;
      end += bytes;
    }
    // The piece is a view into `message`; a callback that keeps it longer than the message lives
    // must copy it.
    callback(message.substr(start, end - start));
    start = end;
  }
}

void DevLog::TraceHelper() { engine::Debug::Log(LogType::Log, "TRACE HELPER"); }

}  // namespace ZK
