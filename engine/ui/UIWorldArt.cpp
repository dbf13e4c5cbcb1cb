/*
 * Draws a world object inside a UI rectangle. Capture renders the source through a private camera
 * and keeps the commands with positions as fractions of the framed box, so they can be placed on
 * any rectangle later. Populate fits that box into the padded rectangle, captures again when the
 * kept picture no longer serves, and then draws either the kept geometry or a texture rendered
 * from it. `captured_`, `keptPixels_` and `textureStale_` carry the state of that cache from one
 * draw to the next.
 */
#include "engine/ui/UIWorldArt.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

namespace {

// Leaves out disabled renderers and sorts the rest for drawing, so commands captured in this order
// overlap as they should.
std::vector<Renderer*> SourceRenderers(const GameObject& source) {
  std::vector<Renderer*> out;
  for (Renderer* r : source.GetComponentsInChildren<Renderer>(true)) {
    if (r->enabled()) out.push_back(r);
  }
  RenderSystem::SortForDrawing(out);
  return out;
}

// The largest box of `aspect` (width / height) centred in `area`.
Rect Fit(const Rect& area, float aspect) {
  // Written as negated comparisons so that NaN is turned away along with zero and negative values,
  // before the division.
  if (!(aspect > 0.0f) || !(area.height > 0.0f)) return area;
  Vector2 size(area.width, area.width / aspect);
  // Full width is tried first and height limits it: a 200 x 100 area with aspect 1 gives 200 x
  // 200, too tall, so the result is 100 x 100, centred with 50 free on each side.
  if (size.y > area.height) size = {area.height * aspect, area.height};
  return {area.center().x - size.x * 0.5f, area.center().y - size.y * 0.5f, size.x, size.y};
}

// A kept command (positions as fractions of the framed box) placed on `fit`.
DrawCommand Placed(const DrawCommand& kept, const Rect& fit, Color tint) {
  // Works on a copy, so the kept fractions stay reusable. With `fit` starting at 10 and 200 wide,
  // a fraction of 0.25 lands at 60.
  DrawCommand c = kept;
  for (DrawVertex& v : c.vertices) {
    v.position = Vector2(fit.x + v.position.x * fit.width, fit.y + v.position.y * fit.height);
    v.color = v.color * tint;
  }
  c.position = Vector2(fit.x + c.position.x * fit.width, fit.y + c.position.y * fit.height);
  c.color = c.color * tint;
  return c;
}

}  // namespace

void UIWorldArt::SetSource(GameObject* source, bool owned) {
  GameObject* old = source_.Get();
  // Setting the same object again must not destroy it, even if it is owned. Clearing `captured_`
  // below makes the next Populate take a new picture.
  if (owned_ && old && old != source) Object::Destroy(old);
  source_ = source;
  owned_ = owned;
  captured_ = false;
}

void UIWorldArt::OnDestroy() {
  if (GameObject* old = source_.Get(); old && owned_) Object::Destroy(old);
}

Rect UIWorldArt::FramedBox() const {
  // An explicit `frame` wins if both its sides are positive; otherwise the box is the union of the
  // renderers' bounds, skipping those without any extent. The source must not be null here.
  if (frame.width > 0.0f && frame.height > 0.0f) return frame;
  bool any = false;
  Rect box;
  for (const Renderer* r : SourceRenderers(*source_.Get())) {
    const Rect b = r->bounds();
    if (!(b.width > 0.0f || b.height > 0.0f)) continue;
    box = any ? Rect::MinMaxRect(std::min(box.xMin(), b.xMin()), std::min(box.yMin(), b.yMin()),
                                 std::max(box.xMax(), b.xMax()), std::max(box.yMax(), b.yMax()))
              : b;
    any = true;
  }
  return box;
}

// One camera for every capture, never enabled: no frame draws through it,
// it only frames a source. It outlives scene loads and is made again after
// an engine reset.
Camera& UIWorldArt::CaptureCamera() {
  static Ref<GameObject> shared;
  if (GameObject* go = shared.Get()) return *go->GetComponent<Camera>();
  GameObject* go = GameObject::Create("WorldArtCamera");
  // Deactivated before the Camera is added, so the component is never active in a running scene.
  go->SetActive(false);
  Object::DontDestroyOnLoad(go);
  shared = go;
  return *go->AddComponent<Camera>();
}

