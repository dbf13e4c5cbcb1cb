/*
 * Registers the developer tools' types with the engine's type registry, ChunkRecordings and
 * SaveSlots as assets and the others as components. Each is registered under its class name
 * without the namespace; the name is a separate string, so renaming a class does not change it.
 */
#include "devtools/RegisterDevtoolsTypes.h"

#include "devtools/chunks/ChunkRecorder.h"
#include "devtools/chunks/ChunkRecordings.h"
#include "devtools/profiling/APITest.h"
#include "devtools/saveslots/SaveSlots.h"
#include "devtools/saveslots/SaveSlotsTest.h"
#include "devtools/saveslots/UI_SaveSlots.h"
#include "engine/asset/TypeRegistration.h"

namespace flipride {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<ZK::ChunkRecordings>("ChunkRecordings");
  types.RegisterComponent<ZK::ChunkRecorder>("ChunkRecorder");
  // Declared in ChunkRecorder.h, next to the recorder.
  types.RegisterComponent<ZK::EditorMiddleMousePause>("EditorMiddleMousePause");
  types.RegisterComponent<ZK::APITest>("APITest");
  types.RegisterAsset<ZK::SaveSlots>("SaveSlots");
  types.RegisterComponent<ZK::SaveSlotsTest>("SaveSlotsTest");
  types.RegisterComponent<ZK::UI_SaveSlots>("UI_SaveSlots");
  types.RegisterComponent<ZK::UI_SaveSlot>("UI_SaveSlot");
  types.RegisterComponent<ZK::UI_SaveSlotsOpener>("UI_SaveSlotsOpener");
}

}  // namespace flipride
