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
#include "presentation/ports/PresentationPorts.h"
#include "presentation/ui/PerformanceMeasure.h"

namespace flipride {

namespace {

engine::MinMaxGradient ToParticleColor(const ParticleColorGradient& c) {
  engine::MinMaxGradient out;
  out.mode = static_cast<engine::MinMaxGradientMode>(static_cast<int>(c.mode));
  out.colorMin = c.colorMin;
  out.colorMax = c.colorMax;
  out.gradientMin = c.gradientMin;
  out.gradientMax = c.gradientMax;
  return out;
}

class RunVisualsPort : public IRunVisuals {
 public:
  bool FloaterVisuals(engine::Gradient& floaterGradient, engine::MinMaxGradient& effectStartColor,
                      engine::MinMaxGradient& effectFlashColor) override {
    const GameManager* game = GameManager::Instance();
    const RunState* run = game ? game->runState.Get() : nullptr;
    const std::shared_ptr<BaseMode> mode = run ? run->Mode() : nullptr;
    const IModeSettings* settings = mode ? mode->Settings() : nullptr;
    const ModeVisualSettings* visuals = settings ? settings->VisualSettings() : nullptr;
    if (visuals == nullptr) return false;
    floaterGradient = visuals->floaterGradient;
    effectStartColor = ToParticleColor(visuals->floaterEffectStartColor);
    effectFlashColor = ToParticleColor(visuals->floaterEffectFlashColor);
    return true;
  }
  engine::Camera* MainCamera() override {
    const GameManager* game = GameManager::Instance();
    const CameraRig* rig = game ? game->cameraRig.Get() : nullptr;
    return rig ? rig->MainCamera() : nullptr;
  }
};

RunVisualsPort& Visuals() {
  static RunVisualsPort port;
  return port;
}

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
  Port<IRunVisuals>::Install(&Visuals());
  Port<IPerformanceMeasures>::Install(&Measures());
  ZK::TimeFormatSettings::SetLocalizer([](std::string_view term) { return engine::Localization::Translate(term); });
}

void DisconnectPresentationNeighbours() {
  Port<IRunVisuals>::Uninstall(&Visuals());
  Port<IPerformanceMeasures>::Uninstall(&Measures());
  ZK::TimeFormatSettings::SetLocalizer(nullptr);
}

}  // namespace flipride
