/*
 * Drives a Runtime through whole frames and compares the exact order of the hook calls its
 * components record. Most tests make a few objects, attach Recorder components that append to a
 * local Calls vector, advance time with Frame and match the vector against an expected list. Where
 * a test fills such a vector, it declares it before the runtime: the runtime's destructor shuts it
 * down, and the disable and destroy hooks that run then still write to the vector. Small local
 * component classes provoke the harder cases, such as a load, a destruction or a new object asked
 * for from inside a hook.
 */
#include "engine/runtime/Runtime.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes "<object>:<hook>" for every hook it receives.
class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // The name is read at the time of the call, so a test tells objects apart by name alone: a
    // Recorder on "b.child" logs "b.child:Awake".
    void Note(const char* hook) { calls_.push_back(GetObject().GetName() + ":" + hook); }
    Calls& calls_;
};

// A frame of exactly one fixed step at time scale 1.
void Frame(Runtime& runtime) { runtime.RunFrame(Time::kFixedStepSeconds); }

// The calls without those of the given hooks.
Calls Without(const Calls& calls, std::initializer_list<std::string> hooks) {
    Calls kept;
    for (const std::string& call : calls) {
        // The hook is the text after the first colon. For an entry without a colon, find returns
        // npos and npos + 1 wraps to 0, so the whole entry is compared: "built" or "loaded Menu"
        // stays unless it is listed in full.
        const std::string hook = call.substr(call.find(':') + 1);
        if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) kept.push_back(call);
    }
    return kept;
}

TEST(Runtime, EveryObjectOfALoadedSceneWakesBeforeTheNotificationAndAnyStart) {
    Calls calls;
    Runtime runtime({.rendering = false});
    runtime.AddScene("Menu", [&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>(calls);
        SceneObject& b = scene.CreateObject("b");
        b.AddComponent<Recorder>(calls);
        runtime.CreateObject("b.child", &b).AddComponent<Recorder>(calls);
        // Logged after all three components are attached but ahead of every Awake in the expected
        // list, which shows that waking is held back until the builder returns.
        calls.push_back("built");
    });
    auto loaded = runtime.SceneLoaded().Connect([&](Scene& scene) { calls.push_back("loaded " + scene.GetName()); });
    runtime.Start();
    // A marker between the load and the frame: the Awake and OnEnable calls must fall before it,
    // the Start calls after it.
    calls.push_back("first frame");
    Frame(runtime);

    // Objects wake in the order made, each with Awake directly followed by OnEnable, while the
    // Starts of all of them come before the first Update. FixedUpdate is filtered out because the
    // frame's one fixed step runs ahead of the Starts and is not the subject here.
    EXPECT_EQ(Without(calls, {"FixedUpdate"}),
              (Calls{"built", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "b.child:Awake", "b.child:OnEnable",
                     "loaded Menu", "first frame", "a:Start", "b:Start", "b.child:Start", "a:Update", "b:Update",
                     "b.child:Update"}));
}

TEST(Runtime, ALoadAskedDuringAFrameTakesEffectAfterThatFrame) {
    Calls calls;
    Runtime runtime({.rendering = false});
    runtime.AddScene("Splash", [&](Scene& scene) { scene.CreateObject("splash").AddComponent<Recorder>(calls); });
    runtime.AddScene("MainMenu", [&](Scene& scene) { scene.CreateObject("menu").AddComponent<Recorder>(calls); });
    runtime.Start();
    // Uses up the Start of "splash", so that the frame under test shows only its Update.
    Frame(runtime);

    class Loader : public Component {
    public:
        void Update() override { GetRuntime().LoadScene("MainMenu"); }
    };
    // Made between frames and outside a builder, so these two wake at once; the clear below drops
    // the wake calls of "late" but leaves its Start pending for the next frame.
    runtime.GetActiveScene().CreateObject("loader").AddComponent<Loader>();
    runtime.GetActiveScene().CreateObject("late").AddComponent<Recorder>(calls);
    calls.clear();
    Frame(runtime);

    EXPECT_EQ(runtime.GetActiveSceneName(), "MainMenu");
    // The loader updates between "splash" and "late", yet "late:Update" still runs, so the request
    // does not cut the frame short. The old scene is then torn down completely before "menu"
    // wakes, and "menu" has no Start yet because the load comes after that stage of the frame.
    EXPECT_EQ(Without(calls, {"FixedUpdate"}),
              (Calls{"late:Start", "splash:Update", "late:Update", "splash:OnDisable", "splash:OnDestroy",
                     "late:OnDisable", "late:OnDestroy", "menu:Awake", "menu:OnEnable"}));
}

