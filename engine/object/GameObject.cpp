/*
 * Creates GameObjects, attaches components, searches the loaded scenes and copies object trees.
 * Creating and copying both build the object inactive, place it in a scene or under a parent, and
 * only then call EngineContextAccess::RefreshActive, from which Awake and OnEnable run. Searches
 * take their roots from CollectLoadedRoots and go down depth first, stopping at inactive objects.
 * The Instantiate overloads here end in InstantiateAccess::Run, where one CloneContext filled
 * during cloning is then used to remap references.
 */
#include "engine/object/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/loop/EngineContext.h"
#include "engine/object/Lifecycle.h"
#include "engine/scene/SceneData.h"

namespace engine {

using detail::Ctx;
using detail::SceneData;

namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled buffer comes from malloc, hence std::free below. On failure the result is null,
  // the raw type name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

// The scene has to be set before RefreshActive, because a root reads its active state from its
// scene and would stay inactive without one.
GameObject* CreateIn(std::string name, SceneData& scene) {
  GameObject* go = EngineContextAccess::NewGameObject(std::move(name));
  EngineContextAccess::AddRoot(go, &scene);
  EngineContextAccess::RefreshActive(go);
  return go;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  static_cast<Component*>(transform_)->gameObject_ = this;
  // The Transform takes slot 0 of components_, and the cloning loops rely on this by starting at
  // index 1.
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return CreateIn(std::move(name), Ctx().scenes.DefaultTarget()); }

GameObject* GameObject::Create(std::string name, Scene scene) {
  SceneData* data = Ctx().scenes.Find(scene.handle());
  // A scene that is already unloading counts as not loaded, so the new object does not join one
  // that is on its way out.
  if (!data || data->unloading) {
    detail::LogError("GameObject::Create: scene '" + scene.name() +
                     "' is not loaded; the object goes to the default scene");
    data = &Ctx().scenes.DefaultTarget();
  }
  return CreateIn(std::move(name), *data);
}

GameObject* GameObject::CreateTemplate(std::string name) { return CreateIn(std::move(name), Ctx().scenes.templates()); }

Scene GameObject::scene() const {
  if (!scene_ || scene_->templates) return Scene();
  return Scene(scene_->handle);
}

bool GameObject::isTemplate() const { return scene_ && scene_->templates; }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // activeSelf_ is only this object's own setting. Under an inactive parent, SetActive(true)
  // stores the flag but RefreshActive finds the hierarchy state unchanged and runs no callback.
  EngineContextAccess::RefreshActive(this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    detail::LogError("SetLayer: layer " + std::to_string(layer) + " is outside 0-31", this);
    return;
  }
  layer_ = layer;
}

// A refused component is freed when the argument goes out of scope. This overload sets no copyFn_,
// unlike the template one, so copying relies on a registered cloner or an overridden Clone().
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (component->gameObject_) {
    detail::LogError("AddComponent: the component already belongs to a GameObject", this);
    return nullptr;
  }
  if (dynamic_cast<Transform*>(component.get())) {
    detail::LogError("AddComponent: every GameObject already has its Transform", this);
    return nullptr;
  }
  Component* raw = component.get();
  return AttachComponent(std::move(component)) ? raw : nullptr;
}

bool GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (destroying_ || !IsAlive()) {
    detail::LogError("AddComponent: the GameObject is being destroyed", this);
    return false;
  }
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    // Awake may destroy the component or deactivate the object. The control block is held
    // separately so its target can be tested afterwards, and it is tested first so that no member
    // is read once the component is gone. On an inactive object nothing runs here; RefreshActive
    // wakes the component later.
    const auto cc = raw->control_;
    EngineContextAccess::Awake(raw);
    if (cc->target && activeInHierarchy_ && raw->enabled_ && !raw->destroyed_) EngineContextAccess::Enable(raw);
  }
  return true;
}

