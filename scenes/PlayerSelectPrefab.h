#pragma once
// One seat of the match set-up: its colour (from its index), what it holds
// (human, computer player or empty) and the editable name of its player. Each
// state has its drawing: which of the seat's pictures, buttons and name area
// show; becoming human or computer resets the name to the localized default,
// and becoming empty raises OnNonPlayerSelect.

#include "base/Event.h"
#include "core/ColorType.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "scenes/PlayerSelectState.h"

namespace scenes {

class PlayerSelectPrefab : public engine::Component {
public:
    // The longest name a seat takes, in characters.
    static constexpr int kNameLimit = 20;

    // Set when the seat is built.
    engine::Ref<engine::Button> playerSelectButton;
    engine::Ref<engine::Image> humanPlayerImage;
    engine::Ref<engine::Image> aiPlayerImage;
    engine::Ref<engine::Button> nonPlayerButton;
    engine::Ref<engine::InputField> playerName;
    engine::Ref<engine::SceneObject> nameHolder;
    PlayerSelectState state = PlayerSelectState::HUMAN_PLAYER;
    int playerIndex = 0;
    // From the index when the seat wakes.
    engine::Color color;
    ColorType colorType = ColorType::Red;

    base::Event<PlayerSelectPrefab&> OnNonPlayerSelect;

    // The state, then its drawing.
    void SetState(PlayerSelectState newState);
    void SetToHumanPlayer();
    void SetToAiPlayer();
    // Plays "FbError2", then the empty drawing.
    void SetToNonPlayer();
    // Gives the name field the input focus.
    void ChangePlayerName();

    bool IsPlaying() const { return scenes::IsPlaying(state); }
    std::string Name() const { return playerName ? playerName->GetText() : std::string(); }

    // The seat colour of the index; the name field shows the localized "Player".
    void Awake() override;

private:
    void DrawPlayer(bool human);
    void DrawNonPlayer();
};

} // namespace scenes
