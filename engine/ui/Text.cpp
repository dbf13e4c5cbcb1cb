/*
 * Holds the settings of a UI text, keeps its layout between frames and draws it. Setters only mark
 * the layout as stale; the next call of layout() makes it again, whether it comes from drawing,
 * link lookup or a size query. Drawing walks the same runs several times, back to front: shadow,
 * outline, then the text itself.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void Text::Dirty() {
  // The text's preferred size may have changed too, so the surrounding layout is asked to run
  // again.
  layoutValid_ = false;
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Dirty();
}

void Text::SetFontSize(float size) {
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(size > 0.0f) || size == fontSize_) return;
  fontSize_ = size;
  Dirty();
}

void Text::SetAlignment(TextAnchor a) {
  // Alignment moves the lines but changes neither preferred size, so no rebuild of the surrounding
  // layout is requested.
  alignment_ = a;
  layoutValid_ = false;
}

void Text::SetRichText(bool rich) {
  richText_ = rich;
  Dirty();
}

void Text::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  Dirty();
}

void Text::SetLineSpacing(float spacing) {
  if (!(spacing > 0.0f)) return;
  lineSpacing_ = spacing;
  Dirty();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Dirty();
}

void Text::SetAutoSize(bool on, float minSize, float maxSize) {
  if (!(minSize > 0.0f) || !(maxSize > 0.0f)) return;
  autoSize_ = on;
  minFontSize_ = minSize;
  maxFontSize_ = std::max(minSize, maxSize);
  Dirty();
}

void Text::SetEllipsis(bool on) {
  if (on == ellipsis_) return;
  ellipsis_ = on;
  Dirty();
}

void Text::OnEnable() { Dirty(); }

void Text::OnRectTransformDimensionsChange() { layoutValid_ = false; }

const TextLayoutResult& Text::layout() const {
  const RectTransform* rt = rectTransform();
  const Rect area = rt ? rt->rect() : Rect();
  // The area is compared as well as the flag, so a changed rectangle is noticed even if no
  // notification came.
  if (layoutValid_ && area == layoutArea_) return layout_;
  TextLayoutSettings s;
  s.fontSize = fontSize_;
  // Runs are laid out in white and tinted only when drawn, so a change of the graphic's colour
  // needs no new layout.
  s.color = Color::white();
  s.alignment = alignment_;
  s.richText = richText_;
  s.wordWrap = wordWrap_;
  s.lineSpacing = lineSpacing_;
  s.sprites = spriteAsset.Get();
  s.fontStyle = fontStyle_;
  s.ellipsis = ellipsis_;
  layout_ = autoSize_ ? LayoutTextToFit(text_, s, area, minFontSize_, maxFontSize_) : LayoutText(text_, s, area);
  ++layoutBuilds_;
  layoutArea_ = area;
  layoutValid_ = true;
  return layout_;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  const RectTransform* rt = rectTransform();
  Vector2 local;
  if (rt == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) {
    return -1;
  }
  // The link boxes are in the rectangle's local space, as the converted point is. Box edges count
  // as inside, and the lowest link index wins where boxes overlap.
  const auto& links = layout().links;
  for (size_t i = 0; i < links.size(); ++i) {
    for (const Rect& box : links[i].boxes) {
      if (local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() && local.y <= box.yMax()) {
        return static_cast<int>(i);
      }
    }
  }
  return -1;
}

void Text::Populate(UIDrawContext& context) {
  if (text_.empty()) return;
  const Color base = DrawColor(context.groupAlpha());
  if (shadowColor.a > 0.0f && shadowOffset != Vector2()) PopulateRuns(context, shadowOffset, shadowColor, false);
  if (outlineColor.a > 0.0f && outlineWidth > 0.0f) PopulateOutline(context, outlineColor);
  PopulateRuns(context, Vector2(), base, true);
}

// Copies of the glyphs round a ring (two for thick outlines, so that thin
// strokes leave no gaps), spaced about a pixel and a half apart on screen.
void Text::PopulateOutline(UIDrawContext& context, Color tint) {
  const float ringPixels = outlineWidth * context.PixelsPerUnit(*transform());
  const int rings = ringPixels > 2.5f ? 2 : 1;
  for (int ring = rings; ring >= 1; --ring) {
    const float radius = outlineWidth * static_cast<float>(ring) / static_cast<float>(rings);
    // Both rings use the count for the full width. At 2 pixels, one ring gets ceil(8.38) = 9
    // copies; at 3 pixels, two rings, at full and half radius, get 13 each.
    const int copies = std::clamp(static_cast<int>(std::ceil(6.2832f * ringPixels / 1.5f)), 8, 24);
    for (int k = 0; k < copies; ++k) {
      const float a = 6.2832f * static_cast<float>(k) / static_cast<float>(copies);
      PopulateRuns(context, Vector2(std::cos(a), std::sin(a)) * radius, tint, false);
    }
  }
}

// The runs moved by `offset`: in their own colours times `tint`, or (for
// outlines and shadows) in `tint` faded as the text is.
void Text::PopulateRuns(UIDrawContext& context, Vector2 offset, Color tint, bool ownColors) {
  const Color fade = DrawColor(context.groupAlpha());
  const Transform& space = *transform();
  for (const TextRun& run : layout().runs) {
    // `tint` already holds the group's fade when own colours are used, so only the other case
    // multiplies it in: a shadow alpha of 0.5 on an opaque run faded to 0.5 gives 0.25.
    const Color c = ownColors ? run.color * tint : Color(tint.r, tint.g, tint.b, tint.a * run.color.a * fade.a);
    if (run.sprite != nullptr) {
      // Icons cast no shadow and get no outline.
      if (!ownColors) continue;
      run.sprite->ForEachOutline(run.box, [&](const std::vector<Vector2>& outline, Color shape) {
        // An icon keeps the colours of its shapes and takes only the alpha of the text.
        context.FillPolygon(space, outline, shape * Color(1.0f, 1.0f, 1.0f, c.a));
      });
      continue;
    }
    if (run.text.find_first_not_of(' ') == std::string::npos) continue;
    // Text is placed by the upper left corner of its box.
    context.Text(space, Vector2(run.box.xMin(), run.box.yMax()) + offset, run.text, run.size, c, run.style);
  }
}

// The width without wrapping is reported, since the wrapped width would only echo the rectangle's
// present one.
float Text::preferredWidth() const { return layout().unwrappedWidth; }

// The height is that of the text as wrapped at the rectangle's present width, so the width has to
// be settled first for it to hold.
float Text::preferredHeight() const { return layout().height; }

}  // namespace engine
