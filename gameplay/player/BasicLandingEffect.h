#pragma once

#include "engine/object/Component.h"

namespace flipride {

class RoadPiece;

// The landing effect of one wheel. Vehicle visuals give it its particles;
// here it keeps what the grounders ask of it.
class BasicLandingEffect : public engine::Component {
 public:
  void Play(RoadPiece* piece);

  int playCount() const { return playCount_; }
  RoadPiece* lastPiece() const { return lastPiece_; }

  template <class V>
  void Fields(V&) {}

 private:
  int playCount_ = 0;
  RoadPiece* lastPiece_ = nullptr;  // only compared, never dereferenced
};

// The effect of a perfect landing.
class PerfectLandingEffect : public engine::Component {
 public:
  void Play() { ++playCount_; }
  int playCount() const { return playCount_; }

  template <class V>
  void Fields(V&) {}

 private:
  int playCount_ = 0;
};

}  // namespace flipride
