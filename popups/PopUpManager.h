#pragma once
// One per scene: keeps the managed dialogs and a waiting queue so that at most
// one managed dialog is shown at a time. The first manager that wakes is the
// class-wide instance; a later one destroys itself.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

#include <vector>

namespace popups {

class PopUp;

class PopUpManager : public engine::Component {
public:
    // The managed dialogs: those listed when the scene is built, then the
    // notice panels appended at wake.
    std::vector<engine::Ref<PopUp>> popUps;
    // The notice panels alone.
    std::vector<engine::Ref<PopUp>> notificationSubPopUps;
    // The scene's notices dialog, whose nested panels are the notice panels.
    engine::Ref<PopUp> notificationPopUp;

    static PopUpManager* instance() { return instance_.Get(); }
    static void ResetInstance() { instance_.Reset(); }

    void Awake() override;

    bool IsAnyPopUpOpen() const;
    bool IsAnyNotificationPopUpOpen() const;
    void AddPopUpToQuery(PopUp* popUp);
    void AddPopUpToPosition(PopUp* popUp, int position);
    bool IsAnyPopUpWaiting() const;
    // Removes and returns the head of the queue; call only while one waits.
    PopUp* GetNextPopUp();
    void SendPopUpLast(PopUp* popUp);
    void RemoveIfExistPopUp(PopUp* popUp);
    void DeactivateAllPopUpsExcept(PopUp* current);

    const std::vector<engine::Ref<PopUp>>& GetQueue() const { return popUpQuery; }

private:
    static bool CountsAsOpen(const PopUp* popUp);
    bool IsQueued(const PopUp* popUp) const;

    std::vector<engine::Ref<PopUp>> popUpQuery;
    static thread_local engine::Ref<PopUpManager> instance_;
};

} // namespace popups
