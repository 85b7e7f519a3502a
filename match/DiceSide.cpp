/*
 * Connects a trigger volume's entered event to the knock sound, keeping the connection.
 */
#include "match/DiceSide.h"

#include "engine/runtime/Runtime.h"
#include "match/DieSound.h"

namespace match {

void DiceSide::SetTrigger(engine::TriggerVolume& trigger) {
    knock_ = trigger.Entered().Connect([this] { DieSound::Play(GetRuntime().GetRandom()); });
}

} // namespace match
