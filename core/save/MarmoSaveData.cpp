/*
 * Passes the dirty mark on to the handler, which holds the flag; the state keeps none itself.
 */
#include "core/save/MarmoSaveData.h"

namespace ZK::SaveSystem {

void MarmoSaveData::SetDirty() {
  if (handler_) handler_->SetIsDirtySaveData(true);
}

}  // namespace ZK::SaveSystem