void UIWorldArt::Capture(Vector2 pixels) {
  // The state is set before the early return below, so a source with an empty box also counts as
  // captured and isn't tried again merely for lack of a picture.
  captured_ = true;
  textureStale_ = true;
  ++captures_;
  kept_.clear();
  keptPixels_ = pixels;
  keptFrame_ = FramedBox();
  if (!(keptFrame_.width > 0.0f) || !(keptFrame_.height > 0.0f)) return;
  // The camera's view is the box at its size on screen, so shapes get the
  // detail they need there and no more.
  Camera& camera = CaptureCamera();
  const float screenW = static_cast<float>(std::max(1, Screen::width()));
  const float screenH = static_cast<float>(std::max(1, Screen::height()));
  camera.SetRect({0.0f, 0.0f, std::max(pixels.x, 1.0f) / screenW, std::max(pixels.y, 1.0f) / screenH});
  // The orthographic size is half the visible height, so the view spans the framed box from bottom
  // to top.
  camera.SetOrthographicSize(keptFrame_.height * 0.5f);
  camera.transform()->SetPosition({keptFrame_.center().x, keptFrame_.center().y, -10.0f});
  camera.transform()->SetAngle(0.0f);
  DrawContext context(camera, kept_);
  for (Renderer* r : SourceRenderers(*source_.Get())) {
    context.SetSource(r);
    // A renderer that throws is logged and the others are still captured.
    try {
      r->Render(context);
    } catch (const std::exception& e) {
      Debug::LogException(e, r);
    }
  }
  const Rect view = camera.pixelRect();
  const Vector2 unit(std::max(view.width, 1.0f), std::max(view.height, 1.0f));
  for (DrawCommand& c : kept_) {
    // Turns view pixels into the fractions that Placed expects: in a view 200 wide starting at 0,
    // x = 50 becomes 0.25. The lower bound of 1 on `unit` rules out division by zero.
    for (DrawVertex& v : c.vertices) v.position = Vector2((v.position.x - view.x) / unit.x, (v.position.y - view.y) / unit.y);
    c.position = Vector2((c.position.x - view.x) / unit.x, (c.position.y - view.y) / unit.y);
  }
}

void UIWorldArt::Populate(UIDrawContext& context) {
  GameObject* src = source_.Get();
  const RectTransform* rt = rectTransform();
  if (src == nullptr || rt == nullptr) return;
  const Color tint = DrawColor(context.groupAlpha());
  if (tint.a <= 0.0f) return;
  const Rect local = rt->rect();
  const Vector2 lo = context.ToScreen(*transform(), {local.xMin(), local.yMin()});
  const Vector2 hi = context.ToScreen(*transform(), {local.xMax(), local.yMax()});
  // Sorting the corners keeps the size positive when the rectangle is mirrored.
  Rect area = Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
  // The cap of 0.49 leaves at least 2% of each side. A padding of 0.1 on a width of 200 moves the
  // left edge by 20 and leaves 160.
  const float pad = std::clamp(padding, 0.0f, 0.49f);
  area = {area.x + area.width * pad, area.y + area.height * pad, area.width * (1 - 2 * pad), area.height * (1 - 2 * pad)};
  const Rect box = captured_ ? keptFrame_ : FramedBox();
  const Rect fit = preserveAspect && box.height > 0.0f ? Fit(area, box.width / box.height) : area;
  lastFit_ = fit;
  const bool toTexture = cacheAsTexture && !live;
  // A kept picture is drawn pixel for pixel.
  const Rect placed = toTexture ? Rect(std::round(fit.x), std::round(fit.y), std::ceil(fit.width), std::ceil(fit.height))
                                : fit;
  const Vector2 pixels(placed.width, placed.height);
  const bool textureMissing = toTexture && texture_ == nullptr;
  // The limit is a squared distance, so the size must differ by more than half a pixel: from 100
  // to 100.4 gives 0.16 and keeps the picture, 100.6 gives 0.36 and captures again.
  if (live || !captured_ || textureMissing || (pixels - keptPixels_).sqrMagnitude() > 0.25f) Capture(pixels);
  if (!toTexture) {
    // Dropping the texture here means a later return to texture mode finds it missing and captures
    // anew.
    texture_.reset();
    DrawKeptGeometry(context, fit, tint);
    return;
  }
  if (textureStale_) {
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    if (!texture_ || texture_->width() != w || texture_->height() != h) texture_ = std::make_unique<RenderTexture>(w, h);
    std::vector<DrawCommand> picture;
    picture.reserve(kept_.size());
    // Rendered in white, with the tint applied when the texture is drawn, so a fade or colour
    // change needs no new rendering.
    for (const DrawCommand& kept : kept_) picture.push_back(Placed(kept, Rect(0.0f, 0.0f, pixels.x, pixels.y), Color::white()));
    texture_->Render(picture);
    textureStale_ = false;
  }
  DrawKeptTexture(context, placed, tint);
}

void UIWorldArt::DrawKeptGeometry(UIDrawContext& context, const Rect& fit, Color tint) const {
  for (const DrawCommand& kept : kept_) context.Screen(Placed(kept, fit, tint));
}

void UIWorldArt::DrawKeptTexture(UIDrawContext& context, const Rect& r, Color tint) const {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Geometry;
  c.color = tint;
  c.texture = texture_->name();
  c.antialias = false;
  // The v coordinate runs against screen y: the bottom edge takes v = 1 and the top edge v = 0,
  // which keeps the picture upright.
  c.vertices = {{{r.xMin(), r.yMin()}, tint, {0.0f, 1.0f}},
                {{r.xMax(), r.yMin()}, tint, {1.0f, 1.0f}},
                {{r.xMax(), r.yMax()}, tint, {1.0f, 0.0f}},
                {{r.xMin(), r.yMax()}, tint, {0.0f, 0.0f}}};
  c.indices = {0, 1, 2, 0, 2, 3};
  context.Screen(std::move(c));
}

}  // namespace engine
