/*
 * Turns marked-up text into a list of spans that each have one look. Run copies characters into
 * current_ and hands each bracketed body to Tag; tags that change the look first call Flush, which
 * closes the pending text under the old look, and then alter the state. Colours and sizes are
 * stacks whose bottom entry is the base value, bold and italic are depth counters, and the link is
 * a single index. A tag that is refused leaves all of this untouched and its text is kept as
 * written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // A pair of quotes needs two characters, so a lone quote mark stays part of the value.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

std::optional<float> ParseNumber(std::string_view s) {
  // strtof needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string text(Trim(s));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The whole text must be a number: "40" passes, "40x" is refused.
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return v;
}

// The value of `key=value` inside a tag body such as `sprite index=3 `.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
  const size_t at = body.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = body.substr(at + key.size());
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  rest = Trim(rest.substr(1));
  if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
    const size_t close = rest.find(rest.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    return rest.substr(1, close - 1);
  }
  // An unquoted value ends at the first space; with no space, substr takes the rest.
  const size_t space = rest.find(' ');
  return rest.substr(0, space);
}

class Parser {
 public:
  Parser(float baseSize, Color baseColor, FontStyle baseStyle)
      : sizes_{baseSize}, colors_{baseColor}, baseStyle_(baseStyle) {}

  RichTextParse Run(std::string_view text, bool rich) {
    size_t i = 0;
    while (i < text.size()) {
      if (rich && text[i] == '<') {
        const size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // After a refused tag just the '<' is taken as text and scanning goes on behind it. In "a <
      // b <b>x" the first '<' fails with the body " b <b", yet the real <b> is still found.
      current_.push_back(text[i]);
      ++i;
    }
    Flush();
    return std::move(result_);
  }

 private:
  void Flush() {
    // Tags that follow each other directly, such as <b><i>, therefore make no empty span.
    if (current_.empty()) return;
    RichSpan span;
    span.text = std::move(current_);
    span.size = sizes_.back();
    span.color = colors_.back();
    span.link = link_;
    span.style = Style();
    result_.spans.push_back(std::move(span));
    // A moved-from string has an unspecified value, so it is cleared before more characters are
    // added.
    current_.clear();
  }

  FontStyle Style() const {
    const int tagged =
        (bold_ > 0 ? static_cast<int>(FontStyle::Bold) : 0) | (italic_ > 0 ? static_cast<int>(FontStyle::Italic) : 0);
    return CombineFontStyles(baseStyle_, static_cast<FontStyle>(tagged));
  }

  // <b> and <i> nest; an end without a start changes nothing.
  bool FaceTag(std::string_view b) {
    const bool end = b.starts_with("/");
    int& depth = b.ends_with("b") ? bold_ : italic_;
    Flush();
    // Counting depth keeps the outer tag in force: in <b><b>x</b>y</b> the y is still bold.
    depth = end ? std::max(0, depth - 1) : depth + 1;
    return true;
  }

  bool Tag(std::string_view body) {
    const std::string_view b = Trim(body);
    if (b == "b" || b == "/b" || b == "i" || b == "/i") return FaceTag(b);
    if (b == "u" || b == "/u") return true;
    if (b == "br") {
      current_.push_back('\n');
      return true;
    }
    if (b.starts_with("/")) return EndTag(b.substr(1));
    if (b.starts_with("color")) return ColorTag(b.substr(5));
    if (b.starts_with("size")) return SizeTag(b.substr(4));
    if (b.starts_with("sprite")) return SpriteTag(b);
    if (b.starts_with("link")) return LinkTag(b.substr(4));
    return false;
  }

  bool EndTag(std::string_view name) {
    name = Trim(name);
    if (name == "color") {
      Flush();
      // The base entry is never popped, so back() stays valid in Flush and SpriteTag.
      if (colors_.size() > 1) colors_.pop_back();
      return true;
    }
    if (name == "size") {
      Flush();
      if (sizes_.size() > 1) sizes_.pop_back();
      return true;
    }
    if (name == "link") {
      Flush();
      // Links do not nest: the end tag leaves any link, whichever one was open before.
      link_ = -1;
      return true;
    }
    return false;
  }

  bool ColorTag(std::string_view rest) {
    rest = Trim(rest);
    // Requiring '=' here keeps text such as <colorful> as written.
    if (rest.empty() || rest.front() != '=') return false;
    Color c;
    if (!Color::TryParseHtmlString(std::string(Unquote(rest.substr(1))), c)) return false;
    Flush();
    colors_.push_back(c);
    return true;
  }

  bool SizeTag(std::string_view rest) {
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '=') return false;
    std::string_view value = Unquote(rest.substr(1));
    const bool percent = value.ends_with("%");
    if (percent) value.remove_suffix(1);
    if (value.ends_with("px")) value.remove_suffix(2);
    const std::optional<float> n = ParseNumber(value);
    if (!n || *n < 0.0f) return false;
    Flush();
    // A percentage is taken of the base size, not of the enclosing tag: with base 20, 150% inside
    // <size=40> gives 30.
    sizes_.push_back(percent ? sizes_.front() * *n / 100.0f : *n);
    return true;
  }

  bool SpriteTag(std::string_view body) {
    RichSpan span;
    std::string_view rest = Trim(body.substr(6));
    if (!rest.empty() && rest.front() == '=') {
      const std::optional<float> n = ParseNumber(Unquote(rest.substr(1)));
      if (!n) return false;
      // The fraction is cut off, so 2.7 selects icon 2.
      span.spriteIndex = static_cast<int>(*n);
    } else if (auto index = Attribute(rest, "index")) {
      const std::optional<float> n = ParseNumber(*index);
      if (!n) return false;
      span.spriteIndex = static_cast<int>(*n);
    } else if (auto name = Attribute(rest, "name")) {
      span.spriteName = std::string(*name);
    } else {
      return false;
    }
    // A negative index without a name would make a span that isSprite() does not recognise.
    if (span.spriteIndex < 0 && span.spriteName.empty()) return false;
    Flush();
    span.size = sizes_.back();
    span.color = colors_.back();
    span.link = link_;
    span.style = Style();
    result_.spans.push_back(std::move(span));
    return true;
  }

  bool LinkTag(std::string_view rest) {
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '=') return false;
    Flush();
    result_.linkIds.emplace_back(Unquote(rest.substr(1)));
    // Each opening tag gets its own entry, even when an id repeats, so equal ids remain separate
    // regions.
    link_ = static_cast<int>(result_.linkIds.size()) - 1;
    return true;
  }

  std::vector<float> sizes_;
  std::vector<Color> colors_;
  FontStyle baseStyle_;
  int bold_ = 0, italic_ = 0;
  int link_ = -1;
  std::string current_;
  RichTextParse result_;
};

}  // namespace

RichTextParse ParseRichText(std::string_view text, float baseSize, Color baseColor, bool rich, FontStyle baseStyle) {
  return Parser(baseSize, baseColor, baseStyle).Run(text, rich);
}

}  // namespace engine
