#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Profiler.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace detail {
void ForgetCameras();
}

namespace {

using OverlayPass = RenderSystem::OverlayPass;

struct RenderState {
  std::shared_ptr<NullRenderBackend> nullBackend = std::make_shared<NullRenderBackend>();
  std::shared_ptr<RenderBackend> backend;
  std::vector<Renderer*> renderers;
  std::unordered_set<const Renderer*> live;  // same as `renderers`, for quick checks
  std::vector<DrawCommand> commands;
  // Commands of earlier frames, kept for the room of their lists.
  std::vector<DrawCommand> spare;
  unsigned long long nextSerial = 1;
  int hookId = -1;
  int frames = 0;
  std::vector<std::pair<int, OverlayPass>> overlays;
  int nextOverlayId = 1;
  bool resetConnected = false;
};

RenderState& S() {
  static RenderState state;
  if (!state.resetConnected) {
    state.resetConnected = true;
    Engine::onReset().Connect([] {
      // The new context has no hooks; every renderer and camera is gone.
      state.hookId = -1;
      state.renderers.clear();
      state.live.clear();
      state.commands.clear();
      state.spare.clear();
      state.frames = 0;
      state.overlays.clear();
      state.nullBackend->ResetCounters();
      detail::ForgetCameras();
    });
  }
  return state;
}

bool DrawsBefore(const Renderer* a, const Renderer* b) {
  const int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
  if (la != lb) return la < lb;
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
  const float za = a->transform()->position().z, zb = b->transform()->position().z;
  if (za != zb) return za > zb;  // farther from the camera first
  return a->enableSerial() < b->enableSerial();
}

// The submitted commands become spares, up to the most a frame has needed.
void Recycle(RenderState& s) {
  for (DrawCommand& c : s.commands) s.spare.push_back(std::move(c));
  s.commands.clear();
}

// A renderer may disable or destroy another while drawing: the list is
// taken first and each is checked again before it draws.
void DrawCamera(RenderState& s, const Camera& cam, RenderBackend& out) {
  const std::vector<Renderer*> visible = RenderSystem::CollectVisible(cam);
  s.commands.clear();
  DrawContext context(cam, s.commands, s.spare);
  for (Renderer* r : visible) {
    if (!s.live.count(r)) continue;
    context.SetSource(r);
    try {
      r->Render(context);
    } catch (const std::exception& e) {
      Debug::LogException(e, r);
    } catch (...) {
      Debug::LogError("Renderer '" + r->name() + "' failed to draw", r);
    }
  }
  for (const DrawCommand& c : s.commands) out.Submit(c);
  Recycle(s);
}

// A pass may add or remove passes while it draws: the list is taken first.
void DrawOverlays(RenderState& s, RenderBackend& out) {
  const auto passes = s.overlays;
  for (const auto& [id, pass] : passes) {
    s.commands.clear();
    try {
      pass(s.commands);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Overlay pass failed to draw: ") + e.what());
    }
    for (const DrawCommand& c : s.commands) out.Submit(c);
  }
  s.commands.clear();
}

}  // namespace

int RenderSystem::AddOverlayPass(OverlayPass pass) {
  RenderState& s = S();
  const int id = s.nextOverlayId++;
  s.overlays.emplace_back(id, std::move(pass));
  Install();
  return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
  auto& list = S().overlays;
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Install() {
  RenderState& s = S();
  if (s.hookId >= 0) return;
  s.hookId = Engine::AddHook(EngineHook::Render, [] { RenderSystem::RenderFrame(); });
}

void RenderSystem::SetBackend(std::shared_ptr<RenderBackend> backend) { S().backend = std::move(backend); }

RenderBackend& RenderSystem::backend() {
  RenderState& s = S();
  if (s.backend) return *s.backend;
  return *s.nullBackend;
}

std::shared_ptr<RenderBackend> RenderSystem::installedBackend() { return S().backend; }

NullRenderBackend& RenderSystem::nullBackend() { return *S().nullBackend; }

const std::vector<Renderer*>& RenderSystem::renderers() { return S().renderers; }

unsigned long long RenderSystem::Register(Renderer* renderer) {
  RenderState& s = S();
  if (s.live.insert(renderer).second) s.renderers.push_back(renderer);
  Install();
  return s.nextSerial++;
}

void RenderSystem::Unregister(Renderer* renderer) {
  RenderState& s = S();
  if (s.live.erase(renderer) == 0) return;
  s.renderers.erase(std::find(s.renderers.begin(), s.renderers.end(), renderer));
}

std::vector<Renderer*> RenderSystem::CollectVisible(const Camera& camera) {
  std::vector<Renderer*> out;
  for (Renderer* r : S().renderers) {
    if (r->IsVisibleTo(camera)) out.push_back(r);
  }
  std::stable_sort(out.begin(), out.end(), DrawsBefore);
  return out;
}

void RenderSystem::RenderFrame() {
  RenderState& s = S();
  // Cameras driven by virtual cameras take this frame's view first.
  CameraBrain::UpdateBrains();
  RenderBackend& out = backend();
  out.BeginFrame(Screen::width(), Screen::height());

  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  if (cameras.empty()) out.Clear(kNoCameraColor);

  const bool geometry = out.wantsGeometry();
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Camera& cam = *cameras[i];
    if (i == 0 || cam.clearFlags() == CameraClearFlags::SolidColor) out.Clear(cam.backgroundColor());
    if (geometry) DrawCamera(s, cam, out);
    if (const BloomSettings* bloom = cam.activeBloom()) out.ApplyBloom(*bloom);
  }
  DrawOverlays(s, out);
  {
    ProfilerMarkerScope timing(PRESENT_MARKER);
    out.EndFrame();
  }
  ++s.frames;
}

int RenderSystem::framesRendered() { return S().frames; }

}  // namespace engine
