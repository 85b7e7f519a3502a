#pragma once
// Base of the scene controllers (main menu, match set-up, match screen): it
// owns the dimming backdrop shown behind dialogs, the list of panels the back
// key closes, and the way back to the main menu.

#include "app/ClosablePanel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

#include <vector>

namespace app {

class ViewController : public engine::Component {
public:
    // The dimming backdrop behind dialogs; set when the scene is built.
    engine::Ref<engine::SceneObject> darkBackground;

    // Subclasses call this first from their own Start.
    void Start() override;
    // The back key closes the listed panels.
    void Update() override;

    // Closes the listed panels in order until one answers that it closed a
    // nested panel; when none does, hides the dark background.
    virtual void DarkBackGroundClosePopUps();
    virtual void BackToMainMenu();
    // Registers the screen's panels; the base registers none.
    virtual void AddPopUpsToList() {}
    virtual void AddToPopUpList(ClosablePanel* popUp);

    const std::vector<engine::Ref<ClosablePanel>>& GetPopUps() const { return popUps; }

protected:
    std::vector<engine::Ref<ClosablePanel>> popUps;
};

} // namespace app
