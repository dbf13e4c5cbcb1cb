#include "engine/asset/Prefab.h"

#include "engine/asset/ObjectTreeBuilder.h"

namespace engine {

void Prefab::ReadDefinition(JsonReadContext& ctx, const Json& doc) {
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    if (key != "type" && key != "name" && key != "root") ctx.Error(key, "unknown field");
  }
  auto rootJson = doc.find("root");
  if (rootJson == doc.end()) {
    ctx.Error("root", "missing: a prefab holds one root object");
    return;
  }
  ctx.allowLocalRefs = true;
  ObjectTreeBuilder builder(ctx, {&*rootJson}, {"root"}, ObjectTreeBuilder::Target::Templates);
  builder.Build(builder.totalCount());
  builder.ResolveLocalRefs();
  if (!builder.roots().empty()) root_ = builder.roots().front();
}

void Prefab::DropTemplate() {
  if (GameObject* go = root_.Get()) Object::DestroyImmediate(go);
  root_ = nullptr;
}

}  // namespace engine
