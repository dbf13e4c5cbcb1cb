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
//
// Looks: the face (`fontStyle`, to which <b> and <i> add), an outline
// (`outlineWidth` local units round every glyph in `outlineColor`) and a drop
// shadow (the text again, `shadowOffset` away, in `shadowColor`), both under
// the text and faded with it. With `autoSize` the font size is the largest
// from `minFontSize` to `maxFontSize` at which the wrapped text fits the
// rectangle (`fontSize` is then not used); with `ellipsis`, text that still
// overflows ends in an ellipsis. The layout is made again only when the
// text, a setting or the rectangle's size changed.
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
    v("fontStyle", fontStyle_);
    v("autoSize", autoSize_);
    v("minFontSize", minFontSize_, FieldFlags::Positive);
    v("maxFontSize", maxFontSize_, FieldFlags::Positive);
    v("ellipsis", ellipsis_);
    v("outlineColor", outlineColor);
    v("outlineWidth", outlineWidth);
    v("shadowColor", shadowColor);
    v("shadowOffset", shadowOffset);
  }

  Ref<SpriteAtlas> spriteAsset;
  Color outlineColor = Color::black();
  float outlineWidth = 0.0f;  // none
  Color shadowColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
  Vector2 shadowOffset;  // none at (0, 0)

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
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  bool autoSize() const { return autoSize_; }
  float minFontSize() const { return minFontSize_; }
  float maxFontSize() const { return maxFontSize_; }
  // Sizes from `minSize` to `maxSize` (at least `minSize`); see the class.
  void SetAutoSize(bool on, float minSize, float maxSize);
  bool ellipsis() const { return ellipsis_; }
  void SetEllipsis(bool on);
  // The size the text is laid out at: `fontSize`, or the one auto-size chose.
  float shownFontSize() const { return layout().fontSize; }
  // How many times the layout has been made (it is kept between frames).
  int layoutBuilds() const { return layoutBuilds_; }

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
  void PopulateRuns(UIDrawContext& context, Vector2 offset, Color tint, bool ownColors);
  void PopulateOutline(UIDrawContext& context, Color tint);

  std::string text_;
  float fontSize_ = 32.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool wordWrap_ = true;
  float lineSpacing_ = 1.0f;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool autoSize_ = false;
  float minFontSize_ = 10.0f;
  float maxFontSize_ = 40.0f;
  bool ellipsis_ = false;

  mutable int layoutBuilds_ = 0;
  mutable TextLayoutResult layout_;
  mutable Rect layoutArea_;
  mutable bool layoutValid_ = false;
};

}  // namespace engine
