#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/events/ValueEvents.h"
#include "core/util/Format.h"
#include "core/util/StringCaseUtility.h"
#include "engine/asset/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

namespace flipride {

// The one interface through which screens show a value: the value is
// formatted with `stringFormat` (argument 0 is the value; "[value]" is
// accepted and rewritten to "{0}" at the next write) and handed to whatever
// displays it. With `showOnSet`, a write first activates the component's own
// object when that object itself is inactive (an inactive parent is left
// alone).
class SetTextCore : public engine::Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("showOnSet", showOnSet);
    v("stringFormat", stringFormat);
  }

  bool showOnSet = false;
  std::string stringFormat = "{0}";
  ZK::VoidEvent onUpdateLocalization;

  void SetText(std::int32_t value) { SetValue(ZK::FormatArg(value)); }
  void SetText(double value) { SetValue(ZK::FormatArg(value)); }
  void SetText(float value) { SetValue(ZK::FormatArg(value)); }
  void SetText(const std::string& value) { SetValue(ZK::FormatArg(value)); }
  void SetText(const char* value) { SetValue(ZK::FormatArg(value)); }
  // Any other value ("object").
  void SetText(const ZK::FormatArg& value) { SetValue(value); }

  virtual std::string FormatValue(const ZK::FormatArg& value);
  virtual void SetTextFormat(const ZK::FormatArg& value);
  // Shows a text that is already final.
  virtual void SetTextNoFormat(const std::string& text);
  virtual void ValidateStringFormat();
  virtual void SetColor(engine::Color color) = 0;

  void OnUpdateLocalization() { onUpdateLocalization.Raise(); }

 private:
  void SetValue(const ZK::FormatArg& value) {
    ValidateStringFormat();
    SetTextFormat(value);
  }
};

// Writes to a basic canvas text.
class SetTextUI : public SetTextCore {
 public:
  template <class V>
  void Fields(V& v) {
    SetTextCore::Fields(v);
    v("textUI", textUI);
  }
  engine::Ref<engine::Text> textUI;

  // A copy (a prefab's instance) writes to its own copy of the text.
  void RemapReferences(const engine::CloneContext& context) override;
  void SetTextNoFormat(const std::string& text) override;
  void SetColor(engine::Color color) override;
};

// Writes to a rich text.
class SetTextRendered : public SetTextCore {
 public:
  template <class V>
  void Fields(V& v) {
    SetTextCore::Fields(v);
    v("textMesh", textMesh);
  }
  engine::Ref<engine::Text> textMesh;

  void SetTextNoFormat(const std::string& text) override;
  void SetColor(engine::Color color) override;
};

// Raises events that other components listen to.
class SetTextEvent : public SetTextCore {
 public:
  ZK::StringEvent onTextChange;
  ZK::ColorEvent onColorChange;

  void SetTextNoFormat(const std::string& text) override;
  void SetColor(engine::Color color) override;
};

// Shows a localised term with the value as its parameter named "0" (the
// value's own text: `stringFormat` is not used); the term is localised again
// at every write, whether or not the language changed.
class SetTextLocalized : public SetTextCore, public engine::ILocalizationParamsManager {
 public:
  template <class V>
  void Fields(V& v) {
    SetTextCore::Fields(v);
    v("localize", localize);
    v("textMesh", textMesh);
  }

  engine::Ref<engine::Localize> localize;
  engine::Ref<engine::Text> textMesh;
  std::string parameter1;
  ZK::ColorEvent onColor;

  void Awake() override;
  std::string FormatValue(const ZK::FormatArg& value) override;
  void ValidateStringFormat() override {}
  void SetTextNoFormat(const std::string& text) override;
  void SetColor(engine::Color color) override;
  // The value for parameter "0"; none for any other name.
  std::optional<std::string> GetParameterValue(std::string_view name) override;
  // Ignored for a term without a translation or an empty name.
  void SetTerm(const engine::LocalizedString& term);
};

// A text event whose every new text restarts a colour animation along
// `colorOverTime` over `fadeTime` seconds of scaled time.
class TextColorAnimation : public SetTextEvent {
 public:
  template <class V>
  void Fields(V& v) {
    SetTextEvent::Fields(v);
    v("colorOverTime", colorOverTime);
    v("fadeTime", fadeTime, engine::FieldFlags::NonNegative);
    v("hideOnCreate", hideOnCreate);
    v("hideWhenDone", hideWhenDone);
  }

  engine::Gradient colorOverTime;
  float fadeTime = 1.0f;
  bool hideOnCreate = false;
  bool hideWhenDone = false;
  ZK::VoidEvent whenDone;

  void Awake() override;
  void OnDisable() override;
  void SetTextNoFormat(const std::string& text) override;
  void SetColor(engine::Color color) override { onColorChange.Raise(color); }

  // Stops the animation and shows transparent black.
  void HideNow();
  void Restart();
  bool IsAnimating() const { return animation_.IsRunning(); }

 private:
  engine::Routine Animate();
  engine::RoutineHandle animation_;
};

// Shows its object's name (in a letter case) on a set-text component.
class NameAsLabel : public engine::Component {
 public:
  enum class UpdateType : std::int32_t { Once = 0, Always = 1 };
  ENGINE_MEMBER_ENUM_NAMES(UpdateType, Once, Always)

  template <class V>
  void Fields(V& v) {
    v("label", label);
    v("useCase", useCase);
    v("update", update);
  }

  engine::Ref<SetTextCore> label;
  ZK::StringCaseUtility::StringCases useCase = ZK::StringCaseUtility::StringCases::Title;
  UpdateType update = UpdateType::Once;

  const std::string& text() const { return name(); }
  void SetText(const std::string& value);
  void Start() override;
  void Update() override;
  void UpdateText();
  void SetCase(ZK::StringCaseUtility::StringCases stringCase);
};

}  // namespace flipride
