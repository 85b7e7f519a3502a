#include "online/AdsManager.h"

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

namespace online {
namespace {

thread_local engine::Ref<AdsManager> storedInstance;

} // namespace

AdsManager* AdsManager::Instance() { return storedInstance.Get(); }

void AdsManager::Awake() {
    if (storedInstance) {
        // Disabled at once, so that it never initialises the SDK.
        SetEnabled(false);
        Destroy();
        return;
    }
    storedInstance.Reset(this);
    GetObject().MarkPersistent();
}

} // namespace online
