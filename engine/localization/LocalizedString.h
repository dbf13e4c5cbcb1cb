#pragma once

#include <optional>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/localization/Localization.h"

namespace engine {

// A reference to a localisation term: configured by name, translated when it
// is shown. An empty term is "no term".
struct LocalizedString {
  std::string mTerm;

  LocalizedString() = default;
  LocalizedString(std::string term) : mTerm(std::move(term)) {}  // NOLINT: a term name is a term reference

  bool IsEmpty() const { return mTerm.empty(); }
  // The translation in the current language; none for an empty or missing
  // term.
  std::optional<std::string> Translation() const {
    if (mTerm.empty()) return std::nullopt;
    return Localization::Translate(mTerm);
  }
  // The translation, or an empty text.
  std::string ToString() const { return Translation().value_or(std::string()); }

  bool operator==(const LocalizedString&) const = default;

  template <class V>
  void Fields(V& v) {
    v("mTerm", mTerm);
  }
};

}  // namespace engine
