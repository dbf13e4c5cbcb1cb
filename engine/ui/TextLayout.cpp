#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// A piece that cannot be split further: a word, a run of spaces, an icon or
// a line break, with the look of its span.
struct Piece {
  enum class Kind { Word, Space, Icon, Break } kind = Kind::Word;
  std::string text;
  size_t span = 0;
  float width = 0.0f;
  const Sprite* sprite = nullptr;
};

const Sprite* FindSprite(const RichSpan& span, const SpriteAtlas* atlas) {
  if (atlas == nullptr) return nullptr;
  return span.spriteIndex >= 0 ? atlas->Get(span.spriteIndex) : atlas->Find(span.spriteName);
}

void SplitSpan(const RichSpan& span, size_t index, std::vector<Piece>& out) {
  size_t i = 0;
  const std::string& t = span.text;
  while (i < t.size()) {
    Piece p;
    p.span = index;
    if (t[i] == '\n') {
      p.kind = Piece::Kind::Break;
      ++i;
    } else {
      const bool space = t[i] == ' ';
      p.kind = space ? Piece::Kind::Space : Piece::Kind::Word;
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      p.text = t.substr(i, j - i);
      p.width = TextMetrics::Width(p.text, span.size);
      i = j;
    }
    out.push_back(std::move(p));
  }
}

std::vector<Piece> SplitIntoPieces(const RichTextParse& parse, const SpriteAtlas* atlas) {
  std::vector<Piece> pieces;
  for (size_t s = 0; s < parse.spans.size(); ++s) {
    const RichSpan& span = parse.spans[s];
    if (!span.isSprite()) {
      SplitSpan(span, s, pieces);
      continue;
    }
    Piece icon;
    icon.kind = Piece::Kind::Icon;
    icon.span = s;
    icon.sprite = FindSprite(span, atlas);
    const float aspect = icon.sprite ? icon.sprite->aspect : 1.0f;
    icon.width = TextMetrics::LineHeight(span.size) * 0.9f * aspect;
    pieces.push_back(icon);
  }
  return pieces;
}

// Lines as lists of piece indices; trailing spaces do not count towards a
// line's width and spaces that open a wrapped line are dropped.
std::vector<std::vector<size_t>> BreakLines(const std::vector<Piece>& pieces, float maxWidth, bool wrap) {
  std::vector<std::vector<size_t>> lines(1);
  float width = 0.0f;
  bool hasContent = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.kind == Piece::Kind::Break) {
      lines.emplace_back();
      width = 0.0f;
      hasContent = false;
      continue;
    }
    if (p.kind == Piece::Kind::Space) {
      if (hasContent || !wrap) {
        lines.back().push_back(i);
        width += p.width;
      }
      continue;
    }
    if (wrap && hasContent && width + p.width > maxWidth + 0.01f) {
      while (!lines.back().empty() && pieces[lines.back().back()].kind == Piece::Kind::Space) lines.back().pop_back();
      lines.emplace_back();
      width = 0.0f;
    }
    lines.back().push_back(i);
    width += p.width;
    hasContent = true;
  }
  return lines;
}

float LineWidth(const std::vector<Piece>& pieces, const std::vector<size_t>& line) {
  size_t end = line.size();
  while (end > 0 && pieces[line[end - 1]].kind == Piece::Kind::Space) --end;
  float w = 0.0f;
  for (size_t i = 0; i < end; ++i) w += pieces[line[i]].width;
  return w;
}

class Builder {
 public:
  Builder(const RichTextParse& parse, const std::vector<Piece>& pieces, const TextLayoutSettings& settings)
      : parse_(parse), pieces_(pieces), settings_(settings) {}

