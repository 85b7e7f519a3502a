#pragma once
// An ads SDK for tests that counts its initialisations.

#include "engine/sdk/AdsSdk.h"

namespace engine {

class CountingAdsSdk : public AdsSdk {
public:
    void Initialize() override { ++initializations; }

    int initializations = 0;
};

} // namespace engine
