/*
 * Implements gameplay's floating-text port with the presentation toolkit's pooled floaters.
 * Gameplay passes plain components and game objects, and the adapter casts them back to the
 * toolkit's types: AddPool makes the pool that Spawn later takes floaters from, and the component
 * Spawn returns is what CutShort and SetWorldAnchor expect.
 */
#include "app/FloatingTextConnections.h"

#include "core/util/Port.h"
#include "engine/object/GameObject.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "presentation/effects/TextFloater.h"

namespace flipride {

namespace {

class ToolkitFloatingTexts : public IFloatingTexts {
 public:
  engine::Component* AddPool(engine::GameObject& host, const engine::GameObject* floaterTemplate) override {
    TextFloater* floater = floaterTemplate ? floaterTemplate->GetComponent<TextFloater>() : nullptr;
    if (floater == nullptr) return nullptr;
    auto* pool = host.AddComponent<TextFloaterPool>();
    // The template must be set before Initialize, which prepares the pool.
    pool->template_ = floater;
    pool->Initialize();
    return pool;
  }

  engine::Component* Spawn(engine::Component* pool, const engine::GameObject* spawner, engine::Vector3 worldPos,
                           float scale, const std::string& text) override {
    auto* floaters = dynamic_cast<TextFloaterPool*>(pool);
    TextFloaterSpawner* place = spawner ? spawner->GetComponent<TextFloaterSpawner>() : nullptr;
    // Both the pool and the spawner are checked before Activate, so no floater is taken that could
    // not be placed.
    if (floaters == nullptr || place == nullptr) return nullptr;
    TextFloater* floater = floaters->Activate(false);
    if (floater == nullptr) return nullptr;
    return place->SpawnTextFloater(*floater, worldPos, scale, text);
  }

  void CutShort(engine::Component* floater) override {
    if (auto* f = dynamic_cast<TextFloater*>(floater)) f->CutShort();
  }

  void SetWorldAnchor(engine::Component* floater, engine::Vector3 position) override {
    // Has an effect only on floaters of the world-position type; others are left alone.
    if (auto* f = dynamic_cast<TextFloaterWorldPos*>(floater)) f->SetStartPos(position);
  }

  engine::Vector3 SpawnOffset(const engine::GameObject* spawner) const override {
    const TextFloaterSpawner* place = spawner ? spawner->GetComponent<TextFloaterSpawner>() : nullptr;
    return place ? place->SpawnOffset() : engine::Vector3{};
  }
};

ToolkitFloatingTexts& Texts() {
  // One instance for the whole program, so Uninstall names the same object that Install was given.
  static ToolkitFloatingTexts texts;
  return texts;
}

}  // namespace

void ConnectFloatingTexts() { Port<IFloatingTexts>::Install(&Texts()); }

void DisconnectFloatingTexts() { Port<IFloatingTexts>::Uninstall(&Texts()); }

}  // namespace flipride
