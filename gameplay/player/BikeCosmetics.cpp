/*
 * Releases the shared instance only if it is this asset, and looks the card service up on each
 * call, so one installed later takes over.
 */
#include "gameplay/player/BikeCosmetics.h"

#include "gameplay/run/ports/Port.h"

namespace flipride {

BikeCosmetics::~BikeCosmetics() {
  if (Instance() == this) SetInstance(nullptr);
}

const IGameCardService* BikeCosmetics::Cards() {
  if (const IGameCardService* service = Port<IGameCardService>::Current()) return service;
  return Instance();
}

}  // namespace flipride
