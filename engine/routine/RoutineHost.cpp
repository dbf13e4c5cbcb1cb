/*
 * Keeps one shared host in a file-wide reference and builds a persistent replacement when that is
 * empty or its host awaits destruction.
 */
#include "engine/routine/RoutineHost.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
Ref<RoutineHost> g_shared;
}

RoutineHost& RoutineHost::Shared() {
  if (RoutineHost* host = g_shared.Get(); host && !host->IsDestroyPending()) return *host;
  GameObject* go = GameObject::Create("RoutineHost");
  Object::DontDestroyOnLoad(go);
  RoutineHost* host = go->AddComponent<RoutineHost>();
  g_shared = host;
  return *host;
}

}  // namespace engine
