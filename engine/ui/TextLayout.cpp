/*
 * Lays text out into positioned runs, lines and link boxes. The text is parsed into spans, split
 * into measured pieces, broken into lines of piece indices, optionally cut with an ellipsis, and
 * then placed line by line. Lines are first stacked downwards from y 0 and moved into the area
 * once the height of the whole block is known. The auto-size search repeats this whole process at
 * different font sizes and keeps the best result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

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
  // Index into the parse's spans, where the size, style, colour and link are found.
  size_t span = 0;
  float width = 0.0f;
  const Sprite* sprite = nullptr;
};

const Sprite* FindSprite(const RichSpan& span, const SpriteAtlas* atlas) {
  if (atlas == nullptr) return nullptr;
  // An index of zero or more takes precedence; the name is used only when the index is negative.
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
      // "ab  cd" gives the word "ab", one space piece holding both spaces, and the word "cd". Only
      // the plain space counts, so a tab stays inside its word.
      const bool space = t[i] == ' ';
      p.kind = space ? Piece::Kind::Space : Piece::Kind::Word;
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      p.text = t.substr(i, j - i);
      p.width = TextMetrics::Width(p.text, span.size, span.style);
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
    // An icon whose sprite was not found still takes up a square, so the text around it keeps its
    // place.
    const float aspect = icon.sprite ? icon.sprite->aspect : 1.0f;
    icon.width = TextMetrics::LineHeight(span.size) * 0.9f * aspect;
    pieces.push_back(icon);
  }
  return pieces;
}

// Lines as lists of piece indices; trailing spaces do not count towards a
// line's width and spaces that open a wrapped line are dropped.
std::vector<std::vector<size_t>> BreakLines(const std::vector<Piece>& pieces, float maxWidth, bool wrap) {
  // There is at least one line even for empty text, and a break at the very end opens one more
  // empty line.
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
      // With wrapping on, this also drops spaces at the start of the text and after a line break;
      // without it they are kept as indentation.
      if (hasContent || !wrap) {
        lines.back().push_back(i);
        width += p.width;
      }
      continue;
    }
    // At a limit of 100, a word of 60, a space of 10 and a word of 40 make 110, so the second word
    // moves down and the space is removed. Without `hasContent`, a word wider than the limit would
    // leave an empty line above it; instead it stands alone and overflows.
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
  // Trailing spaces are skipped here as well, since an unwrapped line or one ended by a break
  // still holds them.
  size_t end = line.size();
  while (end > 0 && pieces[line[end - 1]].kind == Piece::Kind::Space) --end;
  float w = 0.0f;
  for (size_t i = 0; i < end; ++i) w += pieces[line[i]].width;
  return w;
}

class Builder {
 public:
  // Only references are kept, so all three arguments must outlive the builder, and pieces changed
  // after its construction are seen in their new form.
  Builder(const RichTextParse& parse, const std::vector<Piece>& pieces, const TextLayoutSettings& settings)
      : parse_(parse), pieces_(pieces), settings_(settings) {}

  // Runs of one line at x from 0, y relative to the line's top (0, going
  // down); returns the line's height.
  // The line's height as placed.
  float LineHeight(const std::vector<size_t>& line) const {
    float ascent = 0.0f, descent = 0.0f;
    Extent(line, ascent, descent);
    return (ascent + descent) * settings_.lineSpacing;
  }

  // Sets the pieces side by side and joins neighbours of the same look into one run, so a plain
  // line becomes a single run rather than one for each word.
  float PlaceLine(const std::vector<size_t>& line, std::vector<TextRun>& runs) {
    float ascent = 0.0f, descent = 0.0f;
    Extent(line, ascent, descent);
    float x = 0.0f;
    const size_t firstOfLine = runs.size();
    for (size_t i : line) {
      const Piece& p = pieces_[i];
      const RichSpan& span = parse_.spans[p.span];
      const float h =
          p.kind == Piece::Kind::Icon ? TextMetrics::LineHeight(span.size) * 0.9f : TextMetrics::LineHeight(span.size);
      // Lowers smaller text so that all sizes share a baseline: with a line ascent of 30, a piece
      // with an ascent of 15 starts 15 below the top.
      const float top = -(ascent - TextMetrics::Ascent(span.size));
      // The size check keeps a line's first piece from joining the last run of the line above.
      if (p.kind != Piece::Kind::Icon && runs.size() > firstOfLine && CanJoin(runs.back(), span)) {
        runs.back().text += p.text;
        runs.back().box.width += p.width;
      } else {
        TextRun run;
        run.text = p.text;
        run.size = span.size;
        run.color = span.color;
        run.style = span.style;
        run.link = span.link;
        run.sprite = p.sprite;
        run.box = Rect(x, top - h, p.width, h);
        runs.push_back(std::move(run));
      }
      x += p.width;
    }
    // Line spacing changes the distance to the next line and not where the text sits within this
    // one.
    return (ascent + descent) * settings_.lineSpacing;
  }

 private:
  // Takes the largest ascent and the largest descent separately, as they may come from different
  // pieces. The caller passes both in as 0.
  void Extent(const std::vector<size_t>& line, float& ascent, float& descent) const {
    for (size_t i : line) {
      const float size = Size(i);
      ascent = std::max(ascent, TextMetrics::Ascent(size));
      descent = std::max(descent, TextMetrics::LineSkip(size) - TextMetrics::Ascent(size));
    }
    // A blank line has no piece to measure and takes its height from the base font size.
    if (line.empty()) {
      ascent = TextMetrics::Ascent(settings_.fontSize);
      descent = TextMetrics::LineSkip(settings_.fontSize) - ascent;
    }
  }
  float Size(size_t piece) const { return parse_.spans[pieces_[piece].span].size; }
  bool CanJoin(const TextRun& last, const RichSpan& span) const {
    // The test for empty text keeps words from joining an icon whose sprite is null.
    return last.sprite == nullptr && !last.text.empty() && last.size == span.size && last.color == span.color &&
           last.style == span.style && last.link == span.link && !span.isSprite();
  }

  const RichTextParse& parse_;
  const std::vector<Piece>& pieces_;
  const TextLayoutSettings& settings_;
};

void CollectLinks(const RichTextParse& parse, TextLayoutResult& result) {
  // One entry is made for each id, in order, so that a run's link number indexes the result
  // directly; a link without runs keeps an empty box list.
  for (const std::string& id : parse.linkIds) result.links.push_back({id, {}});
  for (const TextRun& run : result.runs) {
    if (run.link < 0 || run.link >= static_cast<int>(result.links.size())) continue;
    std::vector<Rect>& boxes = result.links[static_cast<size_t>(run.link)].boxes;
    // Runs of one link on one line merge into one box.
    if (!boxes.empty() && boxes.back().y == run.box.y && boxes.back().xMax() >= run.box.x - 0.01f) {
      // The box is widened to the new run's right edge. A run whose lower edge differs starts a
      // box of its own, even on the same line.
      Rect& b = boxes.back();
      b = Rect::MinMaxRect(b.xMin(), std::min(b.yMin(), run.box.yMin()), run.box.xMax(),
                           std::max(b.yMax(), run.box.yMax()));
    } else {
      boxes.push_back(run.box);
    }
  }
}

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

void DropTrailingSpaces(const std::vector<Piece>& pieces, std::vector<size_t>& line) {
  while (!line.empty() && pieces[line.back()].kind == Piece::Kind::Space) line.pop_back();
}

// Cuts a line from its end until it and an ellipsis in the look of its last
// piece fit `width`, then ends it in the ellipsis. Words lose characters
// (whole code points), icons go whole.
void EndInEllipsis(const RichTextParse& parse, std::vector<Piece>& pieces, std::vector<size_t>& line, float width) {
  DropTrailingSpaces(pieces, line);
  // Remembered before cutting, because the loop may empty the line and the ellipsis still needs a
  // look. An empty line falls back to the first span, hence the return when there are no spans.
  const size_t lookSpan = line.empty() ? 0 : pieces[line.back()].span;
  if (parse.spans.empty()) return;
  const auto ellipsisWidth = [&](size_t span) {
    return TextMetrics::Width(kEllipsis, parse.spans[span].size, parse.spans[span].style);
  };
  // Each pass removes one character or one piece, so the loop ends. If nothing fits beside it, the
  // ellipsis stands alone, even when it is wider than `width`.
  while (!line.empty() && LineWidth(pieces, line) + ellipsisWidth(pieces[line.back()].span) > width + 0.01f) {
    Piece& last = pieces[line.back()];
    // A word down to its last character goes whole, so that no empty word is left behind.
    if (last.kind != Piece::Kind::Word || FixedMetricsFont::CodePoints(last.text) <= 1) {
      line.pop_back();
      DropTrailingSpaces(pieces, line);
      continue;
    }
    while ((static_cast<unsigned char>(last.text.back()) & 0xC0) == 0x80) last.text.pop_back();
    // The loop above removed the UTF-8 continuation bytes and this removes the lead byte: for C3
    // A9, first A9 and then C3.
    last.text.pop_back();
    const RichSpan& span = parse.spans[last.span];
    // Measured again because the loop condition adds up the stored widths.
    last.width = TextMetrics::Width(last.text, span.size, span.style);
  }
  Piece mark;
  mark.kind = Piece::Kind::Word;
  mark.text = std::string(kEllipsis);
  mark.span = line.empty() ? lookSpan : pieces[line.back()].span;
  mark.width = ellipsisWidth(mark.span);
  // Appended at the end so that the indices held by the other lines stay valid.
  pieces.push_back(std::move(mark));
  line.push_back(pieces.size() - 1);
}

// Keeps the lines that fit the area's height (at least one) and ends the
// last kept one, and any line wider than the area, in an ellipsis; true
// when anything was cut.
bool Ellipsize(const RichTextParse& parse, std::vector<Piece>& pieces, std::vector<std::vector<size_t>>& lines,
               const Builder& builder, const Rect& area) {
  size_t keep = 0;
  float used = 0.0f;
  while (keep < lines.size()) {
    used += builder.LineHeight(lines[keep]);
    // With lines of 20 in a height of 50, the total goes 20, 40, 60, so two lines are kept. The
    // first line stays even if it is too tall.
    if (keep > 0 && used > area.height + 0.01f) break;
    ++keep;
  }
  const bool dropped = keep < lines.size();
  bool cut = dropped;
  lines.resize(keep);
  for (size_t l = 0; l < lines.size(); ++l) {
    const bool last = l + 1 == lines.size();
    // The width test matters for unwrapped lines and for single words wider than the area.
    if ((last && dropped) || LineWidth(pieces, lines[l]) > area.width + 0.01f) {
      EndInEllipsis(parse, pieces, lines[l], area.width);
      cut = true;
    }
  }
  return cut;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings, const Rect& area) {
  TextLayoutResult result;
  result.fontSize = settings.fontSize;
  const RichTextParse parse =
      ParseRichText(text, settings.fontSize, settings.color, settings.richText, settings.fontStyle);
  std::vector<Piece> pieces = SplitIntoPieces(parse, settings.sprites);
  // Broken again without wrapping to find the widest line as written. This has to come before
  // Ellipsize, which shortens the pieces themselves.
  for (const auto& line : BreakLines(pieces, 0.0f, false)) {
    result.unwrappedWidth = std::max(result.unwrappedWidth, LineWidth(pieces, line));
  }
  auto lines = BreakLines(pieces, area.width, settings.wordWrap);
  Builder builder(parse, pieces, settings);
  if (settings.ellipsis) result.truncated = Ellipsize(parse, pieces, lines, builder, area);

  // Lines stacked from y 0 downwards; each remembers its runs.
  std::vector<size_t> firstRun;
  float y = 0.0f;
  for (const auto& line : lines) {
    firstRun.push_back(result.runs.size());
    const float height = builder.PlaceLine(line, result.runs);
    // y grows upwards, so it is zero or negative here and moves each run down to its line.
    for (size_t r = firstRun.back(); r < result.runs.size(); ++r) result.runs[r].box.y += y;
    result.lines.push_back({LineWidth(pieces, line), height, y});
    result.width = std::max(result.width, result.lines.back().width);
    y -= height;
  }
  // An end marker, so that the last line can also read the start of a next one.
  firstRun.push_back(result.runs.size());
  result.height = -y;

  // The block in the area: columns left, centre, right; rows upper, middle,
  // lower.
  const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
  // The numeric order of the alignments matters: 5 gives column 2 and row 1, right and middle. A
  // block of 40 in a height of 100 then starts 30 below the top; one taller than the area sticks
  // out evenly above and below.
  const float blockTop = area.yMax() - (area.height - result.height) * 0.5f * static_cast<float>(row);
  for (size_t l = 0; l < result.lines.size(); ++l) {
    TextLine& line = result.lines[l];
    // The line's width leaves out trailing spaces, so they do not push centred or right-aligned
    // text aside.
    const float dx = area.xMin() + (area.width - line.width) * 0.5f * static_cast<float>(column);
    line.top += blockTop;
    for (size_t r = firstRun[l]; r < firstRun[l + 1]; ++r) {
      result.runs[r].box.x += dx;
      result.runs[r].box.y += blockTop;
    }
  }
  // Link boxes are copied from the runs, so this must wait until the runs have their final
  // positions.
  CollectLinks(parse, result);
  return result;
}

bool TextFits(const TextLayoutResult& layout, const Rect& area) {
  // The small allowance keeps rounding in the summed widths from rejecting an exact fit.
  return layout.width <= area.width + 0.01f && layout.height <= area.height + 0.01f;
}

TextLayoutResult LayoutTextToFit(std::string_view text, const TextLayoutSettings& settings, const Rect& area,
                                 float minSize, float maxSize) {
  minSize = std::max(minSize, 1.0f);
  maxSize = std::max(maxSize, minSize);
  TextLayoutSettings s = settings;
  // Text cut to the area would pass as fitting, so the search runs without the ellipsis.
  s.ellipsis = false;
  s.fontSize = maxSize;
  TextLayoutResult best = LayoutText(text, s, area);
  if (text.empty() || TextFits(best, area)) return best;
  // Fitting shrinks with the size: the largest whole size that fits, by
  // halving.
  int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::ceil(maxSize)) - 1;
  // For sizes 10 to 40, 40 has been tried already, so the search covers 10 to 39 and starts at 24.
  bool found = false;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    s.fontSize = static_cast<float>(mid);
    TextLayoutResult candidate = LayoutText(text, s, area);
    if (TextFits(candidate, area)) {
      // Later hits are larger, since the search goes on above each size that fits, so the last one
      // is the best.
      best = std::move(candidate);
      found = true;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (found) return best;
  // Nothing fitted, so the smallest size is used as given, fraction included, and the ellipsis
  // applies only if the caller asked for it.
  s.fontSize = minSize;
  s.ellipsis = settings.ellipsis;
  return LayoutText(text, s, area);
}

}  // namespace engine
