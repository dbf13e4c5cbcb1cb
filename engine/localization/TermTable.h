#pragma once

#include <map>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"

namespace engine {

// The translations of one language: term name to text. `culture` names how
// the language writes numbers (CultureInfo); `rightToLeft` languages have
// their lines reversed for display.
//
//   { "type": "TermTable", "name": "English", "language": "English", "code": "en",
//     "culture": "en-US", "terms": { "Rarity/Common": "Common" } }
class TermTable : public Asset {
 public:
  std::string language;
  std::string code;
  std::string culture;
  bool rightToLeft = false;
  std::map<std::string, std::string, std::less<>> terms;

  template <class V>
  void Fields(V& v) {
    v("language", language, FieldFlags::Required);
    v("code", code);
    v("culture", culture);
    v("rightToLeft", rightToLeft);
    v("terms", terms);
  }
};

}  // namespace engine
