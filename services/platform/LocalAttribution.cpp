#include "services/platform/LocalAttribution.h"

namespace flipride {

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  recorder_.Record("event", {{"name", name}, {"values", values}});
}

}  // namespace flipride
