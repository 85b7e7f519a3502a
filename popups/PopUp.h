#pragma once
// Base of every dialog: a component on the dialog's root object, shown by
// activating that object and hidden by deactivating it. Open takes a fill-in
// action that writes the texts and wires the buttons; it runs only when the
// dialog is actually shown, so a managed dialog opened while another managed
// one is showing waits in the scene's PopUpManager queue with its fill-in.
// Close first closes an open nested panel and only then the dialog.

#include "app/ClosablePanel.h"
#include "base/Event.h"
#include "engine/runtime/Ref.h"

#include <functional>
#include <vector>

namespace popups {

class SubPopUp;

class PopUp : public app::ClosablePanel {
public:
    using Action = std::function<void()>;

    // The dialog's nested panels, set when the scene is built.
    std::vector<engine::Ref<SubPopUp>> subPopUps;
    // Raised when the dialog itself closes; each subscription serves one close.
    base::Event<> OnPopUpClose;
    // Raised after the dialog was shown and filled in.
    base::Event<> OnPopUpOpen;

    virtual void Open(Action action);
    bool Close() override;

    // Set by the first Open or Close and never cleared: whether the dialog was
    // ever opened or closed.
    bool IsOpen() const { return isOpen; }
    // Whether the given owner subscribed to the next close.
    bool IsSucriptedToPopUpClose(const void* owner) const { return OnPopUpClose.IsSubscribed(owner); }

    // Showing a managed dialog hides every other managed one and drops the
    // rest of the queue.
    void OnEnable() override;

protected:
    // Sets the animator's "out" trigger, waits the length of the state that
    // was playing (plus extraDelay), then closes through the base Close.
    void CloseAnimated(float extraDelay = 0);

    Action action;
    bool isOpen = false;

private:
    // Opens the head of the manager's queue, if one waits.
    static void OpenNextWaiting(bool withItsAction);
};

} // namespace popups
