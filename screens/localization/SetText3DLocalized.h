#pragma once

#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/TextRenderer.h"
#include "gameplay/boot/ScreensPorts.h"

namespace flipride {

// A language the 3D text is set up for. Every text of the game is drawn
// with the one font the engine ships, so an entry carries no font of its
// own.
struct LanguageEntry {
  std::string language;

  template <class V>
  void Fields(V& v) {
    v("language", language);
  }
};

// A world-space text that shows a localised term in the current language
// (the road's distance markers), again whenever the language changes. In a
// language without an entry the text keeps what it showed; a term without a
// translation shows its own name, so the gap is seen.
class SetText3DLocalized : public engine::Component, public ILocalizedText3D {
 public:
  engine::Ref<engine::TextRenderer> text;
  std::vector<LanguageEntry> languages;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("languages", languages);
  }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  void SetContent(const std::string& term) override;
  const std::string& content() const { return content_; }

 private:
  void Refresh();
  bool HasEntryFor(const std::string& language) const;

  std::string content_;
  int connection_ = -1;
};

}  // namespace flipride
