#include "app/PresentationConnections.h"

#include "core/util/Port.h"
#include "core/time/TimeFormatSettings.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "presentation/ports/PresentationPorts.h"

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

}  // namespace

void ConnectPresentationNeighbours() {
  Port<IRunVisuals>::Install(&Visuals());
  ZK::TimeFormatSettings::SetLocalizer([](std::string_view term) { return engine::Localization::Translate(term); });
}

void DisconnectPresentationNeighbours() {
  Port<IRunVisuals>::Uninstall(&Visuals());
  ZK::TimeFormatSettings::SetLocalizer(nullptr);
}

}  // namespace flipride
