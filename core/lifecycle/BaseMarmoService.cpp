#include "core/lifecycle/BaseMarmoService.h"

#include "core/lifecycle/Core.h"

namespace ZK {

std::shared_ptr<IMarmoService> BaseMarmoService<>::CreateService() {
  // The asset belongs to its database; the result does not own it.
  return std::shared_ptr<IMarmoService>(std::shared_ptr<void>(), this);
}

namespace detail {

void RegisterWithRunningCore(SaveSystem::ISaveDataHandler& handler, const engine::Object* context) {
  Core* core = Core::Instance();
  if (!core) {
    DevLog::LogError(context, Core::CATEGORY, "{0} found no running core to register its save data with",
                     handler.SaveDataKey());
    return;
  }
  core->save.RegisterSaveGameHandler(handler);
}

}  // namespace detail
}  // namespace ZK
