/*
 * Supplies the presentation layer with what it needs from gameplay, ads, audio and localization.
 * Static port objects are installed by address, and most calls are passed straight on to the
 * service behind them. Banner changes run the other way: the banner port listens to the banner
 * manager and raises its own signal, which works only between Follow and Unfollow. Connecting also
 * gives the time formats their translator, and disconnecting takes it away.
 */
#include "app/PresentationConnections.h"

#include <memory>
#include <string>

#include "core/time/TimeFormatSettings.h"
#include "core/util/Port.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "presentation/audio/AudioPorts.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/ports/PresentationPorts.h"
#include "presentation/ui/PerformanceMeasure.h"
#include "services/ads/AdService.h"
#include "services/ads/BannerManager.h"
#include "services/ads/QuandorAdsRewarded.h"

namespace flipride {

namespace {

// Copies both colours and both gradients whatever the mode is, so the caller need not know which
// of them the mode uses.
engine::MinMaxGradient ToParticleColor(const ParticleColorGradient& c) {
  engine::MinMaxGradient out;
  // Cast by number, so the two mode enums must keep the same values in the same order.
  out.mode = static_cast<engine::MinMaxGradientMode>(static_cast<int>(c.mode));
  out.colorMin = c.colorMin;
  out.colorMax = c.colorMax;
  out.gradientMin = c.gradientMin;
  out.gradientMax = c.gradientMax;
  return out;
}

class RunVisualsPort : public IRunVisuals {
 public:
  // Walks from the game manager over the run and its mode to the visual settings. If one link is
  // missing, as outside a run, it returns false and leaves the three outputs untouched.
  bool FloaterVisuals(engine::Gradient& floaterGradient, engine::MinMaxGradient& effectStartColor,
                      engine::MinMaxGradient& effectFlashColor) override {
    const GameManager* game = GameManager::Instance();
    const RunState* run = game ? game->runState.Get() : nullptr;
    // Held as a shared pointer, so the mode and its settings stay alive while the colours are
    // copied.
    const std::shared_ptr<BaseMode> mode = run ? run->Mode() : nullptr;
    const IModeSettings* settings = mode ? mode->Settings() : nullptr;
    const ModeVisualSettings* visuals = settings ? settings->VisualSettings() : nullptr;
    if (visuals == nullptr) return false;
    floaterGradient = visuals->floaterGradient;
    effectStartColor = ToParticleColor(visuals->floaterEffectStartColor);
    effectFlashColor = ToParticleColor(visuals->floaterEffectFlashColor);
    return true;
  }
  // Null until there is a game manager with a camera rig, so callers must test it.
  engine::Camera* MainCamera() override {
    const GameManager* game = GameManager::Instance();
    const CameraRig* rig = game ? game->cameraRig.Get() : nullptr;
    return rig ? rig->MainCamera() : nullptr;
  }
};

// The reward jingle follows the ad service's videos watched to the end.
class RewardedVideoEventsPort : public IRewardedVideoEvents {
 public:
  void AddWatchedListener(const ZK::Callback<>& callback) override {
    QuandorAdsRewarded::onSuccessfullyWatchedRv.AddListener(callback);
  }
  void RemoveWatchedListener(const ZK::Callback<>& callback) override {
    QuandorAdsRewarded::onSuccessfullyWatchedRv.RemoveListener(callback);
  }
};

// The controls' sounds are the audio service's samples.
class UISamplesPort : public IUISamples {
 public:
  void Play(UISample sample) override {
    // No handle is kept, so the source is played with auto clean-up on and has to find its own way
    // back to the pool.
    ZK::Audio::AudioSamplesExtension::Play(SampleOf(sample), 0.0f, nullptr, true);
  }

