#pragma once
// The match set-up scene ("SelectionMenu"): four seats filled with humans or
// computer players, the rules panel and the turn-order wheel. The seat
// panel's go-on button is usable only when two or more seats play and one of
// them is human. Start builds the players in the drawn order with the
// set-up's rules, makes the match and loads "InGame"; it acts once.
//
// One panel is in front at a time (seats, rules or wheel). A panel's delayed
// show or hide is its one pending change: any later change of that panel
// cancels it, and a panel button for the panel already in front does
// nothing, so a switch made during another's animation never leaves the
// screen without a panel. A panel on its way out takes no presses.
//
// Files: SelectionMenuController.cpp (start, seats, chooser, back key),
// SelectionMenuPanels.cpp (panel switching), SelectionMenuStart.cpp (start).

#include "app/ShippedDocuments.h"
#include "app/ViewController.h"
#include "core/GameConfig.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "scenes/PlayerSelectPrefab.h"
#include "scenes/PlayerTypeSelector.h"
#include "scenes/RoulettePanel.h"
#include "scenes/RulesPanel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace scenes {

enum class SetupPanel { Seats, Rules, Wheel };

class SelectionMenuController : public app::ViewController {
public:
    // Seconds before a panel's delayed change.
    static constexpr float kSeatsShowDelay = 0.5f;
    static constexpr float kWheelHideDelay = 0.8f;
    static constexpr float kRulesHideDelay = 0.9f;
    static constexpr float kStartDelay = 0.4f;

    explicit SelectionMenuController(app::ShippedDocuments documents) : documents_(std::move(documents)) {}

    // Set when the scene is built.
    std::vector<engine::Ref<PlayerSelectPrefab>> playerSelectPrefabs;
    engine::Ref<engine::SceneObject> playersLayout;
    engine::Ref<engine::SceneObject> blockPanel;
    engine::Prefab playerTypeSelectPrefab_Left;
    engine::Prefab playerTypeSelectPrefab_Right;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> selectionPanel;
    engine::Ref<RulesPanel> rulesPanel;
    engine::Ref<RoulettePanel> roulettePanel;
    engine::Ref<engine::Animator> rulesPanelAnim;
    engine::Ref<engine::Animator> roulettePanelAnim;
    // The rules of the match being set up.
    std::optional<GameConfig> gameConfig;
    engine::Ref<PlayerTypeSelector> pts;
    int minAmountOfPlayers = 2;

    // Seats.
    // Human and computer player swap; an empty seat gets a computer player.
    void ChangePlayerType(PlayerSelectPrefab& seat);
    void CheckAmountOfPlayers();
    void OnNonPlayer(PlayerSelectPrefab& seat);
    // Opens the chooser of an empty seat over the block panel.
    void SelectPlayerType(PlayerSelectPrefab& seat);
    // A tap beside an open chooser closes it; the seat stays empty.
    void BlockPanelClose();
    std::vector<PlayerSelectPrefab*> PlayingSeats() const;

    // Panels.
    void OpenRulesPanel();
    void OpenRoulettePanel();
    void OpenSelectionPanel();
    void BackToSelectionPanel();
    void CloseRulesPanel();

    // The wheel panel's start button.
    void StartGame();

    // The back key: to the main menu from every panel.
    void DarkBackGroundClosePopUps() override;

    // The screen's start: the seats' buttons wired, the rules from the
    // shipped document (stored at the first visit), the rules panel
    // initialised, seat 2 turned once.
    void Start() override;

private:
    // Sets the panel's visibility now or after `seconds`, replacing its
    // pending change.
    void ShowPanel(engine::SceneObject* panel, std::string_view name, bool shown);
    void ShowPanelLater(engine::SceneObject* panel, std::string_view name, bool shown, float seconds);
    void PlayOut(engine::SceneObject* panel, engine::Animator* animator);
    engine::SceneObject* RulesObject() const;
    engine::SceneObject* WheelObject() const;
    engine::Routine StartSequence();
    void BuildMatch();

    app::ShippedDocuments documents_;
    SetupPanel inFront_ = SetupPanel::Seats;
    bool starting_ = false;
};

} // namespace scenes
