/*
 * Exercises the dialogs together with their manager on a small scene that is rebuilt for each
 * test. The fixture makes hidden dialogs, lists three of them with the manager, and connects two
 * to a controller that reacts to the back key. Tests open and close dialogs, then read which
 * objects are active, what the queue holds and which fill-ins ran. Those that depend on the back
 * key, the animation or the end of a frame also advance the host.
 */
#include "popups/PopUp.h"

#include "app/ViewController.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Animator.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using popups::PopUp;
using popups::PopUpManager;
using popups::SubPopUp;

// A dialog that shows itself without the queue, as the options dialog does.
class UnqueuedPopUp : public PopUp {
public:
    // Activates the object before the fill-in runs and does not ask the manager, so neither a wait
    // nor a replaced fill-in can occur here.
    void Open(Action fillIn) override {
        isOpen = true;
        GetObject().SetActive(true);
        action = std::move(fillIn);
        if (action) action();
    }
};

// A scene with a manager, three managed dialogs (the second with a nested
// panel), an unmanaged one, a dark background and a scene controller whose
// back key tries the first two dialogs.
class PopUpScene : public testing::Test {
protected:
    void SetUp() override {
        host.GetRuntime().AddScene("Test", [this](engine::Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            dark = &Make("DarkBackground", canvas);
            first = &Make("First", canvas).AddComponent<PopUp>();
            second = &Make("Second", canvas).AddComponent<PopUp>();
            SceneObject& panelObject = Make("Nested", second->GetObject());
            // The panel is active from the start but sits under a hidden dialog, so it shows as
            // soon as that dialog does.
            panelObject.SetActive(true);
            nested = &panelObject.AddComponent<SubPopUp>();
            second->subPopUps.emplace_back(nested);
            third = &Make("Third", canvas).AddComponent<PopUp>();
            unmanaged = &Make("Unmanaged", canvas).AddComponent<UnqueuedPopUp>();
            SceneObject& managerObject = Make("PopUpManager", canvas);
            managerObject.SetActive(true);
            manager = &managerObject.AddComponent<PopUpManager>();
            // The unmanaged dialog is left out of this list. The notices dialog stays unset, so
            // waking the manager appends no panels and these three are the whole list.
            manager->popUps = {first, second, third};
            SceneObject& controllerObject = Make("Controller", canvas);
            controllerObject.SetActive(true);
            controller = &controllerObject.AddComponent<BackKeyController>();
            controller->darkBackground = dark;
            controller->listed = {first, second};
        });
        host.Start();
        host.RunFrame();
    }
    // The instance is a static of the thread and outlives the fixture. It is emptied here so that
    // the manager of the next test can take its place.
    void TearDown() override { PopUpManager::ResetInstance(); }

    struct BackKeyController : app::ViewController {
        std::vector<PopUp*> listed;
        void AddPopUpsToList() override {
            for (PopUp* popUp : listed) AddToPopUpList(popUp);
            // The null entry makes the back key tests cover a list with an empty place in it.
            AddToPopUpList(nullptr);
        }
    };

    // Objects start inactive, so a dialog stays hidden until it is opened. Objects that must run
    // from the start are activated by the caller.
    SceneObject& Make(const std::string& name, SceneObject& parent) {
        SceneObject& object = host.GetRuntime().CreateObject(name, &parent);
        object.SetActive(false);
        return object;
    }
    static bool Shown(const PopUp* popUp) { return popUp->GetObject().IsActiveSelf(); }
    // The returned action notes its name when it runs, so the list shows which fill-ins ran and in
    // what order.
    PopUp::Action Fill(const std::string& name) {
        return [this, name] { filled.push_back(name); };
    }

    engine::TestHost host;
    SceneObject* dark = nullptr;
    PopUp* first = nullptr;
    PopUp* second = nullptr;
    SubPopUp* nested = nullptr;
    PopUp* third = nullptr;
    UnqueuedPopUp* unmanaged = nullptr;
    PopUpManager* manager = nullptr;
    BackKeyController* controller = nullptr;
    std::vector<std::string> filled;
};

