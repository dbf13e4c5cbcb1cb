/*
 * Supplies process-wide unique ids, counting from 1, that tell Callback::From values apart.
 */
#include "core/events/Callback.h"

#include <atomic>

namespace ZK::detail {

std::uint64_t NextCallbackId() noexcept {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

}  // namespace ZK::detail
