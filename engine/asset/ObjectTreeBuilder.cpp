/*
 * Turns JSON object descriptions into GameObjects through a work stack, so that the work can be
 * split over several Build calls. A popped entry is created, attached to its parent and filled,
 * and its children are then pushed as new entries. Ids met on the way go into one table, from
 * which ResolveLocalRefs fills the references collected in the shared context. Problems in the
 * file are recorded there too and building goes on, so one pass can report several. The entries
 * are views, so the parsed document has to live until the stack is empty.
 */
#include "engine/asset/ObjectTreeBuilder.h"

#include <algorithm>
#include <optional>

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

// The keys this builder knows; a key read further down but left out of this list would be reported
// as an unknown field.
constexpr std::string_view kObjectKeys[] = {"name",     "id",       "active", "layer",      "tag",
                                            "position", "rotation", "scale",  "components", "children"};

}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(JsonReadContext& ctx, std::vector<JsonValue> roots,
                                     std::vector<std::string> rootPaths, Target target, Scene scene)
    : ctx_(ctx), target_(target), scene_(scene) {
  // Pushed back to front because the stack hands out its last entry first. For roots A and B,
  // where A has children A1 and A2, the build order is A, A1, A2, B. A root without a path of its
  // own gets an empty one.
  for (size_t i = roots.size(); i-- > 0;) {
    stack_.push_back(Pending{roots[i], nullptr, i < rootPaths.size() ? rootPaths[i] : std::string()});
    total_ += Count(roots[i]);
  }
}

// Counts by the same rules as the build: an entry that is no object still counts as one, since
// Build adds it to built_ too, and a "children" value that is no array adds nothing. That way
// builtCount() ends at totalCount() even for a faulty file.
int ObjectTreeBuilder::Count(JsonValue node) {
  int n = 1;
  if (node.IsObject()) {
    std::optional<JsonValue> children = node.Find("children");
    if (children && children->IsArray()) {
      for (size_t i = 0; i < children->Size(); ++i) n += Count(children->At(i));
    }
  }
  return n;
}

bool ObjectTreeBuilder::Build(int budget) {
  while (!stack_.empty() && budget-- > 0) {
    // Taken off the stack before building, as BuildOne pushes the children onto the same vector
    // and could move its storage.
    Pending item = std::move(stack_.back());
    stack_.pop_back();
    BuildOne(item);
    ++built_;
  }
  return stack_.empty();
}

void ObjectTreeBuilder::BuildOne(const Pending& item) {
  const JsonValue j = item.node;
  if (!j.IsObject()) {
    jsonread::KindError(ctx_, item.path, "an object", j);
    return;
  }
  for (const JsonMember& member : j.Members()) {
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), member.key) == std::end(kObjectKeys)) {
      ctx_.Error(jsonread::Child(item.path, member.key), "unknown field");
    }
  }

  std::string name = "GameObject";
  if (auto n = j.Find("name")) jsonread::Read(ctx_, *n, name, jsonread::Child(item.path, "name"));

  GameObject* go = target_ == Target::Templates ? GameObject::CreateTemplate(name) : GameObject::Create(name, scene_);
  if (item.parent) {
    go->transform()->SetParent(item.parent->transform(), false);
  } else {
    builtRoots_.push_back(go);
  }
  RegisterId(j, item.path, go);
  ReadObjectState(*go, j, item.path);
  ReadTransform(*go->transform(), j, item.path);
  ReadComponents(*go, j, item.path);
  PushChildren(go, j, item.path);
}

void ObjectTreeBuilder::ReadObjectState(GameObject& go, JsonValue j, const std::string& path) {
  if (auto a = j.Find("active")) {
    bool active = true;
    jsonread::Read(ctx_, *a, active, jsonread::Child(path, "active"));
    if (!active) go.SetActive(false);
  }
  if (auto l = j.Find("layer")) {
    std::int64_t value = 0;
    if (jsonread::ReadSigned(ctx_, *l, jsonread::Child(path, "layer"), 0, GameObject::kLayerCount - 1, value)) {
      go.SetLayer(static_cast<int>(value));
    }
  }
  if (auto t = j.Find("tag")) {
    std::string tag;
    jsonread::Read(ctx_, *t, tag, jsonread::Child(path, "tag"));
    if (!tag.empty()) go.SetTag(tag);
  }
}

void ObjectTreeBuilder::ReadTransform(Transform& transform, JsonValue j, const std::string& path) {
  if (auto p = j.Find("position")) {
    Vector3 position;
    jsonread::Read(ctx_, *p, position, jsonread::Child(path, "position"));
    transform.SetLocalPosition(position);
  }
  if (auto r = j.Find("rotation")) {
    double degrees = 0.0;
    if (jsonread::ReadDouble(ctx_, *r, jsonread::Child(path, "rotation"), degrees)) {
      transform.SetLocalAngle(static_cast<float>(degrees));
    }
  }
  if (auto s = j.Find("scale")) {
    Vector3 scale = Vector3::one();
    const std::string scalePath = jsonread::Child(path, "scale");
    // 2 becomes (2, 2, 2), while [2, 3] becomes (2, 3, 1).
    if (s->IsNumber()) {
      double k = 1.0;
      if (jsonread::ReadDouble(ctx_, *s, scalePath, k)) {
        scale = Vector3(static_cast<float>(k), static_cast<float>(k), static_cast<float>(k));
      }
    } else {
      jsonread::Read(ctx_, *s, scale, scalePath);
      // [x, y] keeps z at 1.
      if (s->IsArray() && s->Size() == 2) scale.z = 1.0f;
    }
    transform.SetLocalScale(scale);
  }
}

