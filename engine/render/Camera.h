#pragma once

#include <memory>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/BloomPass.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };
ENGINE_ENUM_NAMES(CameraClearFlags, SolidColor, Nothing)

// An orthographic camera over its viewport `rect` of the screen (the whole
// screen by default), looking along +z from its transform's position (its z
// rotation turns the view). Screen space is in pixels of the Screen size,
// origin at the bottom left, y up; viewport space is the camera's rect in
// [0, 1]. Cameras draw in order of `depth`, lowest first; the
// first one drawn always clears to its background colour.
class RenderTexture;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  void OnEnable() override;
  void OnDisable() override;

  // The enabled camera tagged "MainCamera", else the first enabled camera,
  // else null.
  static Camera* main();
  // Enabled cameras on active objects, in order of enabling.
  static const std::vector<Camera*>& allCameras();

  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Object layers this camera draws.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }

  // The picture this camera draws into instead of the screen (null: the
  // screen). Its size stands for the screen's in the camera's viewport, and
  // cameras with a target draw before the others.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // The viewport as fractions of the screen, from its bottom left corner.
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  // The viewport in screen pixels.
  Rect pixelRect() const;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  // The mapping of WorldToScreenPoint worked out once, for many points
  // while neither the camera nor the screen changes (a frame's drawing).
  struct ScreenProjection {
    Vector3 position;
    bool turned = false;
    float cos = 1.0f, sin = 0.0f;
    float pixelsPerUnit = 1.0f;
    Vector2 centre;
    Vector3 Apply(Vector3 world) const;
  };
  ScreenProjection screenProjection() const;

  // z of a screen or viewport point is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // World-space box around what the camera sees.
  Rect worldViewBounds() const;
  // Whether a world box lies at least partly in view.
  bool Sees(const Rect& worldBounds) const;

  // The post-processing of what this camera draws (shared with whoever
  // tunes it, such as the bloom check); null for none.
  PostProcessProfile* postProcess() const { return postProcess_.Get(); }
  void SetPostProcess(PostProcessProfile* profile) { postProcess_ = profile; }
  // The bloom the render pass runs after this camera: the profile's, while
  // it is active; else null.
  const BloomSettings* activeBloom() const;

  template <class V>
  void Fields(V& v) {
    v("orthographicSize", orthographicSize_, FieldFlags::Positive);
    v("backgroundColor", backgroundColor_);
    v("depth", depth_);
    v("cullingMask", cullingMask_);
    v("clearFlags", clearFlags_);
    v("rect", rect_);
    v("postProcess", postProcess_);
  }

 private:
  float orthographicSize_ = 5.0f;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  Ref<PostProcessProfile> postProcess_;
  std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
