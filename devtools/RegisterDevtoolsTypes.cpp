#include "devtools/RegisterDevtoolsTypes.h"

#include "devtools/chunks/ChunkRecorder.h"
#include "devtools/chunks/ChunkRecordings.h"
#include "devtools/profiling/APITest.h"
#include "engine/asset/TypeRegistration.h"

namespace flipride {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<ZK::ChunkRecordings>("ChunkRecordings");
  types.RegisterComponent<ZK::ChunkRecorder>("ChunkRecorder");
  types.RegisterComponent<ZK::EditorMiddleMousePause>("EditorMiddleMousePause");
  types.RegisterComponent<ZK::APITest>("APITest");
}

}  // namespace flipride