std::optional<JsonValue> ObjectTreeBuilder::FindArray(JsonValue j, std::string_view key, const std::string& path) {
  std::optional<JsonValue> list = j.Find(key);
  if (list && !list->IsArray()) {
    jsonread::KindError(ctx_, path, "an array", *list);
    return std::nullopt;
  }
  return list;
}

void ObjectTreeBuilder::ReadComponents(GameObject& go, JsonValue j, const std::string& path) {
  const std::string listPath = jsonread::Child(path, "components");
  std::optional<JsonValue> cs = FindArray(j, "components", listPath);
  if (!cs) return;
  for (size_t i = 0; i < cs->Size(); ++i) ReadComponent(go, cs->At(i), jsonread::Index(listPath, i));
}

void ObjectTreeBuilder::PushChildren(GameObject* go, JsonValue j, const std::string& path) {
  const std::string listPath = jsonread::Child(path, "children");
  std::optional<JsonValue> ch = FindArray(j, "children", listPath);
  if (!ch) return;
  for (size_t i = ch->Size(); i-- > 0;) stack_.push_back(Pending{ch->At(i), go, jsonread::Index(listPath, i)});
}

void ObjectTreeBuilder::ReadComponent(GameObject& go, JsonValue j, const std::string& path) {
  if (!j.IsObject()) {
    jsonread::KindError(ctx_, path, "an object", j);
    return;
  }
  std::optional<JsonValue> type = j.Find("type");
  const std::string typePath = jsonread::Child(path, "type");
  if (!type) {
    ctx_.Error(typePath, "missing: a component names its registered type");
    return;
  }
  if (!type->IsString()) {
    jsonread::KindError(ctx_, typePath, "a type name", *type);
    return;
  }
  const std::string& typeName = type->String();
  const ObjectTypeInfo* info = ctx_.registry().Find(typeName);
  if (!info) {
    ctx_.Error(typePath, "unknown type \"" + typeName + "\"");
    return;
  }
  if (info->kind != TypeKind::Component) {
    ctx_.Error(typePath, "\"" + typeName + "\" is not a component type");
    return;
  }
  // The kind check above is what makes the static_cast to Component valid.
  std::unique_ptr<Object> made = info->create();
  std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
  if (auto e = j.Find("enabled")) {
    bool enabled = true;
    jsonread::Read(ctx_, *e, enabled, jsonread::Child(path, "enabled"));
    component->SetEnabled(enabled);
  }
  static constexpr std::string_view kReserved[] = {"type", "id", "enabled"};
  // The fields are filled before AddComponent, so the component already has its values and enabled
  // flag when the object receives it. kReserved names the keys handled here instead of by the
  // type's own fields.
  JsonFieldReader reader(ctx_, j, path, kReserved);
  info->read(reader, *component);
  reader.Finish();
  Component* added = go.AddComponent(std::move(component));
  if (!added) {
    ctx_.Error(path, "the component could not be added to '" + go.name() + "'");
    return;
  }
  RegisterId(j, path, added);
}

void ObjectTreeBuilder::RegisterId(JsonValue j, const std::string& path, Object* object) {
  std::optional<JsonValue> id = j.Find("id");
  if (!id) return;
  const std::string idPath = jsonread::Child(path, "id");
  if (!id->IsString() || id->String().empty()) {
    jsonread::KindError(ctx_, idPath, "a non-empty string", *id);
    return;
  }
  const std::string& key = id->String();
  // Objects and components share one id table. emplace keeps the first owner of a repeated id, so
  // references go to that one and the second use is an error.
  if (!ids_.emplace(key, object).second) {
    ctx_.Error(idPath, "id \"" + key + "\" is used twice in this file");
  }
}

// Runs after the last Build, because a reference may name an object further down the file. ids_
// holds plain pointers, so the built objects must still exist here.
void ObjectTreeBuilder::ResolveLocalRefs() {
  for (const PendingRef& ref : ctx_.refs) {
    if (ref.kind != PendingRef::Kind::Local) continue;
    auto it = ids_.find(ref.key);
    if (it == ids_.end()) {
      ctx_.Error(ref.path, "dangling reference: no object or component with id \"" + ref.key + "\" in this file");
      continue;
    }
    // assign returns false when the target does not fit the field. The message then depends on the
    // target: an object lacks a component of the wanted type, while a component is itself of
    // another type.
    if (!ref.assign(ref.ref, it->second)) {
      const std::string wanted = ctx_.TypeNameOf(ref.expected);
      if (dynamic_cast<GameObject*>(it->second)) {
        ctx_.Error(ref.path, "object \"" + ref.key + "\" has no " + wanted);
      } else {
        ctx_.Error(ref.path, "\"" + ref.key + "\" is a " + ctx_.TypeNameOf(typeid(*it->second)) + ", not a " + wanted);
      }
    }
  }
}

// ids_ and the parents in stack_ would point at destroyed objects, so both are emptied. done() is
// then true, although builtCount() may be below totalCount().
void ObjectTreeBuilder::DestroyBuilt() {
  for (GameObject* root : builtRoots_) Object::DestroyImmediate(root);
  builtRoots_.clear();
  ids_.clear();
  stack_.clear();
}

}  // namespace engine
