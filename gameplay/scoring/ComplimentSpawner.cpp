/*
 * Listens for completed jumps and answers each with a floating compliment, a sound and, for
 * perfect flips, a marker at the bike. Start subscribes to the run and builds the floater pools;
 * OnDestroy takes the subscription back. For each jump, the flips or the air time select a list,
 * the highest threshold reached selects a set, and the set draws a term. The last term and the
 * last floater are kept between jumps, so that terms vary and a new text replaces the old one.
 */
#include "gameplay/scoring/ComplimentSpawner.h"

#include "core/collections/SettingsContainer.h"
#include "core/log/DevLog.h"
#include "engine/asset/TypeRegistry.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"

namespace flipride {

namespace {

// Also sets `threshold` to the measure the list is compared with. Flips in both directions are
// added up: two forward and one backward give the mixed list and 3. Air time counts only for a
// jump without flips.
const std::vector<ComplimentSet>& ListFor(const ComplimentSettings& s, const JumpData& d, float& threshold) {
  const std::int32_t f = d.flips.forwardFlips, b = d.flips.backwardFlips;
  if (b > 0 && f > 0) {
    threshold = static_cast<float>(f + b);
    return d.perfect ? s.perfectFlipFBCompliments : s.flipFBCompliments;
  }
  if (b > 0) {
    threshold = static_cast<float>(b);
    return d.perfect ? s.perfectFlipBCompliments : s.flipBCompliments;
  }
  if (f > 0) {
    threshold = static_cast<float>(f);
    return d.perfect ? s.perfectFlipFCompliments : s.flipFCompliments;
  }
  threshold = d.airtime;
  return d.perfect ? s.perfectAirTimeCompliments : s.airTimeCompliments;
}

}  // namespace

void ComplimentSpawner::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void ComplimentSpawner::Start() {
  if (RunState* run = runState.Get()) {
    run->jumpCompleted.AddListener({this, &ComplimentSpawner::HandleJumpCompleted});
    subscribed_ = true;
  }
  IFloatingTexts* texts = Port<IFloatingTexts>::Current();
  const ComplimentSettings* s = Settings();
  if (texts && s) BuildPools(*texts, *s);
}

void ComplimentSpawner::BuildPools(IFloatingTexts& texts, const ComplimentSettings& s) {
  floaterPools_.clear();
  for (const engine::Ref<engine::GameObject>& floaterTemplate : s.complimentQualities) {
    // A pool is added for every entry, so that pool positions match the quality indexes
    // PoolOfQuality looks up.
    floaterPools_.emplace_back(texts.AddPool(*gameObject(), floaterTemplate.Get()));
  }
  perfectPool_ = texts.AddPool(*gameObject(), s.perfectFollower.Get());
}

engine::Component* ComplimentSpawner::PoolOfQuality(const ComplimentSettings& s, std::int32_t quality) const {
  const std::optional<std::size_t> index = s.QualityIndex(quality);
  // The size is checked again because the pools are built once in Start: they stay empty if there
  // was no text service then.
  return index && *index < floaterPools_.size() ? floaterPools_[*index].Get() : nullptr;
}

void ComplimentSpawner::OnDestroy() {
  if (!subscribed_) return;
  if (RunState* run = runState.Get())
    run->jumpCompleted.RemoveListener({this, &ComplimentSpawner::HandleJumpCompleted});
  subscribed_ = false;
}

const ComplimentSettings* ComplimentSpawner::Settings() const {
  // An assigned asset wins over the one from the settings root; with neither, callers get null and
  // show nothing.
  if (settings) return settings.Get();
  const ZK::SettingsContainer* root = ZK::SettingsContainer::Instance();
  return root ? ZK::SettingsContainer::Get<ComplimentSettings>(root->complimentSettings) : nullptr;
}

bool ComplimentSpawner::ModeWantsCompliments() const {
  const RunState* run = runState.Get();
  const std::shared_ptr<BaseMode> mode = run ? run->Mode() : nullptr;
  const IModeSettings* s = mode ? mode->Settings() : nullptr;
  return s && s->ComplimentLanding();
}

engine::Vector3 ComplimentSpawner::BikePosition() const {
  const PlayerState* player = runState ? runState->PlayerState() : nullptr;
  return player ? player->Position() : engine::Vector3{};
}

const ComplimentSet* ComplimentSpawner::ChooseSet(const ComplimentSettings& s, const JumpData& data) {
  float threshold = 0.0f;
  const std::vector<ComplimentSet>& list = ListFor(s, data, threshold);
  const ComplimentSet* best = nullptr;
  for (const ComplimentSet& set : list) {
    // Thresholds are inclusive, and air time keeps its fraction: 2.7 seconds reaches a threshold
    // of 2 but not 3.
    if (set.ignore || static_cast<float>(set.flipThreshold) > threshold) continue;
    // With thresholds 1, 2 and 4, a jump of three flips takes the set for 2. The strict comparison
    // keeps the first of two equal sets, and the list need not be sorted.
    if (!best || set.flipThreshold > best->flipThreshold) best = &set;
  }
  return best;
}

void ComplimentSpawner::ShowPerfectMarker(IFloatingTexts& texts) {
  const engine::Vector3 at = BikePosition();
  if (engine::Component* marker = texts.Spawn(perfectPool_.Get(), perfectFloaterSpawner.Get(), at, 1.0f, {})) {
    // Anchored to the landing point plus the spawner's offset, so the marker stays there while the
    // bike rides on.
    texts.SetWorldAnchor(marker, at + texts.SpawnOffset(perfectFloaterSpawner.Get()));
  }
}

void ComplimentSpawner::HandleJumpCompleted(JumpData data) {
  const ComplimentSettings* s = Settings();
  if (!s || !ModeWantsCompliments()) return;
  IFloatingTexts* texts = Port<IFloatingTexts>::Current();
  // Comes before the set is chosen, so a perfect flip gets its marker even when no set matches.
  if (texts && data.perfect && data.TotalFlips() > 0) ShowPerfectMarker(*texts);
  const ComplimentSet* set = ChooseSet(*s, data);
  if (!set) return;
  // Cut short only once a new set is certain; a jump that earns no compliment leaves the current
  // text running.
  if (texts && lastComplimentFloater_) texts->CutShort(lastComplimentFloater_.Get());
  const LocalizedTerm compliment = set->GetRandomComplimentFromSet(previousCompliment_);
  const std::string text = compliment.LocalizedText();
  if (text.empty()) {
    ZK::DevLog::LogError(this, CATEGORY,
                         "Invalid compliment string encountered. Please check compliment settings.\n"
                         "Quality: {0}\nFlipThreshold: {1}\nPerfect?: {2}",
                         set->complimentQuality, set->flipThreshold, data.perfect);
  }
  lastComplimentFloater_ = texts ? texts->Spawn(PoolOfQuality(*s, set->complimentQuality), textFloaterSpawner.Get(),
                                                BikePosition(), set->scale, text)
                                 : nullptr;
  PlayerAudio::Play(AudioSampleID::UI_Compliment);
  // Stored for the next draw, which leaves this term out if the set has another.
  previousCompliment_ = compliment;
}

}  // namespace flipride