TEST(Runtime, LoadsByListPositionAndRefusesUnknownScenes) {
    Runtime runtime({.rendering = false});
    runtime.AddScene("Config", [](Scene&) {});
    runtime.AddScene("Console", [](Scene& scene) { scene.CreateObject("console"); });
    runtime.Start();
    EXPECT_EQ(runtime.GetActiveSceneName(), "Config");

    LogCapture log;
    EXPECT_FALSE(runtime.LoadScene("Nowhere"));
    // With two scenes the valid positions are 0 and 1, so 2 is the first one past the end. This
    // and -1 account for the two position errors counted below; the unknown name logs a message of
    // its own.
    EXPECT_FALSE(runtime.LoadScene(2));
    EXPECT_FALSE(runtime.LoadScene(-1));
    EXPECT_FALSE(runtime.IsSceneLoadPending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene \"Nowhere\" is not in the build list"));
    EXPECT_EQ(log.Count(LogLevel::Error, "No scene at build list position"), 2);

    EXPECT_TRUE(runtime.LoadScene(1));
    EXPECT_EQ(runtime.GetActiveSceneName(), "Config") << "a load waits for the end of the frame";
    Frame(runtime);
    EXPECT_EQ(runtime.GetActiveSceneName(), "Console");
    EXPECT_EQ(runtime.GetActiveScene().GetBuildIndex(), 1);
    ASSERT_EQ(runtime.GetActiveScene().GetRootObjects().size(), 1u);
    EXPECT_EQ(runtime.GetActiveScene().GetRootObjects()[0]->GetName(), "console");

    // Both requests are made before a single frame runs. The runtime holds just one pending
    // position, so the second replaces the first and "Console" is not loaded again in between.
    runtime.LoadScene("Console");
    runtime.LoadScene("Config");
    Frame(runtime);
    EXPECT_EQ(runtime.GetActiveSceneName(), "Config") << "the last request of a frame wins";
}

TEST(Runtime, TheFirstSceneCanBeNamed) {
    Runtime runtime({.rendering = false});
    runtime.AddScene("Config", [](Scene&) {});
    runtime.AddScene("Splash", [](Scene&) {});
    EXPECT_THROW(runtime.SetFirstScene("Nowhere"), std::invalid_argument);
    runtime.SetFirstScene("Splash");
    runtime.Start();
    EXPECT_EQ(runtime.GetActiveSceneName(), "Splash");
    EXPECT_THROW(Runtime().Start(), std::logic_error) << "an empty build list has no first scene";
}

class Manager : public Component {};

TEST(Runtime, PersistentObjectsSurviveLoadsAndAreFoundByType) {
    Calls calls;
    Runtime runtime({.rendering = false});
    runtime.AddScene("Splash", [&](Scene& scene) {
        SceneObject& app = scene.CreateObject("app");
        app.AddComponent<Manager>();
        app.AddComponent<Recorder>(calls);
        runtime.CreateObject("app.child", &app).AddComponent<Recorder>(calls);
        scene.CreateObject("logo").AddComponent<Recorder>(calls);
    });
    runtime.AddScene("MainMenu", [](Scene&) {});
    runtime.Start();
    // The pointer is kept to prove later that the very same component survived, not an equal one
    // built anew.
    Manager* manager = runtime.FindObjectOfType<Manager>();
    ASSERT_NE(manager, nullptr);
    manager->GetObject().GetChild(0).MarkPersistent(); // keeps the whole tree from its top

    runtime.LoadScene("MainMenu");
    // The wake calls are dropped here. The load itself happens inside the next frame, after its
    // Starts and Updates, which is why those hooks are filtered from the result.
    calls.clear();
    Frame(runtime);

    EXPECT_EQ(runtime.FindObjectOfType<Manager>(), manager);
    EXPECT_EQ(&manager->GetObject().GetScene(), &runtime.GetPersistentScene());
    // Neither "app" nor "app.child" is disabled or destroyed, so moving to the persistent scene is
    // silent for them; only "logo" goes down with the old scene.
    EXPECT_EQ(Without(calls, {"FixedUpdate", "Update", "Start"}), (Calls{"logo:OnDisable", "logo:OnDestroy"}));
}

