/*
 * Requests the cross-promotion on start and passes its end on through whenDone, unless this
 * component has gone.
 */
#include "services/ads/QuandorCrossPromo.h"

#include "services/platform/PlatformServices.h"

namespace flipride {

void QuandorCrossPromo::Start() {
  PlatformServices::Current().ads().ShowCrossPromo([this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) whenDone.Raise();
  });
}

}  // namespace flipride
