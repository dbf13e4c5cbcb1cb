/*
 * Advances the game frame by frame and controls how the engine quits and starts over. Everything
 * works on the context that Ctx() returns: Frame moves its clocks, then runs hooks, scenes,
 * components, routines and destroys against it. The inFrame flag guards that run: a nested Frame
 * or a Reset is refused, and Quit only leaves a request. Quit destroys the objects but keeps the
 * context, marked so that later frames do nothing; Reset replaces it, after which frames can run
 * again.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/EngineContext.h"
#include "engine/object/EngineLog.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Application.h"

namespace engine {

using detail::Ctx;
using detail::EngineContext;

namespace {

// Lives outside the context, which Reset deletes.
Signal<>& ResetSignal() {
  static Signal<> signal;
  return signal;
}

void RunHooks(EngineContext& ctx, EngineHook kind) {
  if (ctx.hooks.empty()) return;
  ++ctx.hooksIterating;
  // The size is read on each turn, so a hook of the same kind added by a running hook runs in this
  // pass too.
  for (size_t i = 0; i < ctx.hooks.size(); ++i) {
    if (ctx.hooks[i].kind != kind || !ctx.hooks[i].fn) continue;
    // Copied: the hook may add hooks and so move the list.
    auto fn = ctx.hooks[i].fn;
    // A throwing hook must not stop the others or skip the decrement of hooksIterating below.
    try {
      fn();
    } catch (...) {
      detail::LogCallbackException("an engine hook", nullptr, std::current_exception());
    }
  }
  --ctx.hooksIterating;
  if (ctx.hooksIterating == 0) {
    ctx.hooks.erase(std::remove_if(ctx.hooks.begin(), ctx.hooks.end(), [](const detail::Hook& h) { return !h.fn; }),
                    ctx.hooks.end());
  }
}

void ProcessDestroys(EngineContext& ctx) {
  if (!ctx.delayedDestroys.empty()) {
    const double now = ctx.time.time;
    auto& delayed = ctx.delayedDestroys;
    for (size_t i = 0; i < delayed.size();) {
      if (delayed[i].dueTime <= now) {
        if (Object* o = delayed[i].control->target) Object::Destroy(o);
        // The last entry fills the gap and i stays put, so the moved entry is checked next.
        delayed[i] = std::move(delayed.back());
        delayed.pop_back();
      } else {
        ++i;
      }
    }
  }
  // OnDestroy may destroy more; those go in the same frame, within reason.
  for (int round = 0; round < 16 && !ctx.destroyQueue.empty(); ++round) {
    // The swap lets OnDestroy append to destroyQueue while the batch is walked. What is still
    // queued after 16 rounds waits for the next frame.
    ctx.destroyBatch.swap(ctx.destroyQueue);
    for (auto& pending : ctx.destroyBatch) {
      if (Object* o = pending.control->target) EngineContextAccess::DestroyNow(o);
    }
    ctx.destroyBatch.clear();
  }
}

}  // namespace

void Engine::Frame(double realDeltaSeconds) {
  EngineContext& ctx = Ctx();
  if (ctx.inFrame) {
    detail::LogError("Engine::Frame was called from inside a frame; ignored");
    return;
  }
  if (ctx.hasQuit) return;
  // A NaN, infinite or negative delta would spoil the clocks for good or turn them back.
  if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
  ctx.inFrame = true;

  detail::TimeState& t = ctx.time;
  ++t.frameCount;
  t.virtualClock += realDeltaSeconds;
  t.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  t.unscaledTime += realDeltaSeconds;
  // Only scaled time is capped: at the default limit of 1/3 and scale 1, a one-second stall moves
  // unscaledTime by 1 and time by 0.333.
  const double capped = std::min(realDeltaSeconds, static_cast<double>(t.maximumDeltaTime));
  const double dt = capped * t.timeScale;
  t.deltaTime = static_cast<float>(dt);
  t.time += dt;
  // Moves a fifth of the way to the new delta: 0.020 followed by 0.030 gives 0.022.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;

  RunHooks(ctx, EngineHook::Input);
  ctx.scenes.Step();

  if (t.timeScale > 0.0f) {
    t.accumulator += dt;
    const double step = t.fixedDeltaTime;
    int steps = 0;
    // The tolerance absorbs float steps such as 1/60 meeting double frame deltas.
    while (t.accumulator + 1e-7 >= step) {
      if (steps >= t.maximumFixedSteps) {
        // Behind by more than the cap: drop the backlog rather than spiral.
        t.accumulator = std::fmod(t.accumulator, step);
        break;
      }
      // The tolerance can start a step slightly early, which would leave a tiny negative rest.
      t.accumulator = std::max(0.0, t.accumulator - step);
      t.fixedTime += step;
      ++t.fixedStepCount;
      ++steps;
      t.inFixedStep = true;
      EngineContextAccess::RunPendingStarts(ctx);
      EngineContextAccess::FixedUpdatePass(ctx);
      RunHooks(ctx, EngineHook::PhysicsStep);
      RunHooks(ctx, EngineHook::Contacts);
      ctx.routines.AfterFixedStep();
      t.inFixedStep = false;
    }
  }

  // Needed besides the call in the loop above, which may run no step at all in a frame.
  EngineContextAccess::RunPendingStarts(ctx);
  EngineContextAccess::UpdatePass(ctx);
  ctx.routines.AfterUpdate();
  EngineContextAccess::LateUpdatePass(ctx);

  ctx.routines.AtEndOfFrame();
  ProcessDestroys(ctx);
  RunHooks(ctx, EngineHook::Render);
  ctx.inFrame = false;
}

int Engine::AddHook(EngineHook hook, std::function<void()> fn) {
  EngineContext& ctx = Ctx();
  // Ids count up from 1 in each context, so one kept across a Reset may name another hook.
  const int id = ++ctx.nextHookId;
  ctx.hooks.push_back({id, hook, std::move(fn)});
  return id;
}

void Engine::RemoveHook(int id) {
  EngineContext& ctx = Ctx();
  for (auto& h : ctx.hooks) {
    if (h.id == id) h.fn = nullptr;
  }
  // While hooks run, the entry is only emptied, because erasing it would shift the indexes
  // RunHooks is using; RunHooks sweeps it out afterwards.
  if (ctx.hooksIterating == 0) {
    ctx.hooks.erase(std::remove_if(ctx.hooks.begin(), ctx.hooks.end(), [](const detail::Hook& h) { return !h.fn; }),
                    ctx.hooks.end());
  }
}

void Engine::SetRealtimeClock(std::function<double()> clock) { Ctx().time.realtimeClock = std::move(clock); }

void Engine::RequestQuit() { Ctx().quitRequested = true; }

bool Engine::quitRequested() { return Ctx().quitRequested || Application::quitRequested(); }

void Engine::Quit() {
  EngineContext& ctx = Ctx();
  if (ctx.hasQuit) return;
  if (ctx.inFrame) {
    // Tearing down under a running callback would free its object.
    ctx.quitRequested = true;
    return;
  }
  // Set before the callbacks, so a Quit called from one of them returns at once.
  ctx.hasQuit = true;
  if (ctx.hasFocus) {
    ctx.hasFocus = false;
    Application::SetFocused(false);
    EngineContextAccess::FocusPass(ctx, false);
  }
  if (!ctx.paused) {
    ctx.paused = true;
    Application::SetPaused(true);
    EngineContextAccess::PausePass(ctx, true);
  }
  Application::SetQuitting(true);
  EngineContextAccess::QuitPass(ctx);
  ctx.scenes.DestroyAll();
  ctx.routines.StopAll();
}

bool Engine::hasQuit() { return Ctx().hasQuit; }

void Engine::SetApplicationFocus(bool hasFocus) {
  EngineContext& ctx = Ctx();
  if (ctx.hasQuit || ctx.hasFocus == hasFocus) return;
  // Stored before the pass, so callbacks that ask hasFocus() get the new state.
  ctx.hasFocus = hasFocus;
  Application::SetFocused(hasFocus);
  EngineContextAccess::FocusPass(ctx, hasFocus);
}

void Engine::SetApplicationPaused(bool paused) {
  EngineContext& ctx = Ctx();
  if (ctx.hasQuit || ctx.paused == paused) return;
  ctx.paused = paused;
  Application::SetPaused(paused);
  EngineContextAccess::PausePass(ctx, paused);
}

bool Engine::hasFocus() { return Ctx().hasFocus; }
bool Engine::isPaused() { return Ctx().paused; }
bool Engine::inFrame() { return Ctx().inFrame; }

void Engine::Reset() {
  EngineContext& ctx = Ctx();
  if (ctx.inFrame) {
    detail::LogError("Engine::Reset was called from inside a frame; ignored");
    return;
  }
  ctx.tearingDown = true;
  // OnDestroy may create objects; a few rounds catch those.
  for (int round = 0; round < 4; ++round) {
    ctx.scenes.DestroyAll();
    // Roots left here were created during the teardown and need another round.
    bool any = !ctx.scenes.persistent().roots.empty() || !ctx.scenes.templates().roots.empty();
    for (const auto& s : ctx.scenes.scenes()) any = any || !s->roots.empty();
    if (!any) break;
  }
  ctx.routines.StopAll();
  // The new context is installed before the old one is deleted, so code run by the old one's
  // destructors finds a live context through Ctx().
  delete detail::ReplaceContext(new EngineContext());
  Application::ClearQuitRequest();
  Application::SetFocused(true);
  Application::SetPaused(false);
  Application::SetQuitting(false);
  // Raised last, so listeners work on the new context, for example to add their hooks again.
  ResetSignal().Raise();
}

Signal<>& Engine::onReset() { return ResetSignal(); }

}  // namespace engine
