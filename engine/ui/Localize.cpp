/*
 * Looks a term up in the current language and writes the result to a text when enabled, when the
 * term is set and when Localization::onLocalize is raised. Each of these goes through OnLocalize,
 * which skips the write if language and term match the last one. A new parameter value alone is
 * therefore shown only by a forced call.
 */
#include "engine/ui/Localize.h"

#include "engine/localization/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The parameter providers of one object, asked in component order.
class ObjectParameters : public ILocalizationParamsManager {
 public:
  ObjectParameters(const GameObject& go, ILocalizationParamsManager* first) : go_(go), first_(first) {}
  std::optional<std::string> GetParameterValue(std::string_view name) override {
    if (first_) {
      if (auto v = first_->GetParameterValue(name)) return v;
    }
    for (Component* c : go_.GetComponents<Component>()) {
      if (auto* p = dynamic_cast<ILocalizationParamsManager*>(c)) {
        // The first provider with a value wins; nullopt passes the question to the next one.
        if (auto v = p->GetParameterValue(name)) return v;
      }
    }
    return std::nullopt;
  }

 private:
  const GameObject& go_;
  ILocalizationParamsManager* first_;
};

}  // namespace

Text* Localize::TargetText() const { return target ? target.Get() : gameObject()->GetComponent<Text>(); }

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize(false);
}

void Localize::OnLocalize(bool force) {
  const std::string& language = Localization::CurrentLanguage();
  if (!force && written_ && language == lastLanguage_ && term_ == lastTerm_) return;
  Text* text = TargetText();
  // Leaves the record of the last write as it was, so a later call still writes once a text and a
  // term are there.
  if (text == nullptr || term_.empty()) return;
  ObjectParameters parameters(*gameObject(), provider_);
  const std::optional<std::string> translation = Localization::Translate(term_, true, &parameters);
  text->SetText(translation ? *translation : term_);
  lastLanguage_ = language;
  lastTerm_ = term_;
  written_ = true;
  // Raised after the record is updated, so a handler that calls OnLocalize unforced with nothing
  // changed returns at once instead of looping.
  onLocalize.Raise();
}

void Localize::OnEnable() {
  connection_ = Localization::onLocalize().Connect([this] { OnLocalize(false); });
  OnLocalize(false);
}

void Localize::OnDisable() {
  Localization::onLocalize().Disconnect(connection_);
  connection_ = -1;
}

}  // namespace engine
