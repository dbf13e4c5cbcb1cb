#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// How a payment ended.
enum class PaymentResponse : std::int32_t { Failure = 0, Cancelled = 1, Success = 2, NotAvailable = 3 };
ENGINE_ENUM_NAMES(PaymentResponse, Failure, Cancelled, Success, NotAvailable)

}  // namespace flipride
