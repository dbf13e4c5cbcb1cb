#include "engine/ui/Text.h"

#include "engine/object/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void Text::Dirty() {
  layoutValid_ = false;
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Dirty();
}

void Text::SetFontSize(float size) {
  if (!(size > 0.0f) || size == fontSize_) return;
  fontSize_ = size;
  Dirty();
}

void Text::SetAlignment(TextAnchor a) {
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

void Text::OnEnable() { Dirty(); }

void Text::OnRectTransformDimensionsChange() { layoutValid_ = false; }

const TextLayoutResult& Text::layout() const {
  const RectTransform* rt = rectTransform();
  const Rect area = rt ? rt->rect() : Rect();
  if (layoutValid_ && area == layoutArea_) return layout_;
  TextLayoutSettings s;
  s.fontSize = fontSize_;
  s.color = Color::white();
  s.alignment = alignment_;
  s.richText = richText_;
  s.wordWrap = wordWrap_;
  s.lineSpacing = lineSpacing_;
  s.sprites = spriteAsset.Get();
  layout_ = LayoutText(text_, s, area);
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
  const Transform& space = *transform();
  for (const TextRun& run : layout().runs) {
    const Color c = run.color * base;
    if (run.sprite != nullptr) {
      run.sprite->ForEachOutline(run.box, [&](const std::vector<Vector2>& outline, Color shape) {
        context.FillPolygon(space, outline, shape * Color(1.0f, 1.0f, 1.0f, c.a));
      });
      continue;
    }
    if (run.text.find_first_not_of(' ') == std::string::npos) continue;
    context.Text(space, {run.box.xMin(), run.box.yMax()}, run.text, run.size, c);
  }
}

float Text::preferredWidth() const { return layout().unwrappedWidth; }

float Text::preferredHeight() const { return layout().height; }

}  // namespace engine
