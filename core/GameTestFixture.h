// The match tests' fixture moved to core/testing/MatchTest.h; this header
// lasts until its last users include that one.
#pragma once

#include "core/testing/MatchTest.h"

using TestHost = PassiveHost;
