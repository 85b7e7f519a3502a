/*
 * Checks the back key, the closing order and the return to the main menu in a small scene of three
 * fake panels and one controller. The panels write their names into one shared list, so a test
 * reads from it which were asked to close and in what order.
 */
#include "app/ViewController.h"

#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// A panel that records its closes and answers as told.
struct FakePanel : app::ClosablePanel {
    bool closesNested = false;
    // Must point at a list before the first Close, which writes through it unchecked; SetUp sets
    // it.
    std::vector<std::string>* closes = nullptr;
    bool Close() override {
        closes->push_back(GetObject().GetName());
        return closesNested;
    }
};

// Hands its panels over in vector order, and that order decides which is asked to close first.
struct ListingController : app::ViewController {
    std::vector<FakePanel*> panels;
    void AddPopUpsToList() override {
        for (FakePanel* panel : panels) AddToPopUpList(panel);
    }
};

class ViewControllerScene : public testing::Test {
protected:
    void SetUp() override {
        host.GetRuntime().AddScene("Menu", [this](engine::Scene& scene) {
            dark = &scene.CreateObject("DarkBackground");
            for (const char* name : {"A", "B", "C"}) {
                auto& panel = scene.CreateObject(name).AddComponent<FakePanel>();
                panel.closes = &closes;
                panels.push_back(&panel);
            }
            controller = &scene.CreateObject("Controller").AddComponent<ListingController>();
            controller->darkBackground = dark;
            // Set after the component is added but before the frame that ends SetUp; the
            // controller's Start reads this vector to fill its list.
            controller->panels = panels;
        });
        host.GetRuntime().AddScene("MainMenu", [](engine::Scene&) {});
        host.Start();
        host.RunFrame();
    }

    engine::TestHost host;
    SceneObject* dark = nullptr;
    std::vector<FakePanel*> panels;
    ListingController* controller = nullptr;
    std::vector<std::string> closes;
};

TEST_F(ViewControllerScene, TheBackKeyTriesPanelsInOrderAndStopsAtAClosedNestedPanel) {
    panels[1]->closesNested = true;
    host.PressBackKey();
    host.RunFrame();
    // B answers true, so the walk ends there: C is not asked and the backdrop stays.
    EXPECT_EQ(closes, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(dark->IsActiveSelf());
}

TEST_F(ViewControllerScene, WhenEveryPanelClosedItselfTheDarkBackgroundHides) {
    host.PressBackKey();
    host.RunFrame();
    EXPECT_EQ(closes, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(dark->IsActiveSelf());
}

TEST_F(ViewControllerScene, ADestroyedPanelIsSkipped) {
    panels[0]->GetObject().Destroy();
    host.RunFrame();
    controller->DarkBackGroundClosePopUps();
    // The controller still lists A, but its reference is now empty, so only B and C record a
    // close.
    EXPECT_EQ(closes, (std::vector<std::string>{"B", "C"}));
}

TEST_F(ViewControllerScene, BackToMainMenuLoadsTheMainMenu) {
    controller->BackToMainMenu();
    host.RunFrame();
    EXPECT_EQ(host.GetRuntime().GetActiveSceneName(), "MainMenu");
}

} // namespace
