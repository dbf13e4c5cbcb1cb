#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/asset/Fields.h"
#include "engine/input/TextInput.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;
struct Finger;

enum class InputLineType { SingleLine = 0, MultiLine = 1 };
ENGINE_ENUM_NAMES(InputLineType, SingleLine, MultiLine)

// A field the player types into. A click focuses it (the caret goes to the
// end) and turns the text input on; typed characters go in at the caret,
// backspace and delete remove the character before or after it, left,
// right, home and end move it (home and end within the line). Enter
// confirms; in a MultiLine field a new-line key (shift + enter) inserts a
// line feed, a SingleLine field never holds one. Escape puts back the text
// of before the focus. A press anywhere outside the field confirms too, and
// a field that is switched off while focused drops the edit. The text is
// kept to `characterLimit` characters (code points; 0: no limit).
//
// `textComponent` shows the text (plain, not rich), with a caret while
// focused; an unfocused field shows `idleDisplay` of its text when that is
// set (say, lines joined for a short row). `placeholder` shows while the
// text is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("text", text_);
    v("characterLimit", characterLimit, FieldFlags::NonNegative);
    v("lineType", lineType);
    v("caretColor", caretColor);
    v("caretWidth", caretWidth, FieldFlags::Positive);
    v("caretBlinkRate", caretBlinkRate, FieldFlags::NonNegative);
  }

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  InputLineType lineType = InputLineType::SingleLine;
  Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
  float caretWidth = 2.0f;
  // Blinks per second; 0 keeps the caret on.
  float caretBlinkRate = 0.85f;
  std::function<std::string(std::string_view)> idleDisplay;

  // Raised with the text after every change made by typing.
  Signal<const std::string&> onValueChanged;
  // Raised with the text when an edit is confirmed (enter, or a press
  // elsewhere), not when it is cancelled.
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (limited as typed text is) without raising events; the
  // caret goes to the end.
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  // Byte offset of the caret in the text.
  std::size_t caretPosition() const { return caret_; }

  void ActivateInputField();
  // Ends editing: confirmed (raising onEndEdit) or cancelled (the text of
  // before the focus comes back).
  void DeactivateInputField(bool confirm);
  // One typing step, as the focused field takes it from the text input.
  void ProcessEvent(const TextInputEvent& event);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const CloneContext& context) override;
  void OnPointerClick(PointerEventData& eventData) override;

  // The focused field, if any (one at a time).
  static InputField* focused();

 private:
  void Insert(std::string_view typed);
  void EraseBefore();
  void EraseAfter();
  void MoveToLineEdge(bool end);
  void Changed();
  void ShowText();
  void UpdateCaret();
  Image* EnsureCaret();
  void OnFingerDownAnywhere(const Finger& finger);
  bool IsOwnObject(const GameObject* hit) const;

  std::string text_;
  std::string textBeforeEdit_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  float blinkStart_ = 0.0f;
  Ref<Image> caretImage_;
  int fingerListener_ = -1;
  int focusFrame_ = -1;
};

}  // namespace engine
