#pragma once
// The mobile ads SDK as the ads layer uses it: initialised once at start;
// nothing else of it is used (no advertisement is requested or shown).

namespace engine {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Initialize() = 0;
};

} // namespace engine