TEST(Runtime, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    Runtime runtime({.rendering = false});
    SceneObject& holder = runtime.CreateObject("holder");
    holder.SetActive(false);
    // "hidden" keeps its own active flag; it is inactive in the hierarchy only through "holder",
    // so the search has to look at ancestors as well.
    Manager& hidden = runtime.CreateObject("hidden", &holder).AddComponent<Manager>();

    EXPECT_EQ(runtime.FindObjectOfType<Manager>(), nullptr);
    EXPECT_EQ(runtime.FindObjectOfType<Manager>(true), &hidden);
    EXPECT_EQ(runtime.FindObjectsOfType<Manager>(true), std::vector<Manager*>{&hidden});
}

TEST(Runtime, DestroyTakesEffectAtTheEndOfTheFrameAndOnlyOnce) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& parent = runtime.CreateObject("parent");
    parent.AddComponent<Recorder>(calls);
    runtime.CreateObject("child", &parent).AddComponent<Recorder>(calls);
    // A Ref turns false once its target is gone, so it can be tested after the destruction, when
    // the plain reference parent may no longer be used.
    Ref<SceneObject> kept(parent);
    Frame(runtime);
    calls.clear();

    class Destroyer : public Component {
    public:
        explicit Destroyer(SceneObject& target) : target_(target) {}
        void Update() override {
            // The destroyer outlives its target and updates again in the second frame; without
            // this test it would then call through an empty Ref.
            if (target_) {
                target_->Destroy();
                target_->Destroy();
            }
        }

    private:
        Ref<SceneObject> target_;
    };
    runtime.CreateObject("destroyer").AddComponent<Destroyer>(parent);
    parent.GetChild(0).Destroy(); // the child is asked first, then again with its parent
    Frame(runtime);

    EXPECT_FALSE(kept);
    // Both objects still update in the frame that destroys them. The child is covered by its own
    // request and by its parent's, yet each of its hooks runs once, and before those of the
    // parent.
    EXPECT_EQ(Without(calls, {"FixedUpdate"}),
              (Calls{"parent:Update", "child:Update", "child:OnDisable", "child:OnDestroy", "parent:OnDisable",
                     "parent:OnDestroy"}));
    calls.clear();
    // Shows that no request is left over and that nothing still calls the destroyed components.
    Frame(runtime);
    EXPECT_TRUE(calls.empty());
}

