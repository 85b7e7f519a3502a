#pragma once
// The ads layer: it initialises the ads SDK at its first frame and otherwise
// stays idle; no advertisement is ever requested or shown. The first copy
// to wake is the instance for the whole run; a later one removes itself.

#include "engine/runtime/Component.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/IdleAdsSdk.h"

namespace online {

class AdsManager : public engine::Component {
public:
    // Not owned; must outlive the manager. None: the desktop's, which does nothing.
    explicit AdsManager(engine::AdsSdk* sdk = nullptr) : sdk_(sdk ? sdk : &desktop_) {}

    // The stored instance (no lookup); null before one woke.
    static AdsManager* Instance();

    void Awake() override;
    void Start() override { sdk_->Initialize(); }

private:
    engine::IdleAdsSdk desktop_;
    engine::AdsSdk* sdk_;
};

} // namespace online
