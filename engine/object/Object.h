#pragma once

#include <memory>
#include <string>
#include <string_view>

// Naming in the engine layer: values that read like properties are lowercase
// accessors with a Set... setter (name(), SetName(), activeSelf(),
// Time::deltaTime(), op.progress()); actions are PascalCase methods
// (SetActive(), GetComponent<T>(), LoadSceneAsync()).

namespace engine {

class Object;
class GameObject;
class Component;

// Shared between an object and every handle to it, so a handle can tell that
// its target is gone without touching freed memory.
struct ObjectControl {
  Object* target = nullptr;
};

// Common base of GameObject, Component and Asset: a name, an instance id that
// is unique for the life of the process, and the liveness block that Ref<T>
// reads. Copying an Object gives the copy a new identity (new id, new control
// block): only the data is copied, never who the object is.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  int GetInstanceID() const { return instanceId_; }

  // True from creation until the object is actually destroyed (the end of the
  // frame for Destroy, at once for DestroyImmediate).
  bool IsAlive() const { return control_->target != nullptr; }

  // True once Destroy was called, even before the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<ObjectControl>& control() const { return control_; }

  // Destroys a GameObject (with its children and components) or a Component
  // at the end of the current frame; with a delay, after that many seconds of
  // scaled time. A null or already destroyed object is ignored.
  static void Destroy(Object* obj, float delaySeconds = 0.0f);

  // Destroys at once. Not to be called on an object whose callback is running
  // further up the stack; use Destroy there.
  static void DestroyImmediate(Object* obj);

  // Moves the root of obj's hierarchy (obj itself, or the GameObject that owns
  // the component) into the persistent scene, which no scene load unloads.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  // Called by Destroy/DestroyImmediate for types other than GameObject and
  // Component (assets): the default simply marks the handle dead and deletes
  // nothing, because such objects are owned elsewhere.
  virtual void DestroyObject();

  // Marks every handle to this object empty. Owners call it right before the
  // object goes away.
  void MarkDead();

 private:
  friend class GameObject;
  friend class Component;
  friend struct EngineContextAccess;

  std::string name_;
  int instanceId_;
  bool destroyPending_ = false;
  std::shared_ptr<ObjectControl> control_;
};

}  // namespace engine
