/*
 * Finds the text of a term in the current language's table, fills in its parameters and, where the
 * language needs it, reverses its lines. Tables, language and listeners share one static state,
 * which lookups reach through Tables(). That function also drops dead tables, falls back to the
 * asset database and picks a valid language, so even a plain query can change the state.
 * SetCurrentLanguage raises the signal, while a language picked by AddTable or Tables() takes
 * effect without it.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <set>

#include "engine/asset/AssetDatabase.h"
#include "engine/localization/TermTable.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct LocalizationState {
  std::vector<Ref<TermTable>> tables;
  std::string current;
  // Not owned: a manager must be removed before it is destroyed, since ParameterValue calls
  // through these pointers.
  std::vector<ILocalizationParamsManager*> globals;
  // Keyed by term alone, so a term missing from two languages is logged once until Clear.
  std::set<std::string, std::less<>> reportedMisses;
  Signal<> localize;
};

LocalizationState& S() {
  static LocalizationState s;
  return s;
}

// The live tables; when none was added, those of the main asset database
// (so the game needs no set-up), and a current language that still has a
// table.
std::vector<const TermTable*> Tables() {
  auto& refs = S().tables;
  std::erase_if(refs, [](const Ref<TermTable>& r) { return !r; });
  if (refs.empty()) {
    // Stored, so the database is searched again only when the list is empty, and a later AddTable
    // extends these tables.
    for (TermTable* t : AssetDatabase::Main().FindAll<TermTable>()) refs.emplace_back(t);
  }
  std::vector<const TermTable*> out;
  for (const Ref<TermTable>& r : refs) out.push_back(r.Get());
  // If "German" is current and only English and French tables are left, the first one's "English"
  // takes over.
  if (!out.empty() &&
      std::none_of(out.begin(), out.end(), [](const TermTable* t) { return t->language == S().current; })) {
    S().current = out.front()->language;
  }
  return out;
}

const TermTable* CurrentTable() {
  for (const TermTable* t : Tables()) {
    if (t->language == S().current) return t;
  }
  return nullptr;
}

// Reverses the code points of each line (scripts written right to left).
std::string ReverseLines(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::vector<std::string_view> points;
    for (size_t i = start; i < end;) {
      // UTF-8 continuation bytes (10xxxxxx) stay with their lead byte, so "aé" becomes "éa" with
      // the é intact.
      size_t j = i + 1;
      while (j < end && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
      points.push_back(text.substr(i, j - i));
      i = j;
    }
    for (auto it = points.rbegin(); it != points.rend(); ++it) out += *it;
    if (end == text.size()) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::optional<std::string> ParameterValue(std::string_view name, ILocalizationParamsManager* local) {
  if (local) {
    if (auto v = local->GetParameterValue(name)) return v;
  }
  // Among the global managers, the earliest added one that has a value wins.
  for (ILocalizationParamsManager* g : S().globals) {
    if (auto v = g->GetParameterValue(name)) return v;
  }
  return std::nullopt;
}

}  // namespace

void Localization::AddTable(const TermTable* table) {
  if (table == nullptr) return;
  auto& tables = S().tables;
  Ref<TermTable> ref(const_cast<TermTable*>(table));
  if (std::find(tables.begin(), tables.end(), ref) != tables.end()) return;
  tables.push_back(ref);
  if (S().current.empty()) S().current = table->language;
}

void Localization::AddTablesFromAssets() {
  for (TermTable* t : AssetDatabase::Main().FindAll<TermTable>()) AddTable(t);
}

// Global parameters and listeners stay; the next lookup refills the list from the asset database.
void Localization::Clear() {
  S().tables.clear();
  S().current.clear();
  S().reportedMisses.clear();
}

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> out;
  for (const TermTable* t : Tables()) out.push_back(t->language);
  return out;
}

const std::string& Localization::CurrentLanguage() {
  // Called for its side effect: it settles the current language before it is read.
  Tables();
  return S().current;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  const auto tables = Tables();
  if (std::none_of(tables.begin(), tables.end(), [&](const TermTable* t) { return t->language == language; })) {
    return false;
  }
  // Tables() may just have made this language current: with none set before, asking for the first
  // table's language returns true without a signal.
  if (S().current == language) return true;
  S().current = std::string(language);
  S().localize.Raise();
  return true;
}

CultureInfo Localization::CurrentCulture() {
  const TermTable* t = CurrentTable();
  return CultureInfo::Get(t ? t->culture : "");
}

bool Localization::HasTerm(std::string_view term) {
  const TermTable* t = CurrentTable();
  return t && t->terms.find(term) != t->terms.end();
}

std::optional<std::string> Localization::Translate(std::string_view term) {
  const TermTable* t = CurrentTable();
  if (t) {
    auto it = t->terms.find(term);
    if (it != t->terms.end()) return it->second;
  }
  // The insertion succeeds only for a term not yet reported; an empty term is not logged.
  if (!term.empty() && S().reportedMisses.emplace(term).second) {
    Debug::LogWarning("Localization: no translation of '" + std::string(term) + "' in " +
                      (t ? t->language : std::string("any language")));
  }
  return std::nullopt;
}

std::optional<std::string> Localization::Translate(std::string_view term, bool fixForRTL,
                                                   ILocalizationParamsManager* parameters) {
  std::optional<std::string> text = Translate(term);
  if (!text) return text;
  // Filled before the reversal, which would turn "{[A]}" into "}]A[{" and hide the marker.
  const std::string filled = ApplyParameters(*text, parameters);
  return fixForRTL ? FixForRTL(filled) : filled;
}

std::string Localization::FixForRTL(std::string_view text) {
  const TermTable* t = CurrentTable();
  return t && t->rightToLeft ? ReverseLines(text) : std::string(text);
}

// For "Hi {[N]}!", open is 3 and close is 6, so the name is "N" and the scan goes on at 8.
// Inserted values are not scanned again, and an unclosed "{[" is copied as written with the rest.
std::string Localization::ApplyParameters(std::string_view text, ILocalizationParamsManager* parameters) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find("{[", i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find("]}", open + 2);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const std::string_view name = text.substr(open + 2, close - open - 2);
    if (auto value = ParameterValue(name, parameters)) {
      out += *value;
    } else {
      out.append(text.substr(open, close + 2 - open));
    }
    i = close + 2;
  }
  out.append(text.substr(i));
  return out;
}

void Localization::AddGlobalParameters(ILocalizationParamsManager* parameters) {
  auto& g = S().globals;
  if (parameters && std::find(g.begin(), g.end(), parameters) == g.end()) g.push_back(parameters);
}

void Localization::RemoveGlobalParameters(ILocalizationParamsManager* parameters) {
  std::erase(S().globals, parameters);
}

Signal<>& Localization::onLocalize() { return S().localize; }

}  // namespace engine
