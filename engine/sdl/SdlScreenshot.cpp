#include "engine/sdl/SdlScreenshot.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

// Sends frames to the previous back end until armed; the armed frame goes to
// the canvas and is written when it ends.
class SdlScreenshot::CaptureBackend : public RenderBackend {
 public:
  explicit CaptureBackend(SdlScreenshot& owner) : owner_(owner) {}
  const char* name() const override { return "screenshot"; }
  void Arm() { armed_ = true; }
  void BeginFrame(int width, int height) override { Target().BeginFrame(width, height); }
  void Clear(Color color) override { Target().Clear(color); }
  void Submit(const DrawCommand& command) override { Target().Submit(command); }
  void ApplyBloom(const BloomSettings& settings) override { Target().ApplyBloom(settings); }
  bool wantsGeometry() const override { return armed_ || Target().wantsGeometry(); }
  void EndFrame() override {
    Target().EndFrame();
    if (!armed_ || owner_.written_) return;
    armed_ = false;
    owner_.error_ = owner_.canvas_.SavePng(owner_.path_);
    owner_.written_ = owner_.error_.empty();
    if (!owner_.error_.empty()) Debug::LogError("Screenshot: " + owner_.error_);
    if (owner_.quitWhenWritten) Engine::RequestQuit();
  }

 private:
  RenderBackend& Target() const {
    if (armed_) return *owner_.canvas_.backend();
    if (owner_.previous_) return *owner_.previous_;
    return RenderSystem::nullBackend();
  }

  SdlScreenshot& owner_;
  bool armed_ = false;
};

SdlScreenshot::SdlScreenshot(std::string path, std::optional<long long> frame, std::optional<double> seconds)
    : path_(std::move(path)), frame_(frame), seconds_(seconds) {}

SdlScreenshot::~SdlScreenshot() {
  if (hook_ >= 0) Engine::RemoveHook(hook_);
  if (capture_ && RenderSystem::installedBackend() == capture_) RenderSystem::SetBackend(previous_);
}

std::string SdlScreenshot::Start() {
  // Headless there is no text face yet: the canvas brings one, so the
  // picture has its texts.
  std::shared_ptr<SdlFont> font;
  if (!Font::available()) {
    font = std::make_shared<SdlFont>();
    Font::SetBackend(font);
  }
  if (std::string err = canvas_.Open(Screen::width(), Screen::height(), font); !err.empty()) return err;
  previous_ = RenderSystem::installedBackend();
  capture_ = std::make_shared<CaptureBackend>(*this);
  RenderSystem::SetBackend(capture_);
  RenderSystem::Install();
  startTime_ = Time::unscaledTimeAsDouble();
  hook_ = Engine::AddHook(EngineHook::Input, [this] {
    if (written_ || !error_.empty() || !Due()) return;
    // The game may have changed its resolution since the start (a slow
    // device draws smaller): the picture takes the size the frame is drawn at.
    if (std::string err = canvas_.Resize(Screen::width(), Screen::height()); !err.empty()) {
      error_ = err;
      Debug::LogError("Screenshot: " + err);
      return;
    }
    capture_->Arm();
  });
  return {};
}

bool SdlScreenshot::Due() const {
  if (seconds_) return Time::unscaledTimeAsDouble() - startTime_ + 1e-9 >= *seconds_;
  return Time::frameCount() >= (frame_ ? *frame_ : 1);
}

}  // namespace engine