TEST_F(PopUpScene, AManagedDialogOpenedWhileAnotherShowsWaitsWithItsFillIn) {
    int opened = 0;
    auto connection = second->OnPopUpOpen.Connect([&] { ++opened; });
    first->Open(Fill("first"));
    second->Open(Fill("second-a"));
    // Opening the waiting dialog again replaces its fill-in and adds no second queue entry, so the
    // first one is never run.
    second->Open(Fill("second-b"));
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(filled, (std::vector<std::string>{"first"}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(manager->GetQueue().size(), 1u) << "a dialog is queued once";

    // Close returns false when the dialog itself closed and true when it closed just a nested
    // panel.
    EXPECT_FALSE(first->Close());
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(filled, (std::vector<std::string>{"first", "second-b"})) << "the last kept fill-in runs";
    EXPECT_EQ(opened, 1);
}

TEST_F(PopUpScene, ShowingTheHeadOfTheQueueDropsTheDialogsBehindIt) {
    first->Open(Fill("first"));
    second->Open(Fill("second"));
    third->Open(Fill("third"));
    // The queue is second, third at this point. Closing the first dialog takes the second from the
    // head, and showing that one prunes the third, so the later close finds nothing to open.
    first->Close();
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(manager->IsAnyPopUpWaiting());
    second->Close();
    EXPECT_FALSE(Shown(third));
    EXPECT_EQ(filled, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopUpScene, CloseHidesAnOpenNestedPanelFirst) {
    second->Open(Fill("second"));
    ASSERT_TRUE(nested->IsOpen());
    // The first call spends itself on the panel and leaves the dialog up; it takes the second call
    // to hide the dialog.
    EXPECT_TRUE(second->Close());
    EXPECT_FALSE(nested->IsOpen());
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(second->Close());
    EXPECT_FALSE(Shown(second));
}

TEST_F(PopUpScene, ANestedPanelUnderAHiddenParentIsNotOpen) {
    nested->GetObject().SetActive(true);
    // The panel's own object is active here, so the answer has to come from the hidden parent.
    // After the parent opens, the same panel counts as open without being touched.
    EXPECT_FALSE(nested->IsOpen());
    second->Open({});
    EXPECT_TRUE(nested->IsOpen());
}

TEST_F(PopUpScene, EachCloseSubscriptionServesOneCloseEvenOfAHiddenDialog) {
    int closes = 0;
    first->OnPopUpClose.Subscribe(this, [&] { ++closes; });
    EXPECT_TRUE(first->IsSucriptedToPopUpClose(this));
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(first->Close()) << "closing a hidden dialog still raises its close";
    // The second close finds the subscription already used up, so the count stays at one.
    first->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(first->IsSucriptedToPopUpClose(this));
    EXPECT_TRUE(first->IsOpen()) << "the flag tells that the dialog was ever opened or closed";
}

TEST_F(PopUpScene, AnUnmanagedDialogIsNotCountedAndPrunesNothing) {
    unmanaged->Open(Fill("options"));
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
    first->Open(Fill("first"));
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(unmanaged)) << "showing a managed dialog hides only managed ones";
    second->Open(Fill("second"));
    // At this point the first dialog is showing and the second is waiting. The unmanaged one still
    // appears at once, and the queue keeps its single entry.
    unmanaged->Open(Fill("options again"));
    EXPECT_TRUE(Shown(unmanaged)) << "the options dialog bypasses the queue";
    EXPECT_EQ(manager->GetQueue().size(), 1u);
}

TEST_F(PopUpScene, TheBackKeyClosesListedDialogsUntilOneClosesANestedPanel) {
    dark->SetActive(true);
    first->Open({});
    // Closing the first dialog returns false, so the key goes on through the list. The second is
    // hidden and has no open panel, so nothing stops the pass before the backdrop is hidden.
    host.PressBackKey();
    host.RunFrame();
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(dark->IsActiveSelf()) << "nothing else was open: the backdrop goes";

    dark->SetActive(true);
    second->Open({});
    // This press stops at the second dialog because its nested panel closes and Close returns
    // true. The next press finds no open panel and closes the dialog itself.
    host.PressBackKey();
    host.RunFrame();
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(nested->IsOpen());
    EXPECT_TRUE(dark->IsActiveSelf()) << "a nested panel closed: the backdrop stays";
    host.PressBackKey();
    host.RunFrame();
    EXPECT_FALSE(Shown(second));
    EXPECT_FALSE(dark->IsActiveSelf());
}

TEST_F(PopUpScene, TheBackKeyWithNothingListedOnlyHidesTheDarkBackground) {
    controller->listed.clear();
    // With the list emptied before this second start, the controller has just the null entry to
    // offer. The open dialog is therefore out of reach of the back key.
    controller->Start();
    dark->SetActive(true);
    first->Open({});
    host.PressBackKey();
    host.RunFrame();
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(dark->IsActiveSelf());
}

// The animated close waits the length of the state that was playing when
// "out" was set, then closes once, however often it was asked.
class AnimatedPopUp : public PopUp {
public:
    void CloseWithAnimation() { CloseAnimated(0.1f); }
};

TEST_F(PopUpScene, TheAnimatedCloseWaitsForTheStatePlayingWhenOutWasSet) {
    SceneObject& object = Make("Animated", *dark);
    // The dialog hangs under the backdrop, which must be active for the dialog to be active in the
    // scene.
    dark->SetActive(true);
    auto& animated = object.AddComponent<AnimatedPopUp>();
    auto& animator = object.AddComponent<engine::Animator>();
    engine::AnimationClip idle;
    idle.length = 0.5f;
    animator.AddState({.name = "idle", .clip = idle, .next = ""});
    animator.AddState({.name = "out", .clip = std::nullopt, .next = ""});
    animator.AddTransition("", "out", "out");
    int closes = 0;
    animated.Open({});
    animated.OnPopUpClose.Subscribe(this, [&] { ++closes; });
    host.RunFrame();
    animated.CloseWithAnimation();
    // The second request comes while the first is still waiting and must not raise another close.
    animated.CloseWithAnimation();
    // The wait is 0.5 seconds of idle plus the extra 0.1, so 0.6 in total. The dialog still shows
    // after 0.5 and is gone after 0.7.
    host.RunGameSeconds(0.5);
    EXPECT_TRUE(Shown(&animated));
    host.RunGameSeconds(0.2);
    EXPECT_FALSE(Shown(&animated));
    EXPECT_EQ(closes, 1);
}

TEST_F(PopUpScene, ALaterManagerDestroysItselfAndTheFirstStaysTheInstance) {
    SceneObject& other = Make("OtherManager", *dark);
    dark->SetActive(true);
    other.SetActive(true);
    // A reference tests false once its object is destroyed, which is how the end of the late
    // manager is seen below.
    engine::Ref<PopUpManager> late(&other.AddComponent<PopUpManager>());
    host.RunFrame();
    EXPECT_EQ(PopUpManager::instance(), manager);
    EXPECT_FALSE(late) << "destroyed at the end of its first frame";
}

} // namespace