TEST(Runtime, WhatDestroyHooksHangUnderADyingTreeIsTornDownToo) {
    Calls calls;
    Runtime runtime({.rendering = false});
    class Spawner : public Component {
    public:
        explicit Spawner(Calls& calls) : calls_(calls) {}
        void OnDestroy() override {
            // Adds a child to the object while that object is being torn down. No scene or
            // template is being filled, so the Recorder attached next wakes at once.
            SceneObject& late = GetRuntime().CreateObject("late", &GetObject());
            late.AddComponent<Recorder>(calls_);
        }

    private:
        Calls& calls_;
    };
    SceneObject& dying = runtime.CreateObject("dying");
    dying.AddComponent<Spawner>(calls);
    dying.Destroy();
    Frame(runtime);
    // The late child gets its full pair of disable and destroy hooks although it joined after the
    // teardown began. It has no Start or Update, since destructions come after those stages of the
    // frame.
    EXPECT_EQ(calls, (Calls{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"}));
    EXPECT_TRUE(runtime.GetActiveScene().GetRootObjects().empty());
}

TEST(Runtime, ActivationDrivesWakeEnableAndDisable) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& panel = runtime.CreateObject("panel");
    panel.SetActive(false);
    Recorder& recorder = runtime.CreateObject("button", &panel).AddComponent<Recorder>(calls);
    EXPECT_TRUE(calls.empty()) << "nothing wakes under an inactive parent";

    panel.SetActive(true);
    // Switching the component and switching its parent object lead to the same OnDisable and
    // OnEnable pair. No frame is run, so these hooks must be called inside the setters themselves.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    panel.SetActive(false);
    panel.SetActive(true);
    // Awake appears once for three OnEnable calls: only the first activation wakes the component.
    // Start is absent because it waits for a frame.
    EXPECT_EQ(calls, (Calls{"button:Awake", "button:OnEnable", "button:OnDisable", "button:OnEnable",
                            "button:OnDisable", "button:OnEnable"}));
}

TEST(Runtime, ADisabledComponentStillWakesButStartsOnlyOnceEnabled) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("o");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>(calls);
    recorder.SetEnabled(false);
    object.SetActive(true);
    Frame(runtime);
    // Compared without a filter, so this also proves that a disabled component gets no
    // FixedUpdate, Start or Update.
    EXPECT_EQ(calls, Calls{"o:Awake"});

    recorder.SetEnabled(true);
    Frame(runtime);
    // Enabling brings OnEnable, and the Start that was held back follows in the next frame,
    // without a second Awake.
    EXPECT_EQ(Without(calls, {"FixedUpdate"}), (Calls{"o:Awake", "o:OnEnable", "o:Start", "o:Update"}));
}

TEST(Runtime, DestroyingANeverWokenComponentRunsNoHooks) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(calls);
    // The component was attached under an inactive object and so never woke; teardown must leave
    // out OnDisable and OnDestroy as well, since no OnEnable or Awake came before them.
    object.Destroy();
    Frame(runtime);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(runtime.GetActiveScene().GetRootObjects().empty());
}

TEST(Runtime, ComponentDestroyLeavesItsObject) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("o");
    Recorder& recorder = object.AddComponent<Recorder>(calls);
    object.AddComponent<Manager>();
    recorder.Destroy();
    Frame(runtime);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Manager>(), nullptr);
    // Compared without a filter: the frame holds exactly one fixed step, so there is one
    // FixedUpdate, and it comes before Start because the fixed steps run ahead of the pending
    // Starts.
    EXPECT_EQ(calls, (Calls{"o:Awake", "o:OnEnable", "o:Start", "o:FixedUpdate", "o:Update", "o:OnDisable",
                            "o:OnDestroy"}))
        << "it acts through the frame in which its removal was asked";
}