 private:
  static ZK::Audio::AudioSampleID SampleOf(UISample sample) {
    switch (sample) {
      case UISample::ButtonClickGeneric:
        return ZK::Audio::AudioSampleID::UI_ButtonClick_Generic;
      case UISample::SlotMachine:
        return ZK::Audio::AudioSampleID::UI_SlotMachine;
    }
    // Reached by a value without a case above: a new UISample plays the silent sample until it is
    // given one.
    return ZK::Audio::AudioSampleID::Silent;
  }
};

// The banner manager's published space; its change event is relayed to
// the toolkit's signal while connected.
class BannerSpacePort : public IBannerSpace {
 public:
  float bottomOffset() const override { return BannerManager::BottomOffset(); }
  float topOffset() const override { return BannerManager::TopOffset(); }
  bool needsBottomCover() const override { return BannerManager::NeedsBottomCover(); }
  // Hands out the port's own signal, not the manager's event, so toolkit listeners stay registered
  // while the port is unfollowed.
  engine::Signal<>& OnBannerChanged() override { return changed_; }

  // The callback holds this object's address, so the port must not move or be destroyed while
  // following. Unfollow builds an equal callback to remove it.
  void Follow() { BannerManager::OnBannerChanged.AddListener({this, &BannerSpacePort::Relay}); }
  void Unfollow() { BannerManager::OnBannerChanged.RemoveListener({this, &BannerSpacePort::Relay}); }

 private:
  void Relay() { changed_.Raise(); }
  engine::Signal<> changed_;
};

struct Ports {
  RunVisualsPort visuals;
  RewardedVideoEventsPort rewardedVideos;
  UISamplesPort samples;
  BannerSpacePort banner;
};

// One lasting instance, so the addresses installed on connecting are the ones removed on
// disconnecting.
Ports& All() {
  static Ports ports;
  return ports;
}

// Wraps a measure so that the toolkit can poll it: IsDone first, then MsTaken for the finished
// time.
class RunningMeasure : public IPerformanceMeasure {
 public:
  RunningMeasure(const std::string& category, const std::string& statName, int frames)
      : measure_(category, statName, frames) {}
  bool IsDone() const override { return measure_.isDone; }
  double MsTaken() const override { return measure_.msTaken; }

 private:
  PerformanceMeasure measure_;
};

class MeasuresPort : public IPerformanceMeasures {
 public:
  // Makes a separate measure for each call and gives it to the caller, so several can run side by
  // side.
  std::unique_ptr<IPerformanceMeasure> Start(const std::string& category, const std::string& statName,
                                             int frames) override {
    return std::make_unique<RunningMeasure>(category, statName, frames);
  }
};

MeasuresPort& Measures() {
  static MeasuresPort port;
  return port;
}

}  // namespace

void ConnectPresentationNeighbours() {
  Ports& p = All();
  Port<IRunVisuals>::Install(&p.visuals);
  Port<IRewardedVideoEvents>::Install(&p.rewardedVideos);
  Port<IUISamples>::Install(&p.samples);
  Port<IBannerSpace>::Install(&p.banner);
  Port<IPerformanceMeasures>::Install(&Measures());
  // Without this the offsets would still read correctly, but the toolkit would not hear that they
  // changed.
  p.banner.Follow();
  // Looks a term up when it is formatted, so the text follows the language in use at that moment.
  ZK::TimeFormatSettings::SetLocalizer([](std::string_view term) { return engine::Localization::Translate(term); });
}

void DisconnectPresentationNeighbours() {
  Ports& p = All();
  Port<IRunVisuals>::Uninstall(&p.visuals);
  Port<IRewardedVideoEvents>::Uninstall(&p.rewardedVideos);
  Port<IUISamples>::Uninstall(&p.samples);
  Port<IBannerSpace>::Uninstall(&p.banner);
  Port<IPerformanceMeasures>::Uninstall(&Measures());
  // Ends the relay, so the banner manager no longer calls into this port.
  p.banner.Unfollow();
  ZK::TimeFormatSettings::SetLocalizer(nullptr);
}

}  // namespace flipride
