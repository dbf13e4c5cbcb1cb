/*
 * Carries a value from the SetText overloads to a display: the format is validated, the value
 * formatted, and the final string handed to the virtual SetTextNoFormat. The overrides call the
 * base version first, which may activate the object, and then write to a text, raise an event or
 * localise a term again. TextColorAnimation adds a colour routine on top of the event variant, and
 * NameAsLabel feeds its object's name into the same path.
 */
#include "presentation/ui/SetTextCore.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"

namespace flipride {

namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would never end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::string SetTextCore::FormatValue(const ZK::FormatArg& value) {
  const ZK::FormatArg args[] = {value};
  return ZK::FormatArgs(stringFormat, args);
}

void SetTextCore::SetTextFormat(const ZK::FormatArg& value) { SetTextNoFormat(FormatValue(value)); }

void SetTextCore::SetTextNoFormat(const std::string& /*text*/) {
  // Runs before the override delivers its text; TextColorAnimation depends on this, as it tests
  // for an active object right afterwards.
  if (showOnSet && !gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Changes the stored format itself: "[value] pts" becomes "{0} pts", and later writes find nothing
// left to replace.
void SetTextCore::ValidateStringFormat() { ReplaceAll(stringFormat, "[value]", "{0}"); }

// A copy (a row made from a template) writes to its own copied text.
void SetTextUI::RemapReferences(const engine::CloneContext& context) { textUI = context.Remap(textUI); }

void SetTextUI::SetTextNoFormat(const std::string& text) {
  SetTextCore::SetTextNoFormat(text);
  if (engine::Text* t = textUI.Get()) t->SetText(text);
}

void SetTextUI::SetColor(engine::Color color) {
  if (engine::Text* t = textUI.Get()) t->SetColor(color);
}

void SetTextRendered::RemapReferences(const engine::CloneContext& context) { textMesh = context.Remap(textMesh); }

void SetTextRendered::SetTextNoFormat(const std::string& text) {
  SetTextCore::SetTextNoFormat(text);
  if (engine::Text* t = textMesh.Get()) t->SetText(text);
}

void SetTextRendered::SetColor(engine::Color color) {
  if (engine::Text* t = textMesh.Get()) t->SetColor(color);
}

void SetTextEvent::SetTextNoFormat(const std::string& text) {
  SetTextCore::SetTextNoFormat(text);
  onTextChange.Raise(text);
}

void SetTextEvent::SetColor(engine::Color color) { onColorChange.Raise(color); }

void SetTextLocalized::RemapReferences(const engine::CloneContext& context) {
  localize = context.Remap(localize);
  textMesh = context.Remap(textMesh);
}

void SetTextLocalized::Awake() {
  if (engine::Localize* l = localize.Get()) {
    // Makes this component answer the term's parameter lookups through GetParameterValue.
    l->SetParameterProvider(this);
    l->onLocalize.Connect([this] { OnUpdateLocalization(); });
  }
}

std::string SetTextLocalized::FormatValue(const ZK::FormatArg& value) { return ZK::FormatValue(value); }

void SetTextLocalized::SetTextNoFormat(const std::string& text) {
  SetTextCore::SetTextNoFormat(text);
  // Must be stored before OnLocalize, which needs the new value for parameter "0".
  parameter1 = text;
  if (engine::Localize* l = localize.Get()) {
    // Set again here so that a write does not depend on Awake having run.
    l->SetParameterProvider(this);
    l->OnLocalize(true);
  }
}

void SetTextLocalized::SetColor(engine::Color color) {
  if (engine::Text* t = textMesh.Get()) t->SetColor(color);
  onColor.Raise(color);
}

std::optional<std::string> SetTextLocalized::GetParameterValue(std::string_view name) {
  if (name == "0") return parameter1;
  return std::nullopt;
}

void SetTextLocalized::SetTerm(const engine::LocalizedString& term) {
  if (term.mTerm.empty() || !term.Translation()) return;
  if (engine::Localize* l = localize.Get()) l->SetTerm(term.mTerm);
}

void TextColorAnimation::Awake() {
  if (hideOnCreate) HideNow();
}

void TextColorAnimation::OnDisable() {
  // When a parent was switched off, the object's own flag is still on; clearing it keeps an
  // interrupted animation's text from reappearing with the parent.
  if (hideWhenDone && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void TextColorAnimation::HideNow() {
  // The routine is stopped before the clear colour goes out, so no later animation frame can paint
  // over it.
  StopRoutine(animation_);
  animation_.Reset();
  onColorChange.Raise(engine::Color::clear());
}

// Starts no animation itself: it ends the running one and leaves the object either transparent or
// active, and the next text write starts the colours.
void TextColorAnimation::Restart() {
  if (hideOnCreate) {
    HideNow();
    return;
  }
  StopRoutine(animation_);
  animation_.Reset();
  gameObject()->SetActive(true);
}

void TextColorAnimation::SetTextNoFormat(const std::string& text) {
  SetTextEvent::SetTextNoFormat(text);
  // On an inactive object the text event has already gone out, but no routine is started.
  if (!gameObject()->activeInHierarchy()) return;
  StopRoutine(animation_);
  animation_ = StartRoutine(Animate());
}

engine::Routine TextColorAnimation::Animate() {
  float elapsed = 0.0f;
  while (elapsed < fadeTime) {
    // Time is added before the colour is read: with a fadeTime of 1 and frames of 0.25 the
    // gradient is read at 0.25, 0.5, 0.75 and 1. With a fadeTime of 0 the loop is skipped and only
    // the end colour is raised.
    elapsed += engine::Time::deltaTime();
    onColorChange.Raise(colorOverTime.Evaluate(fadeTime > 0.0f ? engine::Mathf::Clamp01(elapsed / fadeTime) : 0.0f));
    co_await engine::NextFrame{};
  }
  onColorChange.Raise(colorOverTime.Evaluate(1.0f));
  // Raised before the object is switched off, so listeners run ahead of the hiding.
  whenDone.Raise();
  if (hideWhenDone) gameObject()->SetActive(false);
  animation_.Reset();
}

void NameAsLabel::SetText(const std::string& value) {
  // The object's name is the only store for the text: it is renamed first, and UpdateText then
  // reads the name back.
  gameObject()->SetName(ZK::StringCaseUtility::ConvertCase(value, useCase));
  UpdateText();
}

void NameAsLabel::Start() { SetText(name()); }

void NameAsLabel::Update() {
  UpdateText();
  // After one update the component turns itself off; later changes then show only through SetText,
  // SetCase or UpdateText.
  if (update == UpdateType::Once) SetEnabled(false);
}

void NameAsLabel::UpdateText() {
  // A label found among the children is kept; while there is none, each call searches again.
  if (!label) label = gameObject()->GetComponentInChildren<SetTextCore>(false);
  if (SetTextCore* l = label.Get()) l->SetText(name());
}

void NameAsLabel::SetCase(ZK::StringCaseUtility::StringCases stringCase) {
  useCase = stringCase;
  SetText(name());
}

}  // namespace flipride
