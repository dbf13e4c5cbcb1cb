#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text of the UI laid out in its rectangle (see LayoutText): wrapped at
// the rectangle's width, aligned by `alignment`, rich when `richText` (size,
// colour, sprite icons from `spriteAsset`, link regions). Its preferred size
// is that of its text, so layouts can size around it. Without a font the
// layout still runs (on fixed metrics) but nothing is drawn on screen by a
// back end that has no font.
class Text : public Graphic, public ILayoutElement {
 public:
  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("text", text_);
    v("fontSize", fontSize_, FieldFlags::Positive);
    v("alignment", alignment_);
    v("richText", richText_);
    v("wordWrap", wordWrap_);
    v("lineSpacing", lineSpacing_, FieldFlags::Positive);
    v("spriteAsset", spriteAsset);
  }

  Ref<SpriteAtlas> spriteAsset;

  const std::string& text() const { return text_; }
  virtual void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  bool richText() const { return richText_; }
  void SetRichText(bool rich);
  bool wordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  // The layout for the rectangle's current size (made again when the text,
  // a setting or the size changed).
  const TextLayoutResult& layout() const;
  // Index into layout().links of the link under the screen point, or -1.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

  void Populate(UIDrawContext& context) override;
  void OnRectTransformDimensionsChange() override;
  void OnEnable() override;

  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0.0f; }
  float minHeight() const override { return 0.0f; }

 private:
  void Dirty();

  std::string text_;
  float fontSize_ = 32.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool wordWrap_ = true;
  float lineSpacing_ = 1.0f;

  mutable TextLayoutResult layout_;
  mutable Rect layoutArea_;
  mutable bool layoutValid_ = false;
};

}  // namespace engine
