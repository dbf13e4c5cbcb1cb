/*
 * Keeps the process's one engine context, made on first use.
 */
#include "engine/loop/EngineContext.h"

namespace engine::detail {

EngineContext::EngineContext() = default;
EngineContext::~EngineContext() = default;

namespace {
EngineContext* g_context = nullptr;
}

EngineContext& Ctx() {
  if (!g_context) g_context = new EngineContext();
  return *g_context;
}

// Engine::Reset swaps contexts through this.
EngineContext* ReplaceContext(EngineContext* next) {
  // The caller takes ownership of the old context, null if none existed.
  EngineContext* old = g_context;
  g_context = next;
  return old;
}

}  // namespace engine::detail
