#include "engine/asset/ObjectTreeBuilder.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

constexpr std::string_view kObjectKeys[] = {"name",     "id",       "active", "layer",      "tag",
                                            "position", "rotation", "scale",  "components", "children"};

}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(JsonReadContext& ctx, std::vector<const Json*> roots,
                                     std::vector<std::string> rootPaths, Target target, Scene scene)
    : ctx_(ctx), target_(target), scene_(scene) {
  for (size_t i = roots.size(); i-- > 0;) {
    stack_.push_back(Pending{roots[i], nullptr, i < rootPaths.size() ? rootPaths[i] : std::string()});
    total_ += Count(*roots[i]);
  }
}

int ObjectTreeBuilder::Count(const Json& node) {
  int n = 1;
  if (node.is_object()) {
    auto children = node.find("children");
    if (children != node.end() && children->is_array()) {
      for (const Json& c : *children) n += Count(c);
    }
  }
  return n;
}

bool ObjectTreeBuilder::Build(int budget) {
  while (!stack_.empty() && budget-- > 0) {
    Pending item = std::move(stack_.back());
    stack_.pop_back();
    BuildOne(item);
    ++built_;
  }
  return stack_.empty();
}

void ObjectTreeBuilder::BuildOne(const Pending& item) {
  const Json& j = *item.node;
  if (!j.is_object()) {
    jsonread::KindError(ctx_, item.path, "an object", j);
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys)) {
      ctx_.Error(jsonread::Child(item.path, it.key()), "unknown field");
    }
  }

  std::string name = "GameObject";
  if (auto n = j.find("name"); n != j.end()) jsonread::Read(ctx_, *n, name, jsonread::Child(item.path, "name"));

  GameObject* go = target_ == Target::Templates ? GameObject::CreateTemplate(name) : GameObject::Create(name, scene_);
  if (item.parent) {
    go->transform()->SetParent(item.parent->transform(), false);
  } else {
    builtRoots_.push_back(go);
  }
  RegisterId(j, item.path, go);

  if (auto a = j.find("active"); a != j.end()) {
    bool active = true;
    jsonread::Read(ctx_, *a, active, jsonread::Child(item.path, "active"));
    if (!active) go->SetActive(false);
  }
  if (auto l = j.find("layer"); l != j.end()) {
    int layer = 0;
    const std::string path = jsonread::Child(item.path, "layer");
    std::int64_t value = 0;
    if (jsonread::ReadSigned(ctx_, *l, path, 0, GameObject::kLayerCount - 1, value)) {
      layer = static_cast<int>(value);
      go->SetLayer(layer);
    }
  }
  if (auto t = j.find("tag"); t != j.end()) {
    std::string tag;
    jsonread::Read(ctx_, *t, tag, jsonread::Child(item.path, "tag"));
    if (!tag.empty()) go->SetTag(tag);
  }
  Transform* transform = go->transform();
  if (auto p = j.find("position"); p != j.end()) {
    Vector3 position;
    jsonread::Read(ctx_, *p, position, jsonread::Child(item.path, "position"));
    transform->SetLocalPosition(position);
  }
  if (auto r = j.find("rotation"); r != j.end()) {
    double degrees = 0.0;
    if (jsonread::ReadDouble(ctx_, *r, jsonread::Child(item.path, "rotation"), degrees)) {
      transform->SetLocalAngle(static_cast<float>(degrees));
    }
  }
  if (auto s = j.find("scale"); s != j.end()) {
    Vector3 scale = Vector3::one();
    const std::string path = jsonread::Child(item.path, "scale");
    if (s->is_number()) {
      double k = 1.0;
      if (jsonread::ReadDouble(ctx_, *s, path, k)) {
        scale = Vector3(static_cast<float>(k), static_cast<float>(k), static_cast<float>(k));
      }
    } else {
      jsonread::Read(ctx_, *s, scale, path);
      // [x, y] keeps z at 1.
      if (s->is_array() && s->size() == 2) scale.z = 1.0f;
    }
    transform->SetLocalScale(scale);
  }

  if (auto cs = j.find("components"); cs != j.end()) {
    const std::string path = jsonread::Child(item.path, "components");
    if (!cs->is_array()) {
      jsonread::KindError(ctx_, path, "an array", *cs);
    } else {
      for (size_t i = 0; i < cs->size(); ++i) ReadComponent(*go, (*cs)[i], jsonread::Index(path, i));
    }
  }

  if (auto ch = j.find("children"); ch != j.end()) {
    const std::string path = jsonread::Child(item.path, "children");
    if (!ch->is_array()) {
      jsonread::KindError(ctx_, path, "an array", *ch);
    } else {
      for (size_t i = ch->size(); i-- > 0;) {
        stack_.push_back(Pending{&(*ch)[i], go, jsonread::Index(path, i)});
      }
    }
  }
}

void ObjectTreeBuilder::ReadComponent(GameObject& go, const Json& j, const std::string& path) {
  if (!j.is_object()) {
    jsonread::KindError(ctx_, path, "an object", j);
    return;
  }
  auto type = j.find("type");
  const std::string typePath = jsonread::Child(path, "type");
  if (type == j.end()) {
    ctx_.Error(typePath, "missing: a component names its registered type");
    return;
  }
  if (!type->is_string()) {
    jsonread::KindError(ctx_, typePath, "a type name", *type);
    return;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const ObjectTypeInfo* info = ctx_.registry().Find(typeName);
  if (!info) {
    ctx_.Error(typePath, "unknown type \"" + typeName + "\"");
    return;
  }
  if (info->kind != TypeKind::Component) {
    ctx_.Error(typePath, "\"" + typeName + "\" is not a component type");
    return;
  }
  std::unique_ptr<Object> made = info->create();
  std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
  if (auto e = j.find("enabled"); e != j.end()) {
    bool enabled = true;
    jsonread::Read(ctx_, *e, enabled, jsonread::Child(path, "enabled"));
    component->SetEnabled(enabled);
  }
  static constexpr std::string_view kReserved[] = {"type", "id", "enabled"};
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

void ObjectTreeBuilder::RegisterId(const Json& j, const std::string& path, Object* object) {
  auto id = j.find("id");
  if (id == j.end()) return;
  const std::string idPath = jsonread::Child(path, "id");
  if (!id->is_string() || id->get_ref<const std::string&>().empty()) {
    jsonread::KindError(ctx_, idPath, "a non-empty string", *id);
    return;
  }
  const std::string& key = id->get_ref<const std::string&>();
  if (!ids_.emplace(key, object).second) {
    ctx_.Error(idPath, "id \"" + key + "\" is used twice in this file");
  }
}

void ObjectTreeBuilder::ResolveLocalRefs() {
  for (const PendingRef& ref : ctx_.refs) {
    if (ref.kind != PendingRef::Kind::Local) continue;
    auto it = ids_.find(ref.key);
    if (it == ids_.end()) {
      ctx_.Error(ref.path, "dangling reference: no object or component with id \"" + ref.key + "\" in this file");
      continue;
    }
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

void ObjectTreeBuilder::DestroyBuilt() {
  for (GameObject* root : builtRoots_) Object::DestroyImmediate(root);
  builtRoots_.clear();
  ids_.clear();
  stack_.clear();
}

}  // namespace engine