Component* GameObject::GetComponentAt(int index) const {
  if (index < 0 || index >= componentCount()) return nullptr;
  return components_[index].get();
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildAt(int index) const {
  Transform* t = transform_->GetChild(index);
  return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

namespace detail {

void CollectLoadedRoots(std::vector<GameObject*>& out) {
  auto& scenes = Ctx().scenes;
  for (const auto& s : scenes.scenes()) {
    if (s->live()) out.insert(out.end(), s->roots.begin(), s->roots.end());
  }
  // Persistent roots go last, so Find prefers a match in an ordinary loaded scene over one of the
  // same name here.
  auto& p = scenes.persistent();
  out.insert(out.end(), p.roots.begin(), p.roots.end());
}

}  // namespace detail

namespace {

// Tests a parent before its children. An inactive object ends the descent, since its descendants
// cannot be active in the hierarchy either.
template <class F>
GameObject* FindActive(GameObject* go, const F& match) {
  if (!go->activeInHierarchy()) return nullptr;
  if (match(go)) return go;
  for (Transform* child : go->transform()->children()) {
    if (GameObject* found = FindActive(child->gameObject(), match)) return found;
  }
  return nullptr;
}

template <class F>
void CollectActive(GameObject* go, const F& match, std::vector<GameObject*>& out) {
  if (!go->activeInHierarchy()) return;
  if (match(go)) out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectActive(child->gameObject(), match, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool rootOnly = false;
  if (!nameOrPath.empty() && nameOrPath.front() == '/') {
    rootOnly = true;
    nameOrPath.remove_prefix(1);
  }
  // "A/B" becomes the segments A and B, and "/A/B" the same two with rootOnly set. Without a slash
  // there is one segment, the whole name.
  std::vector<std::string_view> segments;
  size_t start = 0;
  while (true) {
    size_t slash = nameOrPath.find('/', start);
    segments.push_back(nameOrPath.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // Matches from the last segment upwards: for "A/B" the object must be named B and its parent A.
  // A may sit at any depth unless rootOnly is set.
  auto match = [&](GameObject* go) {
    const GameObject* g = go;
    for (size_t i = segments.size(); i-- > 0;) {
      if (!g || g->name() != segments[i]) return false;
      // The climb stops at the first segment, so g ends on the object that matched it and the
      // rootOnly test below checks that object, not go.
      if (i > 0) g = g->ParentObject();
    }
    return !rootOnly || g->ParentObject() == nullptr;
  };
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  for (GameObject* r : roots) {
    if (GameObject* found = FindActive(r, match)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  auto match = [tag](GameObject* go) { return go->CompareTag(tag); };
  for (GameObject* r : roots) {
    if (GameObject* found = FindActive(r, match)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  std::vector<GameObject*> out;
  auto match = [tag](GameObject* go) { return go->CompareTag(tag); };
  for (GameObject* r : roots) CollectActive(r, match, out);
  return out;
}

// ---- Instantiate ----

struct InstantiateAccess {
  // Copies one object and then its children, recording each original and copy in the map. No
  // lifecycle callback runs here, and the copy has no scene yet and stays inactive until Run
  // places it.
  static GameObject* CloneTree(const GameObject& src, CloneContext& map) {
    GameObject* copy = EngineContextAccess::NewGameObject(src.name());
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    const Transform& st = *src.transform_;
    Transform& ct = *copy->transform_;
    // The Transform was made by the GameObject constructor, so its values are copied field by
    // field instead of through Clone().
    ct.localPosition_ = st.localPosition_;
    ct.localAngle_ = st.localAngle_;
    ct.localScale_ = st.localScale_;
    map.Add(&src, copy);
    map.Add(src.transform_, copy->transform_);
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component* c = src.components_[i].get();
      if (c->destroyed_) continue;
      std::unique_ptr<Component> clone;
      // An exception costs only this component: clone stays null and the branch below reports it
      // and moves on.
      try {
        clone = c->Clone();
      } catch (...) {
        detail::LogCallbackException("Clone", c, std::current_exception());
      }
      if (!clone) {
        detail::LogError("Instantiate: component " + TypeName(typeid(*c)) + " on '" + src.name() +
                         "' has no cloner and cannot be copy-constructed; the copy goes without it");
        continue;
      }
      Component* raw = clone.get();
      // Clone() copies data only, so owner and enabled state are set here. Carrying copyFn_ over
      // lets a copy be instantiated in turn.
      raw->gameObject_ = copy;
      raw->enabled_ = c->enabled_;
      if (!raw->copyFn_) raw->copyFn_ = c->copyFn_;
      copy->components_.push_back(std::move(clone));
      map.Add(c, raw);
    }
    for (const Transform* child : st.children_) {
      GameObject* cc = CloneTree(*child->gameObject(), map);
      // The links are set directly because the child already holds the right local values and
      // nothing should be activated yet.
      cc->transform_->parent_ = copy->transform_;
      copy->transform_->children_.push_back(cc->transform_);
      cc->transform_->MarkWorldChanged();
    }
    return copy;
  }

  // Needs the finished map, since a component may refer to an object that was cloned after it. The
  // Transform in slot 0 is skipped because CloneTree has already linked it.
  static void Remap(GameObject* go, const CloneContext& map) {
    for (size_t i = 1; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      EngineContextAccess::Guard(c, "RemapReferences", [c, &map] { c->RemapReferences(map); });
    }
    for (Transform* child : go->transform_->children_) Remap(child->gameObject(), map);
  }

  // KeepLocal keeps the local values under a parent, KeepWorld keeps the original's world pose
  // under the new parent, and At uses the given world position and angle.
  enum class Place { KeepLocal, KeepWorld, At };

  static GameObject* Run(const GameObject& original, SceneData* scene, Transform* parent, Place place, Vector3 position,
                         float angle) {
    if (!original.IsAlive() || original.destroying_) {
      detail::LogError("Instantiate: the original is destroyed");
      return nullptr;
    }
    if (parent && (!parent->IsAlive() || parent->gameObject()->destroying_)) {
      detail::LogError("Instantiate: the parent is destroyed", &original);
      return nullptr;
    }
    const Transform& ot = *original.transform_;
    // World values are read before Clone() and RemapReferences() run, as those are overridable
    // code that might move the original.
    const Vector3 worldPos = ot.position();
    const float worldAngle = ot.angle();
    const Vector3 worldScale = ot.lossyScale();

    CloneContext map;
    GameObject* copy = CloneTree(original, map);
    copy->SetName(original.name() + "(Clone)");
    // References are remapped before activation, so Awake on the copy already sees the copied
    // tree.
    Remap(copy, map);

    Transform& ct = *copy->transform_;
    if (parent) {
      ct.parent_ = parent;
      parent->children_.push_back(&ct);
      // Under a parent the copy joins the parent's scene, and the scene argument is not consulted.
      EngineContextAccess::SetSceneRecursive(copy, parent->gameObject()->scene_);
    } else {
      EngineContextAccess::AddRoot(copy, scene ? scene : &Ctx().scenes.DefaultTarget());
    }
    switch (place) {
      case Place::KeepLocal:
        // Without a parent, local values would lose the original's surroundings, so the world pose
        // is used: local x 2 under an unrotated, unscaled parent at x 10 gives 12. The scale stays
        // the local one.
        if (!parent) {
          ct.localPosition_ = worldPos;
          ct.localAngle_ = worldAngle;
        }
        break;
      case Place::KeepWorld: {
        ct.SetPosition(worldPos);
        ct.SetAngle(worldAngle);
        // The local scale is the world scale divided by the parent's: world 6 under a parent of 2
        // gives 3. An axis where the parent's scale is 0 keeps the world value, avoiding a
        // division by zero.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        ct.localScale_ = Vector3{div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        break;
      }
      case Place::At:
        ct.SetPosition(position);
        ct.SetAngle(angle);
        break;
    }
    ct.MarkWorldChanged();
    // Activation comes last so that Awake and OnEnable see the final parent, scene and position.
    EngineContextAccess::RefreshActive(copy);
    return copy;
  }
};

GameObject* Instantiate(const GameObject& original) {
  return InstantiateAccess::Run(original, nullptr, nullptr, InstantiateAccess::Place::KeepLocal, {}, 0.0f);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
  return InstantiateAccess::Run(
      original, nullptr, parent,
      instantiateInWorldSpace ? InstantiateAccess::Place::KeepWorld : InstantiateAccess::Place::KeepLocal, {}, 0.0f);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, float angle, Transform* parent) {
  return InstantiateAccess::Run(original, nullptr, parent, InstantiateAccess::Place::At, position, angle);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Instantiate(original, position, rotation.zAngle(), parent);
}

GameObject* Instantiate(const GameObject& original, Scene scene) {
  SceneData* data = Ctx().scenes.Find(scene.handle());
  if (!data || data->unloading) {
    detail::LogError("Instantiate: scene '" + scene.name() + "' is not loaded; the copy goes to the default scene");
    // A null scene makes Run fall back to the default target.
    data = nullptr;
  }
  return InstantiateAccess::Run(original, data, nullptr, InstantiateAccess::Place::KeepLocal, {}, 0.0f);
}

}  // namespace engine
