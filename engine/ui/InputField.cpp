/*
 * Edits a UTF-8 string for one focused field at a time and mirrors it into a text component, with
 * the caret drawn as a child image. Focusing keeps a copy of the text, listens for presses
 * anywhere and turns the text input on; while focused, Update passes the frame's typing events to
 * ProcessEvent, which edits text_ at caret_ and shows the result. DeactivateInputField is the
 * common way out and undoes what focusing set up. caret_ is a byte offset that has to stay on a
 * code point boundary inside text_, so code that changes the one adjusts the other.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

Ref<InputField>& FocusedField() {
  static Ref<InputField> field;
  return field;
}

// UTF-8 continuation bytes have the form 10xxxxxx: in "é" (0xC3 0xA9) the second byte matches, so
// the caret steps over it and never splits a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// From 3 in "aé" (three bytes) the first step lands on a continuation byte at 2 and goes on to 1,
// where the é starts.
std::size_t PreviousBoundary(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(s[at])) --at;
  return at;
}

std::size_t NextBoundary(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  ++at;
  while (at < s.size() && IsContinuation(s[at])) ++at;
  return at;
}

// The first `count` code points of the text (all when it has fewer).
std::size_t PrefixOfCodePoints(std::string_view s, int count) {
  std::size_t at = 0;
  for (int n = 0; n < count && at < s.size(); ++n) {
    ++at;
    while (at < s.size() && IsContinuation(s[at])) ++at;
  }
  return at;
}

// What a field of this line type keeps of a typed or set text: carriage
// returns never, line feeds only in a multi-line field.
std::string Acceptable(std::string_view typed, InputLineType lineType) {
  // "a\r\nb" becomes "a\nb" in a multi-line field and "ab" in a single-line one. Going byte by
  // byte is enough, as neither value occurs inside a longer UTF-8 sequence.
  std::string out;
  out.reserve(typed.size());
  for (char c : typed) {
    if (c == '\r' || (c == '\n' && lineType == InputLineType::SingleLine)) continue;
    out += c;
  }
  return out;
}

}  // namespace

InputField* InputField::focused() { return FocusedField().Get(); }

void InputField::SetText(std::string text) {
  // Filtering comes before the cut, so dropped characters do not use up the limit.
  text = Acceptable(text, lineType);
  if (characterLimit > 0) text.resize(PrefixOfCodePoints(text, characterLimit));
  text_ = std::move(text);
  caret_ = text_.size();
  ShowText();
}

void InputField::Awake() {
  Selectable::Awake();
  // Typed markup has to show as typed, and UpdateCaret measures with rich text off, so the two
  // must agree.
  if (Text* t = textComponent.Get()) t->SetRichText(false);
  ShowText();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  if (focused_) DeactivateInputField(false);
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  // The press listener captures `this` and must be disconnected before the object goes. When
  // OnDisable has already ended the edit, this does nothing.
  if (focused_) DeactivateInputField(false);
}

void InputField::RemapReferences(const CloneContext& context) {
  targetGraphic = context.Remap(targetGraphic);
  textComponent = context.Remap(textComponent);
  placeholder = context.Remap(placeholder);
  // Remapped like the rest, so that a clone of a field that already has a caret does not drive the
  // caret of its source.
  caretImage_ = context.Remap(caretImage_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActive() || !IsInteractable()) return;
  // The other field confirms while it is still the registered one, so its onEndEdit handlers run
  // before this field takes the focus.
  if (InputField* other = focused()) other->DeactivateInputField(true);
  focused_ = true;
  FocusedField() = this;
  textBeforeEdit_ = text_;
  caret_ = text_.size();
  focusFrame_ = Time::frameCount();
  blinkStart_ = Time::unscaledTime();
  fingerListener_ = TouchInput::onFingerDown().Connect([this](const Finger& f) { OnFingerDownAnywhere(f); });
  TextInput::SetActive(true);
  ShowText();
}

void InputField::DeactivateInputField(bool confirm) {
  if (!focused_) return;
  // Cleared first, so that a nested call returns at the check above and ShowText below already
  // counts the field as idle.
  focused_ = false;
  if (FocusedField().Get() == this) FocusedField() = Ref<InputField>();
  TouchInput::onFingerDown().Disconnect(fingerListener_);
  fingerListener_ = -1;
  if (focused() == nullptr) TextInput::SetActive(false);
  if (!confirm) text_ = textBeforeEdit_;
  caret_ = text_.size();
  UpdateCaret();
  ShowText();
  // Raised last: handlers find the field unfocused, with its final text shown and the listener
  // gone.
  if (confirm) onEndEdit.Raise(text_);
}

bool InputField::IsOwnObject(const GameObject* hit) const {
  return hit != nullptr && (hit == gameObject() || hit->transform()->IsChildOf(transform()));
}

// A press that lands anywhere but on the field ends the edit, before the
// press does what it does there (a button's click sees the edit made).
void InputField::OnFingerDownAnywhere(const Finger& finger) {
  const EventSystem* events = EventSystem::current();
  if (events != nullptr) {
    const std::vector<EventSystem::RaycastResult> hits = events->RaycastAll(finger.screenPosition);
    // Just the first hit counts, so a press is outside when another object is hit ahead of the
    // field. Children of the field, such as its text, count as the field.
    if (!hits.empty() && IsOwnObject(hits.front().gameObject)) return;
  }
  DeactivateInputField(true);
}

void InputField::ProcessEvent(const TextInputEvent& event) {
  using Kind = TextInputEvent::Kind;
  if (!focused_) return;
  // Restarting the blink keeps the caret visible while keys come in.
  blinkStart_ = Time::unscaledTime();
  switch (event.kind) {
    case Kind::Characters:
      Insert(event.text);
      break;
    case Kind::NewLine:
      if (lineType == InputLineType::MultiLine) Insert("\n");
      break;
    case Kind::Backspace:
      EraseBefore();
      break;
    case Kind::Delete:
      EraseAfter();
      break;
    case Kind::Left:
      caret_ = PreviousBoundary(text_, caret_);
      break;
    case Kind::Right:
      caret_ = NextBoundary(text_, caret_);
      break;
    case Kind::Home:
    case Kind::End:
      MoveToLineEdge(event.kind == Kind::End);
      break;
    case Kind::Submit:
      // DeactivateInputField refreshes the display itself, so this case and the next return
      // instead of reaching ShowText.
      DeactivateInputField(true);
      return;
    case Kind::Cancel:
      DeactivateInputField(false);
      return;
  }
  ShowText();
}

void InputField::Insert(std::string_view typed) {
  std::string accepted = Acceptable(typed, lineType);
  if (characterLimit > 0) {
    // With a limit of 5 and 4 code points present, typing "abc" leaves room for 1 and inserts "a".
    // Room can be negative when the limit was lowered after the text was set; then nothing goes
    // in.
    const int room = characterLimit - FixedMetricsFont::CodePoints(text_);
    accepted.resize(room > 0 ? PrefixOfCodePoints(accepted, room) : 0);
  }
  if (accepted.empty()) return;
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
  Changed();
}

void InputField::EraseBefore() {
  if (caret_ == 0) return;
  const std::size_t from = PreviousBoundary(text_, caret_);
  text_.erase(from, caret_ - from);
  caret_ = from;
  Changed();
}

void InputField::EraseAfter() {
  if (caret_ >= text_.size()) return;
  text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
  Changed();
}

// In "ab\ncd" with the caret at 4, end finds no later line feed and goes to 5, while home finds
// the one at 2 and goes to 3. A caret already at an edge stays there.
void InputField::MoveToLineEdge(bool end) {
  if (end) {
    const std::size_t lf = text_.find('\n', caret_);
    caret_ = lf == std::string::npos ? text_.size() : lf;
  } else {
    // At 0, caret_ - 1 would wrap round to the largest offset and search the whole text.
    const std::size_t lf = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
    caret_ = lf == std::string::npos ? 0 : lf + 1;
  }
}

void InputField::Changed() { onValueChanged.Raise(text_); }

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) t->SetText(!focused_ && idleDisplay ? idleDisplay(text_) : text_);
  if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::Update() {
  Selectable::Update();
  // What was sampled in the frame of the focus was typed before it.
  if (focused_ && Time::frameCount() != focusFrame_) {
    // The loop runs over its own copy and checks the focus before each event, as a submit, a
    // cancel or a handler can end the edit midway; the remaining events are then dropped.
    const std::vector<TextInputEvent> events = TextInput::events();
    for (const TextInputEvent& e : events) {
      if (!focused_) break;
      ProcessEvent(e);
    }
  }
  UpdateCaret();
}

Image* InputField::EnsureCaret() {
  if (Image* image = caretImage_.Get()) return image;
  Text* t = textComponent.Get();
  if (t == nullptr) return nullptr;
  GameObject* go = GameObject::Create("Caret");
  go->transform()->SetParent(t->transform(), false);
  auto* rt = go->AddComponent<RectTransform>();
  // Anchored to the lower-left corner of the text's rectangle and held by its own upper-left
  // corner, which is the point UpdateCaret computes.
  rt->SetAnchorMin({0.0f, 0.0f});
  rt->SetAnchorMax({0.0f, 0.0f});
  rt->SetPivot({0.0f, 1.0f});
  Image* image = go->AddComponent<Image>();
  image->raycastTarget = false;
  caretImage_ = image;
  return image;
}

// The caret sits after the text before it, laid out as the text component
// lays out the whole text, on the line that text ends on.
void InputField::UpdateCaret() {
  const float period = caretBlinkRate > 0.0f ? 1.0f / caretBlinkRate : 0.0f;
  // A rate of 0.85 gives a period of about 1.18 seconds, with the caret on for the first half. A
  // rate of 0 gives period 0, which must skip fmod.
  const bool blinkOn = period == 0.0f || std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
  // An unfocused field does not create a caret; it just hides one it already has.
  Image* image = focused_ ? EnsureCaret() : caretImage_.Get();
  if (image == nullptr) return;
  image->gameObject()->SetActive(focused_ && blinkOn);
  Text* t = textComponent.Get();
  if (!focused_ || !blinkOn || t == nullptr) return;
  const RectTransform* area = t->rectTransform();
  if (area == nullptr) return;
  const Rect rect = area->rect();
  TextLayoutSettings s;
  s.fontSize = t->fontSize();
  s.alignment = t->alignment();
  s.richText = false;
  s.wordWrap = t->wordWrap();
  s.lineSpacing = t->lineSpacing();
  const std::string_view before(text_.data(), caret_);
  const TextLayoutResult upToCaret = LayoutText(before, s, rect);
  const TextLayoutResult& whole = t->layout();
  const std::size_t line = upToCaret.lines.empty() ? 0 : upToCaret.lines.size() - 1;
  const TextLine mine = upToCaret.lines.empty() ? TextLine{} : upToCaret.lines[line];
  // The alignment shifts a line by its full width, so that comes from the whole text's layout; the
  // part before the caret gives the distance into the line.
  const TextLine shown = line < whole.lines.size() ? whole.lines[line] : mine;
  // Trailing spaces do not count towards a laid-out line's width.
  const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const std::size_t lastInk = before.find_last_not_of(' ');
  // For "ab  " the last ink is at 1, so 4 - 1 - 1 = 2 spaces are added back. When the line holds
  // nothing but spaces, the last ink lies before its start and the whole line counts.
  const std::size_t spaces = lastInk == std::string_view::npos || lastInk < lineStart ? before.size() - lineStart
                                                                                      : before.size() - lastInk - 1;
  const int column = static_cast<int>(s.alignment) % 3;
  // In a rectangle 200 wide, a centred line (column 1) of 80 starts at (200 - 80) * 0.5 = 60;
  // column 2 doubles that to 120, and column 0 gives 0.
  const float x = (rect.width - shown.width) * 0.5f * static_cast<float>(column) + mine.width +
                  TextMetrics::Width(std::string(spaces, ' '), s.fontSize);
  const float top = (whole.lines.empty() ? mine.top : shown.top) - rect.yMin();
  RectTransform* caretRect = image->rectTransform();
  caretRect->SetAnchoredPosition({x, top});
  caretRect->SetSizeDelta({caretWidth, TextMetrics::LineHeight(s.fontSize)});
  image->SetColor(caretColor);
}

}  // namespace engine
