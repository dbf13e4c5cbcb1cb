/*
 * Holds a line's points and draws them as one polyline. `WorldPoints` resolves the points for both
 * `bounds` and `Render`; `Render` then computes a width and colour for each from its distance
 * along the line and hands everything to the context. The colour setters edit the gradient that
 * `Render` samples.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawContext.h"

namespace engine {

void LineRenderer::Awake() {
  originShift_.Listen([this](Vector2 offset) {
    // World-space points have to move along when the world's origin shifts; local ones are placed
    // by the transform when read.
    if (!useWorldSpace_) return;
    for (Vector3& p : positions_) p -= offset;
  });
}

void LineRenderer::SetPositionCount(int count) {
  count = std::max(count, 0);
  // Added points start on the last existing one, so growing the line adds no visible stretch until
  // they are set. The value is copied before `resize` can move the list.
  const Vector3 fill = positions_.empty() ? Vector3{} : positions_.back();
  positions_.resize(static_cast<size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer '" + name() + "': position index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(positionCount() - 1),
                    this);
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Color LineRenderer::startColor() const { return colorGradient_.Evaluate(0.0f); }
Color LineRenderer::endColor() const { return colorGradient_.Evaluate(1.0f); }

void LineRenderer::SetStartColor(Color c) {
  auto colors = colorGradient_.colorKeys;
  auto alphas = colorGradient_.alphaKeys;
  if (colors.empty()) colors.push_back({c, 0.0f});
  if (alphas.empty()) alphas.push_back({c.a, 0.0f});
  // The start is the key with the earliest time, wherever it sits in the list. Colour and alpha
  // have separate keys, so the colour key is stored opaque and the alpha goes to its own key.
  auto& ck =
      *std::min_element(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  auto& ak =
      *std::min_element(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  ck.color = Color(c.r, c.g, c.b, 1.0f);
  ak.alpha = c.a;
  colorGradient_.SetKeys(std::move(colors), std::move(alphas));
}

void LineRenderer::SetEndColor(Color c) {
  auto colors = colorGradient_.colorKeys;
  auto alphas = colorGradient_.alphaKeys;
  if (colors.empty()) colors.push_back({c, 1.0f});
  if (alphas.empty()) alphas.push_back({c.a, 1.0f});
  // The same for the key with the latest time.
  auto& ck =
      *std::max_element(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  auto& ak =
      *std::max_element(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  ck.color = Color(c.r, c.g, c.b, 1.0f);
  ak.alpha = c.a;
  colorGradient_.SetKeys(std::move(colors), std::move(alphas));
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
  std::vector<Vector2> out;
  out.reserve(positions_.size());
  const Transform* t = transform();
  for (const Vector3& p : positions_) {
    const Vector3 w = useWorldSpace_ ? p : t->TransformPoint(p);
    out.push_back({w.x, w.y});
  }
  return out;
}

Rect LineRenderer::bounds() const {
  const std::vector<Vector2> pts = WorldPoints();
  // A line without points still reports a place: an empty rectangle at the object's position.
  if (pts.empty()) {
    const Vector3 p = transform()->position();
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (Vector2 p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Half the wider end, with absolute values so that a negative width or multiplier can't shrink
  // the box.
  const float pad = std::max(std::abs(startWidth_), std::abs(endWidth_)) * std::abs(widthMultiplier_) * 0.5f;
  return Rect::MinMaxRect(minX - pad, minY - pad, maxX + pad, maxY + pad);
}

void LineRenderer::Render(DrawContext& context) {
  const std::vector<Vector2> pts = WorldPoints();
  if (pts.size() < 2) return;
  // Width and colour follow the distance along the line.
  std::vector<float> along(pts.size(), 0.0f);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
  const float total = along.back();
  const Color tinted = tint(0);
  std::vector<float> widths(pts.size());
  std::vector<Color> colors(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    // For points (0,0), (3,0), (3,1) the distances are 0, 3 and 4, so t is 0, 0.75 and 1, and a
    // width going from 1 to 2 is 1.75 at the middle point. If all points coincide, t goes by
    // index, which avoids dividing by zero.
    const float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    widths[i] = (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_;
    colors[i] = colorGradient_.Evaluate(t) * tinted;
  }
  context.Polyline(pts, widths, colors, loop_);
}

}  // namespace engine