  // Runs of one line at x from 0, y relative to the line's top (0, going
  // down); returns the line's height.
  float PlaceLine(const std::vector<size_t>& line, std::vector<TextRun>& runs) {
    float ascent = 0.0f, descent = 0.0f;
    for (size_t i : line) {
      const float size = Size(i);
      ascent = std::max(ascent, TextMetrics::Ascent(size));
      descent = std::max(descent, TextMetrics::LineSkip(size) - TextMetrics::Ascent(size));
    }
    if (line.empty()) {
      ascent = TextMetrics::Ascent(settings_.fontSize);
      descent = TextMetrics::LineSkip(settings_.fontSize) - ascent;
    }
    float x = 0.0f;
    const size_t firstOfLine = runs.size();
    for (size_t i : line) {
      const Piece& p = pieces_[i];
      const RichSpan& span = parse_.spans[p.span];
      const float h =
          p.kind == Piece::Kind::Icon ? TextMetrics::LineHeight(span.size) * 0.9f : TextMetrics::LineHeight(span.size);
      const float top = -(ascent - TextMetrics::Ascent(span.size));
      if (p.kind != Piece::Kind::Icon && runs.size() > firstOfLine && CanJoin(runs.back(), span)) {
        runs.back().text += p.text;
        runs.back().box.width += p.width;
      } else {
        TextRun run;
        run.text = p.text;
        run.size = span.size;
        run.color = span.color;
        run.link = span.link;
        run.sprite = p.sprite;
        run.box = Rect(x, top - h, p.width, h);
        runs.push_back(std::move(run));
      }
      x += p.width;
    }
    return (ascent + descent) * settings_.lineSpacing;
  }

 private:
  float Size(size_t piece) const { return parse_.spans[pieces_[piece].span].size; }
  bool CanJoin(const TextRun& last, const RichSpan& span) const {
    return last.sprite == nullptr && !last.text.empty() && last.size == span.size && last.color == span.color &&
           last.link == span.link && !span.isSprite();
  }

  const RichTextParse& parse_;
  const std::vector<Piece>& pieces_;
  const TextLayoutSettings& settings_;
};

void CollectLinks(const RichTextParse& parse, TextLayoutResult& result) {
  for (const std::string& id : parse.linkIds) result.links.push_back({id, {}});
  for (const TextRun& run : result.runs) {
    if (run.link < 0 || run.link >= static_cast<int>(result.links.size())) continue;
    std::vector<Rect>& boxes = result.links[static_cast<size_t>(run.link)].boxes;
    // Runs of one link on one line merge into one box.
    if (!boxes.empty() && boxes.back().y == run.box.y && boxes.back().xMax() >= run.box.x - 0.01f) {
      Rect& b = boxes.back();
      b = Rect::MinMaxRect(b.xMin(), std::min(b.yMin(), run.box.yMin()), run.box.xMax(),
                           std::max(b.yMax(), run.box.yMax()));
    } else {
      boxes.push_back(run.box);
    }
  }
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings, const Rect& area) {
  TextLayoutResult result;
  const RichTextParse parse = ParseRichText(text, settings.fontSize, settings.color, settings.richText);
  const std::vector<Piece> pieces = SplitIntoPieces(parse, settings.sprites);
  for (const auto& line : BreakLines(pieces, 0.0f, false)) {
    result.unwrappedWidth = std::max(result.unwrappedWidth, LineWidth(pieces, line));
  }
  const auto lines = BreakLines(pieces, area.width, settings.wordWrap);

  // Lines stacked from y 0 downwards; each remembers its runs.
  Builder builder(parse, pieces, settings);
  std::vector<size_t> firstRun;
  float y = 0.0f;
  for (const auto& line : lines) {
    firstRun.push_back(result.runs.size());
    const float height = builder.PlaceLine(line, result.runs);
    for (size_t r = firstRun.back(); r < result.runs.size(); ++r) result.runs[r].box.y += y;
    result.lines.push_back({LineWidth(pieces, line), height, y});
    result.width = std::max(result.width, result.lines.back().width);
    y -= height;
  }
  firstRun.push_back(result.runs.size());
  result.height = -y;

  // The block in the area: columns left, centre, right; rows upper, middle,
  // lower.
  const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
  const float blockTop = area.yMax() - (area.height - result.height) * 0.5f * static_cast<float>(row);
  for (size_t l = 0; l < result.lines.size(); ++l) {
    TextLine& line = result.lines[l];
    const float dx = area.xMin() + (area.width - line.width) * 0.5f * static_cast<float>(column);
    line.top += blockTop;
    for (size_t r = firstRun[l]; r < firstRun[l + 1]; ++r) {
      result.runs[r].box.x += dx;
      result.runs[r].box.y += blockTop;
    }
  }
  CollectLinks(parse, result);
  return result;
}

}  // namespace engine
