/*
 * Plain data for road colours: four surface colours, and one set of effect colours each for a
 * basic and a perfect landing. Each struct lists its members in its own Fields template, so a
 * visitor can walk the nesting from the road down to the single gradients.
 */
#pragma once

#include "engine/math/Color.h"
#include "gameplay/worlds/ParticleColorGradient.h"

namespace flipride {

// Three effects, each with a start colour and a colour over lifetime. A setting left alone is
// plain white.
struct BasicLandingVisualSettings {
  ParticleColorGradient sparksStartColor;
  ParticleColorGradient sparksColorOverLifetime;
  ParticleColorGradient impactStartColor;
  ParticleColorGradient impactColorOverLifetime;
  ParticleColorGradient flashStartColor;
  ParticleColorGradient flashColorOverLifetime;

  template <class V>
  void Fields(V& v) {
    v("sparksStartColor", sparksStartColor);
    v("sparksColorOverLifetime", sparksColorOverLifetime);
    v("impactStartColor", impactStartColor);
    v("impactColorOverLifetime", impactColorOverLifetime);
    v("flashStartColor", flashStartColor);
    v("flashColorOverLifetime", flashColorOverLifetime);
  }
};

// Adds downward sparks and two sizes of lines to the basic set's sparks and flash, but has no
// impact colours, so neither struct contains the other.
struct PerfectLandingVisualSettings {
  ParticleColorGradient sparksStartColor;
  ParticleColorGradient sparksColorOverLifetime;
  ParticleColorGradient sparksDownStartColor;
  ParticleColorGradient sparksDownColorOverLifetime;
  ParticleColorGradient flashStartColor;
  ParticleColorGradient flashColorOverLifetime;
  ParticleColorGradient linesStartColor;
  ParticleColorGradient linesColorOverLifetime;
  // Trails have no start colour setting, unlike the lines they go with.
  ParticleColorGradient linesTrailsColorOverLifetime;
  ParticleColorGradient linesSmallStartColor;
  ParticleColorGradient linesSmallColorOverLifetime;
  ParticleColorGradient linesSmallTrailsColorOverLifetime;

  template <class V>
  void Fields(V& v) {
    v("sparksStartColor", sparksStartColor);
    v("sparksColorOverLifetime", sparksColorOverLifetime);
    v("sparksDownStartColor", sparksDownStartColor);
    v("sparksDownColorOverLifetime", sparksDownColorOverLifetime);
    v("flashStartColor", flashStartColor);
    v("flashColorOverLifetime", flashColorOverLifetime);
    v("linesStartColor", linesStartColor);
    v("linesColorOverLifetime", linesColorOverLifetime);
    v("linesTrailsColorOverLifetime", linesTrailsColorOverLifetime);
    v("linesSmallStartColor", linesSmallStartColor);
    v("linesSmallColorOverLifetime", linesSmallColorOverLifetime);
    v("linesSmallTrailsColorOverLifetime", linesSmallTrailsColorOverLifetime);
  }
};

// Colours of one kind of road piece (static or moving).
struct RoadVisualSettings {
  engine::Color primaryColor = engine::Color::white();
  // Black emission adds no light, so a road piece with nothing set is white and does not glow.
  engine::Color primaryEmission = engine::Color::black();
  engine::Color secondaryColor = engine::Color::white();
  engine::Color secondaryEmission = engine::Color::black();
  BasicLandingVisualSettings basicLanding;
  PerfectLandingVisualSettings perfectLanding;

  template <class V>
  void Fields(V& v) {
    v("primaryColor", primaryColor);
    v("primaryEmission", primaryEmission);
    v("secondaryColor", secondaryColor);
    v("secondaryEmission", secondaryEmission);
    v("basicLanding", basicLanding);
    v("perfectLanding", perfectLanding);
  }
};

}  // namespace flipride
