#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ILocalizationParamsManager;
class Text;

// Shows one term on a text (`target`, else the text on its own object) in
// the current language, again whenever the language changes. Parameters
// "{[NAME]}" are filled by the parameter providers on the same object
// (components that implement ILocalizationParamsManager) after the provider
// set by code, then the global ones. A term without a translation shows its own name, so the gap is
// seen. `onLocalize` is raised after each write.
class Localize : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("term", term_);
    v("target", target);
  }

  Ref<Text> target;
  Signal<> onLocalize;

  const std::string& term() const { return term_; }
  // A provider asked first for parameter values (a component elsewhere that
  // owns the values); null for none. Not owned.
  void SetParameterProvider(ILocalizationParamsManager* provider) { provider_ = provider; }
  // Changes the term and shows it.
  void SetTerm(std::string term);
  // Writes the translation; unless forced, only when the language or the
  // term changed since the last write.
  void OnLocalize(bool force = false);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Text* TargetText() const;

  std::string term_;
  std::string lastLanguage_;
  std::string lastTerm_;
  bool written_ = false;
  int connection_ = -1;
  ILocalizationParamsManager* provider_ = nullptr;
};

}  // namespace engine
