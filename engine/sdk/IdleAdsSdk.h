#pragma once
// The desktop's ads SDK: there is no advertising here; initialising it does
// nothing.

#include "engine/sdk/AdsSdk.h"

namespace engine {

class IdleAdsSdk : public AdsSdk {
public:
    void Initialize() override {}
};

} // namespace engine
