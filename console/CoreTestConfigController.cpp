/*
 * Reads how many testers and computer players are wanted, checks both numbers and their sum, and
 * either shows an error or stores them as preferences and loads the console scene. The counts are
 * stored before the load, so they are in place when that scene starts.
 */
#include "console/CoreTestConfigController.h"

#include "console/CoreTestController.h"
#include "console/WholeNumber.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"

#include <cstdint>
#include <optional>
#include <string>

namespace console {

namespace {

// A blank field counts as 0, so one kind of player can be left out; text that does not parse gives
// no value.
std::optional<std::int32_t> CountOf(const engine::InputField& field) {
    if (field.GetText().empty()) return 0;
    return WholeNumber::Parse(field.GetText());
}

} // namespace

void CoreTestConfigController::Iniciar() {
    const std::optional<std::int32_t> testers = CountOf(*playersInput);
    const std::optional<std::int32_t> ias = CountOf(*iasInput);
    if (!testers || !ias || *testers < 0 || *ias < 0) {
        messageText->SetText("Ingrese la cantidad de testers y de ias con números enteros positivos.");
        return;
    }
    // Added in 64 bits, because two large 32-bit counts could overflow before the range check.
    const std::int64_t seats = static_cast<std::int64_t>(*testers) + *ias;
    if (seats < CoreTestController::kMinSeats || seats > CoreTestController::kMaxSeats) {
        messageText->SetText("Debe haber entre " + std::to_string(CoreTestController::kMinSeats) + " y " +
                             std::to_string(CoreTestController::kMaxSeats) + " jugadores entre testers e ias.");
        return;
    }
    engine::PreferenceStore& prefs = engine::Preferences::Current();
    prefs.SetInt(CoreTestController::kPlayersKey, *testers);
    prefs.SetInt(CoreTestController::kIasKey, *ias);
    messageText->SetText("");
    GetRuntime().LoadScene(kConsoleSceneIndex);
}

} // namespace console
