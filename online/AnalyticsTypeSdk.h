#pragma once
// The in-house analytics' SDK back end: it overrides nothing, so what it is
// given goes nowhere.

#include "online/AnalyticsType.h"

namespace online {

class AnalyticsTypeSdk : public AnalyticsType {};

} // namespace online
