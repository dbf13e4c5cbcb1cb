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
}

void ComplimentSpawner::OnDestroy() {
  if (!subscribed_) return;
  if (RunState* run = runState.Get())
    run->jumpCompleted.RemoveListener({this, &ComplimentSpawner::HandleJumpCompleted});
  subscribed_ = false;
}

const ComplimentSettings* ComplimentSpawner::Settings() const {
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
    if (set.ignore || static_cast<float>(set.flipThreshold) > threshold) continue;
    if (!best || set.flipThreshold > best->flipThreshold) best = &set;
  }
  return best;
}

void ComplimentSpawner::ShowPerfectMarker(const ComplimentSettings& s) {
  IFloatingTexts* texts = Port<IFloatingTexts>::Current();
  if (!texts) return;
  const engine::Vector3 at = BikePosition();
  if (IFloatingText* marker = texts->Spawn(s.perfectFollower.Get(), perfectFloaterSpawner.Get(), at, 1.0f, {})) {
    marker->SetWorldAnchor(at + texts->SpawnOffset(perfectFloaterSpawner.Get()));
  }
}

void ComplimentSpawner::HandleJumpCompleted(JumpData data) {
  const ComplimentSettings* s = Settings();
  if (!s || !ModeWantsCompliments()) return;
  if (data.perfect && data.TotalFlips() > 0) ShowPerfectMarker(*s);
  const ComplimentSet* set = ChooseSet(*s, data);
  if (!set) return;
  if (IFloatingText* last = LastFloater()) last->CutShort();
  const LocalizedTerm compliment = set->GetRandomComplimentFromSet(previousCompliment_);
  const std::string text = compliment.LocalizedText();
  if (text.empty()) {
    ZK::DevLog::LogError(this, CATEGORY,
                         "Invalid compliment string encountered. Please check compliment settings.\n"
                         "Quality: {0}\nFlipThreshold: {1}\nPerfect?: {2}",
                         set->complimentQuality, set->flipThreshold, data.perfect);
  }
  IFloatingTexts* texts = Port<IFloatingTexts>::Current();
  lastComplimentFloater_ = texts ? texts->Spawn(s->GetTemplate(set->complimentQuality), textFloaterSpawner.Get(),
                                                BikePosition(), set->scale, text)
                                 : nullptr;
  lastFloaterObject_ = dynamic_cast<engine::Component*>(lastComplimentFloater_);
  lastIsComponent_ = static_cast<bool>(lastFloaterObject_);
  PlayerAudio::Play(AudioSampleID::UI_Compliment);
  previousCompliment_ = compliment;
}

IFloatingText* ComplimentSpawner::LastFloater() const {
  if (!lastComplimentFloater_) return nullptr;
  if (lastIsComponent_ && !lastFloaterObject_) return nullptr;
  return lastComplimentFloater_;
}

}  // namespace flipride
