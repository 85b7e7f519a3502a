#pragma once
// The single owner of the running effects, kept across scene loads: each
// physics step it advances every effect of its table once, in table order,
// and an effect that finishes leaves the table at once. Effects added during
// a step (a walk's next step, added by the finished one) first advance in
// the next step.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "match/Effect.h"

namespace match {

class EffectManager : public engine::Component {
public:
    ~EffectManager() override;

    // The live manager; when none is stored, the first one found among the
    // loaded scenes, which is then stored and kept across scene loads.
    static EffectManager* instance();

    // Under the key "<count of running effects>-<kind>".
    std::shared_ptr<Effect> AddEffect(std::shared_ptr<Effect> effect);
    // Replaces a running effect with the same key (dropped as it stands,
    // neither reset nor terminated).
    std::shared_ptr<Effect> AddEffect(std::string key, std::shared_ptr<Effect> effect);
    // Resets (shouldReset) or terminates the effect under the key and removes
    // it; an unknown key does nothing.
    void RemoveEffect(const std::string& key, bool shouldReset);
    // The same for this very effect, when it is still in the table.
    void RemoveEffect(const Effect& effect, bool shouldReset);
    // Null, with the error line "The effect key does not exist.", for an unknown key.
    std::shared_ptr<Effect> GetEffect(const std::string& key) const;
    std::size_t Count() const { return effects_.size(); }

    // The first manager to wake becomes the live one; a later one destroys
    // its own object. Either way the live manager's table starts empty.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Remove(std::vector<std::shared_ptr<Effect>>::iterator at, bool shouldReset);

    std::vector<std::shared_ptr<Effect>> effects_;
};

} // namespace match
