#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/CultureInfo.h"
#include "engine/object/Signal.h"

namespace engine {

class TermTable;

// What fills the parameters of a translation: "{[NAME]}" in a text is
// replaced by the value given for NAME; a parameter without a value stays
// as written.
class ILocalizationParamsManager {
 public:
  virtual ~ILocalizationParamsManager() = default;
  virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

// The game's languages and the current one. Term tables are added by code,
// or, while none was added, are every TermTable of the main asset database;
// the first language is current until one is chosen. A term the current
// language lacks has no translation (std::nullopt): callers decide what to
// show, and the first miss of each term is logged once as a warning.
class Localization {
 public:
  static void AddTable(const TermTable* table);
  // Every TermTable of the main asset database.
  static void AddTablesFromAssets();
  static void Clear();

  static std::vector<std::string> Languages();
  static const std::string& CurrentLanguage();
  // False (and nothing changes) for a language without a table; otherwise
  // `onLocalize` is raised when the language changed.
  static bool SetCurrentLanguage(std::string_view language);
  // The current language's culture (the invariant one without a table).
  static CultureInfo CurrentCulture();

  static std::optional<std::string> Translate(std::string_view term);
  // With the parameters filled (from `parameters`, then the global ones),
  // and right-to-left lines reversed when asked and the language needs it.
  static std::optional<std::string> Translate(std::string_view term, bool fixForRTL,
                                              ILocalizationParamsManager* parameters);
  static bool HasTerm(std::string_view term);
  // The lines reversed when the current language is written right to left.
  static std::string FixForRTL(std::string_view text);

  static std::string ApplyParameters(std::string_view text, ILocalizationParamsManager* parameters);
  // Parameters every translation can use (the game's name, links).
  static void AddGlobalParameters(ILocalizationParamsManager* parameters);
  static void RemoveGlobalParameters(ILocalizationParamsManager* parameters);

  // Raised after the current language changed.
  static Signal<>& onLocalize();
};

}  // namespace engine