TEST(Runtime, TemplateCopiesWakeOnceFilledAndKeepTheirLocalPlacement) {
    Calls calls;
    Runtime runtime({.rendering = false});
    SceneObject& layout = runtime.CreateObject("layout");
    layout.GetTransform().SetPosition({10, 0, 0});
    Prefab banner{"banner", [&](SceneObject& root) {
                      root.AddComponent<Recorder>(calls);
                      // Logged right after the Recorder is attached, so a component that woke too
                      // early would put its Awake ahead of this entry.
                      calls.push_back("filled");
                      root.GetTransform().SetLocalPosition({1, 2, 3});
                      runtime.CreateObject("label", &root).AddComponent<Recorder>(calls);
                  }};
    SceneObject& copy = runtime.Instantiate(banner, &layout);
    EXPECT_EQ(calls, (Calls{"filled", "banner:Awake", "banner:OnEnable", "label:Awake", "label:OnEnable"}));
    EXPECT_EQ(copy.GetParent(), &layout);
    // The local position {1, 2, 3} set by the template is added to the layout's {10, 0, 0}, which
    // gives {11, 2, 3} in the world.
    EXPECT_EQ(copy.GetTransform().GetPosition(), (Vector3{11, 2, 3}));

    // The given pose is a world pose and replaces the template's own placement: the result is {0,
    // 5, 0}, neither shifted by the layout's 10 nor by the template's {1, 2, 3}.
    SceneObject& placed = runtime.Instantiate(banner, &layout, {0, 5, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed.GetTransform().GetPosition(), (Vector3{0, 5, 0}));
    EXPECT_EQ(placed.GetTransform().GetEulerAngles(), (Vector3{0, 0, 90}));
}

TEST(Runtime, FrameStagesRunInTheirFixedOrder) {
    Calls calls;
    Runtime runtime({.rendering = true});
    class Stages : public Component {
    public:
        explicit Stages(Calls& calls) : calls_(calls) {}
        void Start() override {
            // Both are begun in the first frame's Start stage. The routine waits for the next
            // frame and so shows up in the second one, while the queued call still runs at the end
            // of the first.
            StartRoutine(Waiter());
            RunAtEndOfFrame([this] { calls_.push_back("end of frame"); });
        }
        void FixedUpdate() override { calls_.push_back("FixedUpdate"); }
        void Update() override { calls_.push_back("Update"); }

    private:
        Routine Waiter() {
            co_await WaitNextFrame();
            calls_.push_back("routine");
        }
        Calls& calls_;
    };
    runtime.CreateObject("o").AddComponent<Stages>(calls);
    // A hook runs only while its connection lives, so the vector holds all six until the test
    // ends.
    std::vector<base::Event<>::Connection> hooks;
    for (auto [phase, name] : {std::pair{FramePhase::PollEvents, "poll"}, {FramePhase::Input, "input"},
                               {FramePhase::FixedSystems, "physics"}, {FramePhase::FixedContacts, "contacts"},
                               {FramePhase::Animators, "animators"}, {FramePhase::Render, "render"}})
        hooks.push_back(runtime.OnPhase(phase, [&calls, name = std::string(name)] { calls.push_back(name); }));

    // Two steps' worth of time makes the group "physics", "contacts", "FixedUpdate" run twice,
    // while the other stages still run once. The second frame, with one step's worth, runs the
    // group once.
    runtime.RunFrame(2 * Time::kFixedStepSeconds);
    runtime.RunFrame(Time::kFixedStepSeconds);
    EXPECT_EQ(calls, (Calls{"poll", "input", "physics", "contacts", "FixedUpdate", "physics", "contacts",
                            "FixedUpdate", "Update", "animators", "render", "end of frame", "poll", "input", "physics",
                            "contacts", "FixedUpdate", "Update", "routine", "animators", "render"}));
}

TEST(Runtime, RenderStageIsSkippedWhileRenderingIsOff) {
    Runtime runtime({.rendering = false});
    int renders = 0;
    auto hook = runtime.OnPhase(FramePhase::Render, [&] { ++renders; });
    Frame(runtime);
    runtime.SetRenderingEnabled(true);
    Frame(runtime);
    // Only the second frame counts: the hook stays connected while rendering is off, and the
    // skipped stage is not made up for later.
    EXPECT_EQ(renders, 1);
}

TEST(Runtime, ApplicationNotificationsReachWokenComponentsAndQuitTearsDown) {
    Calls calls;
    {
        // The inner scope ends the runtime's life before the calls are compared, so anything its
        // destructor logged on top of the two Shutdown calls would show.
        Runtime runtime({.rendering = false});
        runtime.CreateObject("app").AddComponent<Recorder>(calls);
        SceneObject& off = runtime.CreateObject("off");
        off.SetActive(false);
        // Attached under an inactive object, so it never wakes and must receive no notification,
        // not even the quit.
        off.AddComponent<Recorder>(calls);
        runtime.SetApplicationPaused(true);
        runtime.SetApplicationPaused(false);
        runtime.SetApplicationFocused(false);
        runtime.RequestQuit();
        EXPECT_TRUE(runtime.IsQuitRequested());
        runtime.Shutdown();
        runtime.Shutdown();
    }
    EXPECT_EQ(calls, (Calls{"app:Awake", "app:OnEnable", "app:Pause", "app:Resume", "app:Blur", "app:Quit",
                            "app:OnDisable", "app:OnDestroy"}));
}

TEST(Runtime, TheNewestLiveRuntimeIsCurrent) {
    // Holds because the tests keep their runtimes in local scope, so none made on this thread is
    // still alive here.
    EXPECT_EQ(Runtime::Current(), nullptr);
    {
        Runtime outer;
        EXPECT_EQ(Runtime::Current(), &outer);
        {
            Runtime inner;
            EXPECT_EQ(Runtime::Current(), &inner);
        }
        // When the inner runtime dies, the one that was current before it takes over again; the
        // nested scopes make them end in the reverse order of their making.
        EXPECT_EQ(Runtime::Current(), &outer);
    }
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(Runtime, ACopyThatRemovesItselfWhileWakingIsGoneBeforeItsFirstFrame) {
    Calls calls;
    Runtime runtime({.rendering = false});
    class Single : public Component {
    public:
        explicit Single(Calls& calls) : calls_(calls) {}
        void Awake() override {
            // The search covers the active and the persistent scene and includes the component
            // that is waking. The first copy finds only itself, 1, and stays; the second finds
            // itself and the persistent first, 2, and asks for its own destruction.
            if (GetRuntime().FindObjectsOfType<Single>().size() > 1) GetObject().Destroy();
        }
        void Start() override { calls_.push_back(GetObject().GetName() + ":Start"); }

    private:
        Calls& calls_;
    };
    runtime.AddScene("Splash", [&](Scene& scene) { scene.CreateObject("first").AddComponent<Single>(calls); });
    runtime.AddScene("Menu", [&](Scene& scene) { scene.CreateObject("second").AddComponent<Single>(calls); });
    runtime.Start();
    // Without this the first copy would be unloaded with "Splash", and the second would find
    // itself alone and stay.
    runtime.GetActiveScene().GetRootObjects()[0]->MarkPersistent();
    runtime.LoadScene("Menu");
    // The first copy starts in this frame; then the load wakes the second, after the frame's own
    // destruction stage has passed. The next frame would start the second if its removal were
    // still outstanding.
    Frame(runtime);
    Frame(runtime);
    EXPECT_EQ(calls, Calls{"first:Start"});
    EXPECT_TRUE(runtime.GetActiveScene().GetRootObjects().empty());
}

// The frame loop skips the types without their own per-step hooks; these
// have theirs in every way a type can: declared public or private, or
// inherited from a base between them and Component.
class CountsSteps : public Component {
public:
    int steps = 0;
    int frames = 0;
    // The type of &CountsSteps::FixedUpdate names CountsSteps, not Component, which is how
    // SceneObject::Overrides recognises an own version.
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames; }
};
// The overrides are private, so Overrides cannot form a pointer to them and falls back to treating
// both as own hooks. The virtual calls made through Component still reach them.
class HidesItsSteps : public Component {
public:
    int steps = 0;
    int frames = 0;

private:
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames; }
};
// Declares nothing itself, but &InheritsSteps::Update has the type of a CountsSteps member, so it
// still differs from the one in Component and counts as own.
class InheritsSteps : public CountsSteps {};
// Name lookup ends at the private overrides in the base, which Overrides cannot access, so the
// same fallback applies.
class InheritsHiddenSteps : public HidesItsSteps {};

TEST(Runtime, EveryOwnUpdateAndFixedUpdateRunsHoweverItIsDeclared) {
    Runtime runtime({.rendering = false});
    runtime.AddScene("Menu", [](Scene&) {});
    runtime.Start();
    SceneObject& object = runtime.CreateObject("o");
    CountsSteps& own = object.AddComponent<CountsSteps>();
    HidesItsSteps& hidden = object.AddComponent<HidesItsSteps>();
    InheritsSteps& inherited = object.AddComponent<InheritsSteps>();
    InheritsHiddenSteps& inheritedHidden = object.AddComponent<InheritsHiddenSteps>();
    // Each frame holds exactly one fixed step, so three frames must give 3 for both counters of
    // each component; a type wrongly skipped by the loop would stay at 0.
    for (int i = 0; i < 3; ++i) Frame(runtime);
    for (auto [frames, steps] : {std::pair{own.frames, own.steps}, std::pair{hidden.frames, hidden.steps},
                                 std::pair{inherited.frames, inherited.steps},
                                 std::pair{inheritedHidden.frames, inheritedHidden.steps}}) {
        EXPECT_EQ(frames, 3);
        EXPECT_EQ(steps, 3);
    }
}

} // namespace
} // namespace engine
