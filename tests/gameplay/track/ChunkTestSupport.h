/*
 * Builds chunk templates, chunk collections and managers for the track tests. ChunkWorld owns the
 * headless engine, the collections it hands out by reference and one target transform that is
 * moved and reused. Its constructor registers the component types and resets the state shared by
 * road managers and the background loader, so that a test does not start with what an earlier one
 * left there. StartOf and EndOf then turn the local markers of a chunk into world points.
 */
#pragma once

// Chunk templates and managers made in code, on a headless engine.

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/track/BackgroundChunkLoader.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/track/ChunkLayout.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace chunktest {

struct TemplateSpec {
  std::string name;
  flipride::ChunkType type = flipride::ChunkType::Normal;
  std::int32_t difficulty = 1;
  // Distance in x between the ends of the road: 10 lays it from x = -3 to x = 7.
  float length = 10.0f;
  bool gems = false;
};

class ChunkWorld {
 public:
  ChunkWorld() {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    flipride::RegisterGameplayTypes(engine::TypeRegistry::Global());
    flipride::RoadChunkManager::ResetSharedState();
    flipride::BackgroundChunkLoader::Reset();
  }

  // A level template whose start marker is off its origin (at (-3, 2)), so
  // that placing it has to move it.
  flipride::TrovikChunk* Template(const TemplateSpec& spec) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(spec.name);
    auto* chunk = root->AddComponent<flipride::TrovikChunk>();
    chunk->type = spec.type;
    chunk->difficulty = spec.difficulty;
    auto* layout = root->AddComponent<flipride::ChunkLayout>();
    flipride::ChunkRoadPiece& piece = layout->road.emplace_back();
    piece.points = {{-3.0f, 2.0f}, {spec.length - 3.0f, 2.0f}};
    // The road lies at y = 2, so the two gems hang one unit above it.
    if (spec.gems) layout->gems.push_back({{0.0f, 3.0f}, {1.0f, 3.0f}});
    // Runs last, once the road and gems are filled in.
    layout->Build();
    return chunk;
  }

  flipride::ChunkCollection& Collection(const std::vector<flipride::TrovikChunk*>& list) {
    auto collection = std::make_unique<flipride::ChunkCollection>();
    for (flipride::TrovikChunk* c : list) collection->chunks.emplace_back(c);
    // Held through unique_ptr, so references returned earlier stay valid when the vector grows.
    collections_.push_back(std::move(collection));
    return *collections_.back();
  }

  engine::Transform* Target(float x) {
    if (target_ == nullptr) target_ = engine::GameObject::Create("Bike")->transform();
    target_->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
    return target_;
  }

  template <class Manager>
  Manager* MakeManager(const std::string& name = "Road") {
    engine::GameObject* go = engine::GameObject::Create(name);
    return go->AddComponent<Manager>();
  }

  // Declared before the collections and the target, so it exists before the constructor body runs
  // and is destroyed after the collections.
  engine::HeadlessEngine engine;

 private:
  std::vector<std::unique_ptr<flipride::ChunkCollection>> collections_;
  engine::Transform* target_ = nullptr;
};

// World x of a chunk's markers.
inline engine::Vector3 StartOf(const flipride::Chunk& c) {
  return c.transform()->TransformPoint(c.GetChunkStart().position);
}
inline engine::Vector3 EndOf(const flipride::Chunk& c) {
  return c.transform()->TransformPoint(c.GetChunkEnd().position);
}

}  // namespace chunktest
