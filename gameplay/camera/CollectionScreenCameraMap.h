#pragma once

#include "core/util/InspectorSerializedDictionary.h"
#include "engine/object/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace flipride {

// The collection screen's virtual camera for each card type.
struct CollectionScreenCameraMap : ZK::InspectorSerializedDictionary<CardType, engine::Ref<engine::VirtualCamera>> {};

}  // namespace flipride
