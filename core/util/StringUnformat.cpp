#include "core/util/StringUnformat.h"

#include <map>

// GCC 12 with the sanitizers misreads the pattern compiler's internal
// std::function states as uninitialised; the standard library's own code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

#include "core/util/ArgumentException.h"

namespace ZK {

namespace {

// Built once, on first use (thread-safe static initialisation).
const std::regex& PlaceholderPattern() {
  static const std::regex pattern(R"(\{(\d+)\})");
  return pattern;
}

bool IsPatternCharacter(char c) {
  switch (c) {
    case '[':
    case '^':
    case '$':
    case '.':
    case '|':
    case '?':
    case '*':
    case '+':
    case '(':
    case ')':
    // Literal in the original pattern dialect, but syntax in ours.
    case '{':
    case '}':
    case ']':
      return true;
    default:
      return false;
  }
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (IsPatternCharacter(c)) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::vector<std::string> StringUnformat::Unformat(const std::string& input, const std::string& formatString) {
  // Placeholder number -> the capture groups that stand for it, in order.
  std::map<unsigned long, std::vector<size_t>> groups;
  std::string pattern = "^";
  size_t group = 0;
  auto begin = std::sregex_iterator(formatString.begin(), formatString.end(), PlaceholderPattern());
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    pattern += Escape(formatString.substr(last, static_cast<size_t>(m.position(0)) - last));
    pattern += "(.+)";
    std::string digits = m.str(1);
    unsigned long number = digits.size() > 9 ? ~0ul : std::stoul(digits);
    groups[number].push_back(++group);
    last = static_cast<size_t>(m.position(0) + m.length(0));
  }
  pattern += Escape(formatString.substr(last));
  pattern += "$";

  std::regex regex;
  try {
    regex = std::regex(pattern);
  } catch (const std::regex_error& e) {
    throw ArgumentException(std::string("No pattern can be made of the format: ") + e.what(), "formatString");
  }

  std::vector<std::string> values;
  std::smatch match;
  if (!std::regex_match(input, match, regex)) return values;
  for (unsigned long n = 0;; ++n) {
    auto it = groups.find(n);
    if (it == groups.end()) break;
    // A number used twice gives the last capture, as a repeated named group.
    const std::ssub_match* found = nullptr;
    for (size_t g : it->second)
      if (match[g].matched) found = &match[g];
    if (!found) break;
    values.push_back(found->str());
  }
  return values;
}

}  // namespace ZK
