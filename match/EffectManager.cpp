/*
 * Keeps the running effects in a table and steps them at the fixed rate, with one live manager per
 * thread. An effect's manager_ pointer is set when it enters the table and cleared when it leaves,
 * so it also marks membership: stepping and finishing both test it. Adding under a used key
 * replaces the entry, and a removed effect is reset or terminated after it has left the table.
 */
#include "match/EffectManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace match {

namespace {

// One per thread, as the runtime that holds it.
thread_local EffectManager* liveManager = nullptr;

} // namespace

// Users may hold an effect longer than the manager lives; with the pointer cleared, finishing it
// later does not call into a destroyed manager.
EffectManager::~EffectManager() {
    for (const std::shared_ptr<Effect>& effect : effects_) effect->manager_ = nullptr;
    if (liveManager == this) liveManager = nullptr;
}

EffectManager* EffectManager::instance() {
    if (liveManager) return liveManager;
    engine::Runtime* runtime = engine::Runtime::Current();
    EffectManager* found = runtime ? runtime->FindObjectOfType<EffectManager>() : nullptr;
    if (found) {
        liveManager = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

std::shared_ptr<Effect> EffectManager::AddEffect(std::shared_ptr<Effect> effect) {
    std::string key = std::to_string(effects_.size()) + "-" + std::string(effect->TypeName());
    return AddEffect(std::move(key), std::move(effect));
}

std::shared_ptr<Effect> EffectManager::AddEffect(std::string key, std::shared_ptr<Effect> effect) {
    effect->key = std::move(key);
    effect->manager_ = this;
    auto same = std::find_if(effects_.begin(), effects_.end(),
                             [&](const std::shared_ptr<Effect>& running) { return running->key == effect->key; });
    // Replacing in place gives the newcomer the old effect's turn in the step order.
    if (same == effects_.end()) {
        effects_.push_back(effect);
    } else {
        (*same)->manager_ = nullptr;
        *same = effect;
    }
    return effect;
}

void EffectManager::RemoveEffect(const std::string& key, bool shouldReset) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [&](const std::shared_ptr<Effect>& running) { return running->key == key; });
    if (found != effects_.end()) Remove(found, shouldReset);
}

void EffectManager::RemoveEffect(const Effect& effect, bool shouldReset) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [&](const std::shared_ptr<Effect>& running) { return running.get() == &effect; });
    if (found != effects_.end()) Remove(found, shouldReset);
}

void EffectManager::Remove(std::vector<std::shared_ptr<Effect>>::iterator at, bool shouldReset) {
    // A reference of its own, because erasing drops the table's reference and the effect is still
    // needed below.
    std::shared_ptr<Effect> effect = *at;
    effects_.erase(at);
    effect->manager_ = nullptr;
    if (shouldReset)
        effect->EffectReset();
    else
        effect->EffectTerminate();
}

std::shared_ptr<Effect> EffectManager::GetEffect(const std::string& key) const {
    for (const std::shared_ptr<Effect>& effect : effects_)
        if (effect->key == key) return effect;
    engine::Log::Error("The effect key does not exist.");
    return nullptr;
}

void EffectManager::Awake() {
    if (!liveManager) {
        liveManager = this;
        GetObject().MarkPersistent();
    } else if (liveManager != this) {
        GetObject().Destroy();
    }
    // The live manager is set on either path above. Clearing the pointers first makes effects held
    // elsewhere harmless to finish.
    for (const std::shared_ptr<Effect>& effect : liveManager->effects_) effect->manager_ = nullptr;
    liveManager->effects_.clear();
}

void EffectManager::Start() {
    for (const std::shared_ptr<Effect>& effect : std::vector(effects_)) effect->EffectStart();
}

// The pointer test skips effects that an earlier one in the same pass removed or replaced, as the
// copy still holds them.
void EffectManager::FixedUpdate() {
    // Over a copy: a step may finish effects and add new ones.
    for (const std::shared_ptr<Effect>& effect : std::vector(effects_))
        if (effect->manager_ == this) effect->InnerEffectUpdate(engine::Time::kFixedDeltaTime);
}

} // namespace match
