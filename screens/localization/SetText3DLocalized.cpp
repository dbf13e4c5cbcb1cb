/*
 * Keeps a term and writes its translation to the label. Awake, a language change and new content
 * all lead to Refresh, which works from the stored term, so a term set earlier can be translated
 * again later.
 */
#include "screens/localization/SetText3DLocalized.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/localization/Localization.h"

namespace flipride {

void SetText3DLocalized::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void SetText3DLocalized::Awake() {
  connection_ = engine::Localization::onLocalize().Connect([this] { Refresh(); });
  Refresh();
}

void SetText3DLocalized::OnDestroy() {
  // Minus one means not connected; resetting it below makes a repeated call do nothing.
  if (connection_ >= 0) engine::Localization::onLocalize().Disconnect(connection_);
  connection_ = -1;
}

void SetText3DLocalized::SetContent(const std::string& term) {
  content_ = term;
  Refresh();
}

bool SetText3DLocalized::HasEntryFor(const std::string& language) const {
  return std::any_of(languages.begin(), languages.end(),
                     [&](const LanguageEntry& entry) { return entry.language == language; });
}

void SetText3DLocalized::Refresh() {
  engine::TextRenderer* label = text.Get();
  // An empty language list matches no language, so the label is then left untouched.
  if (label == nullptr || content_.empty() || !HasEntryFor(engine::Localization::CurrentLanguage())) return;
  const std::optional<std::string> translation = engine::Localization::Translate(content_);
  label->SetText(translation ? *translation : content_);
}

}  // namespace flipride
