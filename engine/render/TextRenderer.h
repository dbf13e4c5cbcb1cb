#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Renderer.h"

namespace engine {

// A text in the world (or, with `screenSpace`, at a screen point in pixels,
// always drawn), anchored at the object's position. Glyphs are rasterised
// at `fontSize` pixels; in the world one font pixel is `characterSize`
// world units. Lines are separated by '\n'. Without the font the text is
// skipped (the font reports it once).
class TextRenderer : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  bool screenSpace() const { return screenSpace_; }
  void SetScreenSpace(bool value) { screenSpace_ = value; }

  Color drawColor() const { return color_ * tint(0); }

  Rect bounds() const override;
  bool alwaysVisible() const override { return screenSpace_; }
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("text", text_);
    v("fontSize", fontSize_, FieldFlags::Positive);
    v("characterSize", characterSize_, FieldFlags::Positive);
    v("color", color_);
    v("anchor", anchor_);
    v("screenSpace", screenSpace_);
  }

 private:
  std::string text_;
  int fontSize_ = 32;
  float characterSize_ = 0.01f;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  bool screenSpace_ = false;
};

// Offset of a text box's lower-left corner from its anchor point.
Vector2 TextAnchorOffset(TextAnchor anchor, float width, float height);

}  // namespace engine
