/*
 * Turns a compliment set into one term to show, a term into display text, and a quality number
 * into a template. A set avoids repeating the term the caller passes in as the previous one.
 */
#include "gameplay/scoring/ComplimentSettings.h"

#include "core/util/RandomExtensions.h"
#include "engine/object/GameObject.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace flipride {

std::string LocalizedTerm::LocalizedText() const {
  if (const ITermLocalizer* localizer = Port<ITermLocalizer>::Current()) {
    if (std::optional<std::string> text = localizer->Localize(term)) return *text;
  }
  return defaultText;
}

LocalizedTerm ComplimentSet::GetRandomComplimentFromSet(const LocalizedTerm& previousCompliment) const {
  if (localizedCompliments.empty()) return {};
  std::vector<const LocalizedTerm*> candidates;
  for (const LocalizedTerm& t : localizedCompliments) {
    // Entries are compared by term alone, so duplicates of the previous term drop out together.
    if (t.term != previousCompliment.term) candidates.push_back(&t);
  }
  if (candidates.empty()) return previousCompliment;
  return *ZK::RandomExtensions::GetRandom(candidates);
}

std::optional<std::size_t> ComplimentSettings::QualityIndex(std::int32_t quality) const {
  const std::int32_t q = quality == 0 ? defaultComplimentQuality : quality;
  // Qualities count from 1: with three templates, 3 gives index 2 and 4 gives none. A default
  // below 1 gives none too.
  if (q < 1 || static_cast<std::size_t>(q) > complimentQualities.size()) return std::nullopt;
  return static_cast<std::size_t>(q - 1);
}

engine::GameObject* ComplimentSettings::GetTemplate(std::int32_t quality) const {
  const std::optional<std::size_t> index = QualityIndex(quality);
  return index ? complimentQualities[*index].Get() : nullptr;
}

}  // namespace flipride
