/*
 * Builds a prefab's object tree in one go as a template and keeps a reference to its root, which
 * DropTemplate destroys and clears.
 */
#include "engine/asset/Prefab.h"

#include <optional>

#include "engine/asset/ObjectTreeBuilder.h"

namespace engine {

void Prefab::ReadDefinition(JsonReadContext& ctx, JsonValue doc) {
  for (const JsonMember& member : doc.Members()) {
    const std::string_view key = member.key;
    if (key != "type" && key != "name" && key != "root") ctx.Error(key, "unknown field");
  }
  std::optional<JsonValue> rootJson = doc.Find("root");
  if (!rootJson) {
    ctx.Error("root", "missing: a prefab holds one root object");
    return;
  }
  ctx.allowLocalRefs = true;
  ObjectTreeBuilder builder(ctx, {*rootJson}, {"root"}, ObjectTreeBuilder::Target::Templates);
  builder.Build(builder.totalCount());
  builder.ResolveLocalRefs();
  // roots() is empty when "root" is no object. A tree with errors in its fields is still kept, and
  // DropTemplate can remove it.
  if (!builder.roots().empty()) root_ = builder.roots().front();
}

void Prefab::DropTemplate() {
  if (GameObject* go = root_.Get()) Object::DestroyImmediate(go);
  root_ = nullptr;
}

}  // namespace engine
