/*
 * Runs the seats of the match set-up: it wires their buttons, loads the rules and keeps the go-on
 * button in step with who is playing. Each path that changes a seat ends in CheckAmountOfPlayers,
 * which counts afresh and keeps no tally. An empty seat is filled through a chooser, and pts, set
 * while one is open, stops a second from opening.
 */
#include "scenes/SelectionMenuController.h"

#include "app/GameManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Sound.h"

namespace scenes {

void SelectionMenuController::Start() {
    ViewController::Start();
    for (const engine::Ref<PlayerSelectPrefab>& seat : playerSelectPrefabs) {
        if (!seat) continue;
        // The handlers keep the seat itself and not the loop's reference, which refers to an
        // element of the vector.
        PlayerSelectPrefab* owner = seat.Get();
        if (seat->playerSelectButton)
            seat->playerSelectButton->onClick.AddListener([this, owner] {
                ForcePlaySfx("Selected2");
                ChangePlayerType(*owner);
            });
        if (seat->nonPlayerButton)
            seat->nonPlayerButton->onClick.AddListener([this, owner] {
                ForcePlaySfx("Selected2");
                SelectPlayerType(*owner);
            });
        seat->OnNonPlayerSelect.Subscribe(this, [this](PlayerSelectPrefab& empty) { OnNonPlayer(empty); });
    }

    // Every visit starts from the shipped rules; the stored copy is written
    // at the first visit and then kept up by the rules panel.
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    const bool stored = preferences.HasKey(GameManager::GAMECONFIG_KEY);
    gameConfig = GameConfig(documents_.Load(app::ShippedDocuments::kRules));
    if (!stored) preferences.SetString(GameManager::GAMECONFIG_KEY, gameConfig->GetJson().dump());
    if (blockPanel) blockPanel->SetActive(false);
    // Needs gameConfig loaded and the stored copy in place first; the panel receives this very
    // object to work on.
    if (rulesPanel) rulesPanel->Initialize(*gameConfig);
    // Turns seat 2 by the same step as a tap: built as human, it becomes a computer player, so a
    // visit opens with one of each.
    if (playerSelectPrefabs.size() > 1 && playerSelectPrefabs[1]) ChangePlayerType(*playerSelectPrefabs[1]);
    CheckAmountOfPlayers();
}

void SelectionMenuController::ChangePlayerType(PlayerSelectPrefab& seat) {
    // Works on the enum's numbers: 0 becomes 1, 1 becomes 0 and 2 becomes 1. Reordering or adding
    // states changes what a tap does.
    seat.SetState(static_cast<PlayerSelectState>((static_cast<int>(seat.state) + 1) % 2));
    CheckAmountOfPlayers();
}

void SelectionMenuController::CheckAmountOfPlayers() {
    int playing = 0;
    bool human = false;
    for (const engine::Ref<PlayerSelectPrefab>& seat : playerSelectPrefabs) {
        if (!seat || !seat->IsPlaying()) continue;
        ++playing;
        human = human || seat->state == PlayerSelectState::HUMAN_PLAYER;
    }
    // One human and one computer player make 2 and enable the button; two computer players also
    // make 2 but leave it disabled for want of a human.
    if (startButton) startButton->SetInteractable(playing >= minAmountOfPlayers && human);
}

void SelectionMenuController::OnNonPlayer(PlayerSelectPrefab&) { CheckAmountOfPlayers(); }

// Keeps seat order and leaves out empty seats, so a position in the result need not equal the
// seat's playerIndex.
std::vector<PlayerSelectPrefab*> SelectionMenuController::PlayingSeats() const {
    std::vector<PlayerSelectPrefab*> playing;
    for (const engine::Ref<PlayerSelectPrefab>& seat : playerSelectPrefabs)
        if (seat && seat->IsPlaying()) playing.push_back(seat.Get());
    return playing;
}

void SelectionMenuController::SelectPlayerType(PlayerSelectPrefab& seat) {
    if (pts) return;
    if (blockPanel) blockPanel->SetActive(true);
    // Odd indices are the right-hand column of the two-by-two layout, so seats 2 and 4 get the
    // right variant and seats 1 and 3 the left one.
    const engine::Prefab& variant =
        seat.playerIndex % 2 == 1 ? playerTypeSelectPrefab_Right : playerTypeSelectPrefab_Left;
    engine::Transform& at = seat.GetObject().GetTransform();
    engine::SceneObject& copy =
        GetRuntime().Instantiate(variant, playersLayout.Get(), at.GetPosition(), at.GetRotation());
    // An interface object is placed by its rectangle: the seat's place
    // within the layout.
    if (engine::RectTransform* rect = copy.GetComponent<engine::RectTransform>(); rect && playersLayout) {
        const engine::Vector3 local = playersLayout->GetTransform().InverseTransformPoint(at.GetPosition());
        rect->SetAnchoredPosition({local.x, local.y});
    }
    pts = copy.GetComponent<PlayerTypeSelector>();
    if (!pts) return;
    // Clearing pts is what allows the next chooser to open.
    pts->OnTypeSelect.Subscribe(this, [this] {
        pts = nullptr;
        CheckAmountOfPlayers();
        if (blockPanel) blockPanel->SetActive(false);
    });
    pts->Initialize(seat);
}

void SelectionMenuController::BlockPanelClose() {
    // Hides nothing itself: the block panel and pts are left to the OnTypeSelect handler set in
    // SelectPlayerType.
    if (pts) pts->OnSelect(true);
}

void SelectionMenuController::DarkBackGroundClosePopUps() {
    ViewController::DarkBackGroundClosePopUps();
    // Checked after the base class has acted, so the scene is left only when the dark background
    // is not active by then.
    if (!darkBackground || !darkBackground->IsActiveSelf()) BackToMainMenu();
}

} // namespace scenes
