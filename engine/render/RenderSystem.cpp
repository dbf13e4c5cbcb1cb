/*
 * Draws a frame from one shared state holding the enabled renderers, the added passes and the back
 * end. Registering a renderer or adding a pass installs the engine hook that runs RenderFrame. For
 * each camera, visible renderers are collected, sorted and asked to fill a command list, which
 * goes to the back end or to the camera's target texture. Lists that callbacks could change are
 * copied before they are walked, and standard exceptions from renderers and passes are logged so
 * that the rest of the frame still draws.
 */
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
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace detail {
void ForgetCameras();
}

namespace {

using OverlayPass = RenderSystem::OverlayPass;

// Renderers are held as plain pointers and not owned, so each must be unregistered before it is
// destroyed. `renderers` and `live` have to change together.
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
  std::vector<std::pair<int, RenderSystem::CameraPass>> cameraPasses;
  int nextOverlayId = 1;
  bool resetConnected = false;
};

// The flag is set before connecting, so the handler is added once. A reset leaves `backend` and
// both counters alone; because ids keep counting, one from before the reset cannot remove a pass
// added after it.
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
      state.cameraPasses.clear();
      state.nullBackend->ResetCounters();
      detail::ForgetCameras();
    });
  }
  return state;
}

// Each key matters only when those before it tie: order 0 at z 10 draws first, then order 0 at z
// 2, then order 1 at z 50, all in one layer.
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

// A pass may add or remove passes while it draws: the list is taken first.
// Each pass's commands go to `sink`.
template <class Passes, class Run, class Sink>
void DrawPasses(const Passes& list, const Run& run, const Sink& sink) {
  // With the copy, a pass removed by an earlier one still runs this time, and a newly added one
  // waits for the next drawing.
  const Passes passes = list;
  std::vector<DrawCommand> made;
  for (const auto& [id, pass] : passes) {
    made.clear();
    try {
      run(pass, made);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Overlay pass failed to draw: ") + e.what());
    }
    // Runs after a failure too, so commands a pass appended before throwing are still drawn.
    for (DrawCommand& c : made) sink(c);
  }
}

void DrawOverlays(RenderState& s, RenderBackend& out) {
  DrawPasses(
      s.overlays, [](const OverlayPass& pass, std::vector<DrawCommand>& into) { pass(into); },
      [&out](DrawCommand& c) { out.Submit(c); });
}

// A camera's passes, to the back end or into its list of commands (a camera
// with a target).
template <class Sink>
void DrawCameraPasses(RenderState& s, const Camera& camera, const Sink& sink) {
  DrawPasses(
      s.cameraPasses,
      [&camera](const RenderSystem::CameraPass& pass, std::vector<DrawCommand>& into) { pass(camera, into); }, sink);
}

// The commands of every renderer one camera sees, into `s.commands`.
void DrawCamera(RenderState& s, const Camera& cam) {
  // A renderer may disable or destroy another while drawing: the list is
  // taken first and each is checked again before it draws.
  const std::vector<Renderer*> visible = RenderSystem::CollectVisible(cam);
  s.commands.clear();
  DrawContext context(cam, s.commands, s.spare);
  for (Renderer* r : visible) {
    // Compares the pointer without following it, which matters because the renderer may already be
    // destroyed.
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
}

}  // namespace

// Overlay and camera passes draw their ids from the same counter, starting at 1, so an id is never
// shared between the two kinds.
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

int RenderSystem::AddCameraPass(CameraPass pass) {
  RenderState& s = S();
  const int id = s.nextOverlayId++;
  s.cameraPasses.emplace_back(id, std::move(pass));
  Install();
  return id;
}

void RenderSystem::RemoveCameraPass(int id) {
  std::erase_if(S().cameraPasses, [id](const auto& entry) { return entry.first == id; });
}

// A hook id of -1 means no hook yet. A reset puts it back to -1, so the next registration hooks
// into the new context, while repeated calls in one context do nothing.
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

// Registering twice does not list a renderer twice, but each call gives a new, higher serial, so a
// renderer enabled again moves on top of those it otherwise ties with.
unsigned long long RenderSystem::Register(Renderer* renderer) {
  RenderState& s = S();
  if (s.live.insert(renderer).second) s.renderers.push_back(renderer);
  Install();
  return s.nextSerial++;
}

void RenderSystem::Unregister(Renderer* renderer) {
  RenderState& s = S();
  // Makes a second call harmless and guarantees that the search below finds an entry, since
  // erasing the end iterator is undefined.
  if (s.live.erase(renderer) == 0) return;
  s.renderers.erase(std::find(s.renderers.begin(), s.renderers.end(), renderer));
}

std::vector<Renderer*> RenderSystem::CollectVisible(const Camera& camera) {
  std::vector<Renderer*> out;
  for (Renderer* r : S().renderers) {
    if (r->IsVisibleTo(camera)) out.push_back(r);
  }
  SortForDrawing(out);
  return out;
}

void RenderSystem::SortForDrawing(std::vector<Renderer*>& renderers) {
  std::stable_sort(renderers.begin(), renderers.end(), DrawsBefore);
}

void RenderSystem::RenderFrame() {
  RenderState& s = S();
  // Cameras driven by virtual cameras take this frame's view first.
  CameraBrain::UpdateBrains();
  RenderBackend& out = backend();
  out.BeginFrame(Screen::width(), Screen::height());

  // Works on a copy of the list, as sorting must not reorder the cameras' own list.
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::allCameras()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  // Cameras with a target draw first, so the screen's cameras and overlays
  // show their latest picture.
  std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture() != nullptr; });
  const bool geometry = out.wantsGeometry();
  bool screenCleared = false;
  for (Camera* camera : cameras) {
    const Camera& cam = *camera;
    if (RenderTexture* target = cam.targetTexture().get()) {
      DrawCamera(s, cam);
      std::vector<DrawCommand> picture = std::move(s.commands);
      // A moved-from vector has unspecified contents; clearing makes it known to be empty.
      s.commands.clear();
      DrawCameraPasses(s, cam, [&picture](DrawCommand& c) { picture.push_back(std::move(c)); });
      target->Render(picture, cam.backgroundColor());
      continue;
    }
    // The first screen camera clears whatever its flags say, so nothing of the last frame remains.
    // Later ones clear only with SolidColor and otherwise draw over the picture so far.
    if (!screenCleared || cam.clearFlags() == CameraClearFlags::SolidColor) out.Clear(cam.backgroundColor());
    screenCleared = true;
    if (geometry) {
      DrawCamera(s, cam);
      for (const DrawCommand& c : s.commands) out.Submit(c);
      // Only after submitting, because recycling moves the commands out of the list.
      Recycle(s);
    }
    DrawCameraPasses(s, cam, [&out](DrawCommand& c) { out.Submit(c); });
    // Must follow the camera passes, which belong to the bloomed picture, and precede the
    // overlays, which do not.
    if (const BloomSettings* bloom = cam.activeBloom()) out.ApplyBloom(*bloom);
  }
  // Also reached when every enabled camera draws into a texture, since those leave the flag unset.
  if (!screenCleared) out.Clear(kNoCameraColor);
  DrawOverlays(s, out);
  {
    ProfilerMarkerScope timing(PRESENT_MARKER);
    out.EndFrame();
  }
  ++s.frames;
}

int RenderSystem::framesRendered() { return S().frames; }

}  // namespace engine
