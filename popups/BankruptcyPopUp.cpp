/*
 * Fills the bankruptcy notice as it opens and makes its continue button run the given action once,
 * whether a person taps it or the delayed press of a computer player's turn does.
 */
#include "popups/BankruptcyPopUp.h"

#include "app/AudioManager.h"
#include "app/LocalizationManager.h"
#include "core/Player.h"
#include "engine/log/Log.h"
#include "popups/MatchScreen.h"

#include <string>

namespace popups {

// The player is captured by reference and must still exist when the fill runs.
void BankruptcyPopUp::SetPopUp(const Player& player, Action action) {
    Open([this, &player, action = std::move(action)] {
        app::AudioManager* audio = app::AudioManager::instance();
        if (audio != nullptr) audio->PlaySfx("Bankrupt");
        // Drops a delayed press left from an earlier showing, which would otherwise confirm this
        // one too soon.
        CancelInvoke("Press");
        continueButton->onClick.RemoveAllListeners();
        continueButton->onClick.AddListener([this, action] {
            // Listener and pending press both go before the action runs, so a tap followed by the
            // timer cannot run it twice.
            continueButton->onClick.RemoveAllListeners();
            CancelInvoke("Press");
            if (app::AudioManager* sounds = app::AudioManager::instance()) sounds->PlaySfx("Selected3");
            if (action) action();
        });
        const app::LocalizationManager* localization = app::LocalizationManager::Instance();
        const std::string text = localization != nullptr ? localization->GetLocalizedValue("InBankrupt") : "InBankrupt";
        if (inBankruptPlayer) inBankruptPlayer->SetText(player.GetName() + "\n" + text);
        const RgbaColor color = player.GetPlayerColor();
        if (carColor) carColor->color = engine::Color(color.r, color.g, color.b, color.a);
        engine::Log::Info("for debug, bankrupcy");
        // Goes through Click() so that the computer's press takes the same path as a tap, sound
        // included.
        if (gameViewController != nullptr && gameViewController->ActualPlayerIsIA())
            Invoke("Press", kComputerPressDelay, [this] { continueButton->Click(); });
    });
}

void BankruptcyPopUp::ClosePopUp() { CloseAnimated(); }

} // namespace popups
