#pragma once

#include "core/events/EventAction.h"
#include "core/util/StringCaseUtility.h"

namespace ZK {

// Raised with the case a text was switched to.
class OnCaseChange : public EventActionOf<StringCaseUtility::StringCases> {};

}  // namespace ZK
