/*
 * Owns the scenes and drives their components through waking, enabling, starting, updating and
 * destruction. SyncComponent compares the state a component should be in with the hooks it has
 * already had and calls those still due; while a BuildScope is open it does nothing, so a scene or
 * prefab is complete before its hooks run. Destroy and load requests are only recorded during a
 * frame, and RunFrame carries them out after the end-of-frame queue, destructions first. Hooks may
 * add, disable or destroy almost anything, so loops here take snapshots, hold Refs or blank slots
 * instead of erasing them.
 */
#include "engine/runtime/Runtime.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// One per thread. Each runtime remembers the one before it and puts it back when destroyed, so
// runtimes that overlap on a thread must be destroyed in reverse order.
thread_local Runtime* currentRuntime = nullptr;

// Sets a flag for the life of a scope, also when it is left by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.GetChildren()) CollectTree(*child, objects);
}

} // namespace

// Holds back Sync and SyncComponent while objects are being built. It counts instead of setting a
// flag, so a prefab instantiated inside a scene builder does not release the hooks before the
// outer build ends.
class Runtime::BuildScope {
public:
    explicit BuildScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }
    ~BuildScope() { --runtime_.buildDepth_; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Runtime& runtime_;
};

Runtime::Runtime(RuntimeOptions options)
    : previousCurrent_(currentRuntime),
      clock_(options.clock ? options.clock : &systemClock_),
      random_(options.randomSeed),
      rendering_(options.rendering),
      persistentScene_(std::make_unique<Scene>(*this, "Persistent", -1)),
      activeScene_(std::make_unique<Scene>(*this, "", -1)) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Runs while this runtime is still the current one, so that hooks called during shutdown can
    // find it through Current.
    Shutdown();
    currentRuntime = previousCurrent_;
}

Runtime* Runtime::Current() { return currentRuntime; }

// ---- scenes

int Runtime::AddScene(std::string name, SceneBuilder builder) {
    buildList_.push_back(SceneEntry{std::move(name), std::move(builder)});
    return static_cast<int>(buildList_.size()) - 1;
}

// Takes the first entry with this name if several share it, and throws when there is none.
void Runtime::SetFirstScene(std::string name) {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) {
            firstScene_ = static_cast<int>(i);
            return;
        }
    throw std::invalid_argument("no scene named \"" + name + "\" in the build list");
}

void Runtime::Start() {
    if (buildList_.empty()) throw std::logic_error("the build list is empty");
    // Loads at once, unlike LoadScene, which leaves the work to the end of a frame.
    ApplySceneLoad(firstScene_);
}

bool Runtime::LoadScene(std::string_view name) {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return LoadScene(static_cast<int>(i));
    Log::Error("Scene \"" + std::string(name) + "\" is not in the build list; nothing is loaded.");
    return false;
}

bool Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= GetSceneCount()) {
        Log::Error("No scene at build list position " + std::to_string(buildIndex) + "; nothing is loaded.");
        return false;
    }
    // Only recorded, so the rest of the frame still runs in the present scene. A second request
    // before the frame ends replaces the first.
    pendingLoad_ = buildIndex;
    return true;
}

void Runtime::ApplySceneLoad(int buildIndex) {
    // The old scene's hooks run while it is still the active scene, and its objects are gone
    // before the new scene is made.
    UnloadScene(*activeScene_);
    const SceneEntry& entry = buildList_.at(buildIndex);
    activeScene_ = std::make_unique<Scene>(*this, entry.name, buildIndex);
    {
        // Closes before SyncWorld below, so Awake in the new scene can rely on objects the builder
        // made later than its own.
        BuildScope building(*this);
        entry.builder(*activeScene_);
    }
    SyncWorld();
    // A copy that removed itself while waking is gone before the scene is
    // announced and before its first frame.
    RunDestructions();
    sceneLoaded_.Raise(*activeScene_);
}

void Runtime::UnloadScene(Scene& scene) {
    // Hooks that run while the scene goes may make new objects in it, or move
    // one top-level object under another that is going.
    while (!scene.roots_.empty()) {
        // Refs, because destroying one root may take another with it; such a root then reads as
        // null and is skipped.
        std::vector<Ref<SceneObject>> roots;
        for (SceneObject* root : scene.GetRootObjects()) roots.emplace_back(root);
        for (const Ref<SceneObject>& root : roots)
            if (root) DestroyNow(*root);
    }
    // Carries out destroy requests that the hooks made during the unload, before the scene itself
    // is replaced.
    RunDestructions();
}

// ---- objects

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    if (!parent) return activeScene_->CreateObject(std::move(name));
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& made = *object;
    made.parent_ = parent;
    parent->children_.push_back(std::move(object));
    return made;
}

SceneObject& Runtime::Instantiate(const Prefab& prefab, SceneObject* parent) {
    SceneObject* made;
    {
        BuildScope building(*this);
        made = &CreateObject(prefab.name, parent);
        if (prefab.build) prefab.build(*made);
    }
    // Covers the whole world and not just the new object, since components that the build added
    // elsewhere were held back too. Inside an outer build this does nothing, and the outer one
    // syncs later.
    SyncWorld();
    return *made;
}

SceneObject& Runtime::Instantiate(const Prefab& prefab, SceneObject* parent, Vector3 position, Quaternion rotation) {
    SceneObject* made;
    {
        BuildScope building(*this);
        made = &CreateObject(prefab.name, parent);
        if (prefab.build) prefab.build(*made);
        // Set before the build scope closes, so Awake and OnEnable already see the final position
        // and rotation.
        made->GetTransform().SetPosition(position);
        made->GetTransform().SetRotation(rotation);
    }
    SyncWorld();
    return *made;
}

// ---- lifecycle

void Runtime::ComponentAdded(Component& component) {
    // Remembers the slot so that Unregister can blank it without a search; CompactFrameList renews
    // the index whenever slots move.
    component.registryIndex_ = frameList_.size();
    frameList_.push_back({&component, component.ownUpdate_ || component.ownFixedUpdate_});
    // Outside a build this runs Awake and OnEnable before the call returns, provided the component
    // is active.
    SyncComponent(component);
}

void Runtime::Sync(SceneObject& object) {
    if (buildDepth_ > 0) return;
    for (Component* component : object.GetAllComponents()) SyncComponent(*component);
    for (SceneObject* child : object.GetChildren()) Sync(*child);
}

void Runtime::SyncWorld() {
    for (Scene* scene : {persistentScene_.get(), activeScene_.get()})
        for (SceneObject* root : scene->GetRootObjects()) Sync(*root);
}

// Can be called again at any time: enableNotified_ records which of OnEnable and OnDisable came
// last, so a hook is called only when the state has changed.
void Runtime::SyncComponent(Component& c) {
    if (buildDepth_ > 0) return;
    const auto disable = [&] {
        // Cleared before the hook, so a sync set off from inside OnDisable does not disable the
        // component twice.
        c.enableNotified_ = false;
        scheduler_.OwnerDisabled(c);
        c.OnDisable();
    };
    // A component on an inactive object is not woken; Awake waits until the object is first
    // active. Being disabled itself does not hold Awake back.
    if (c.destroyed_ || !c.object_->IsActiveInHierarchy()) {
        if (c.enableNotified_) disable();
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have changed the object or the component.
    const bool wanted = !c.destroyed_ && c.enabled_ && c.object_->IsActiveInHierarchy();
    if (wanted && !c.enableNotified_) {
        c.enableNotified_ = true;
        // startQueued_ keeps a component that is switched off and on again before RunStarts from
        // being queued twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.emplace_back(c);
        }
        c.OnEnable();
    } else if (!wanted && c.enableNotified_) {
        disable();
    }
}

void Runtime::RequestDestroy(SceneObject& object) { pendingObjectDestroys_.emplace_back(object); }

void Runtime::RequestDestroy(Component& component) { pendingComponentDestroys_.emplace_back(component); }

void Runtime::RunDestructions() {
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Moved out first, because hooks run by DestroyNow may add requests; those land in the
        // emptied list and the outer loop takes them up.
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const Ref<SceneObject>& object : objects)
            if (object) DestroyNow(*object);
        // Handled after the objects, so a component that went with its object reads as null here.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (const Ref<Component>& component : components)
            if (component) DestroyNow(*component);
    }
}

void Runtime::DestroyNow(SceneObject& object) {
    // Rounds, because the hooks may hang new objects or components under the
    // tree; each round takes what is not yet torn down.
    for (;;) {
        std::vector<SceneObject*> tree;
        CollectTree(object, tree);
        std::vector<Component*> components;
        for (SceneObject* member : tree) {
            member->destroyRequested_ = true;
            for (Component* component : member->GetAllComponents())
                if (!component->destroyed_) {
                    component->destroyed_ = true;
                    components.push_back(component);
                }
        }
        // Nothing new was found, so no hook is left to run. A tree without components ends in the
        // first round.
        if (components.empty()) break;
        // Every disable hook of the round runs before any destroy hook.
        for (Component* component : components)
            if (component->enableNotified_) {
                component->enableNotified_ = false;
                scheduler_.OwnerDisabled(*component);
                component->OnDisable();
            }
        for (Component* component : components) TearDown(*component);
    }
    // Parents own their children, so releasing the top object frees the whole tree. Until here the
    // raw pointers gathered in each round had to stay valid.
    object.TakeFromSiblings().reset();
}

void Runtime::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        scheduler_.OwnerDisabled(component);
        component.OnDisable();
    }
    TearDown(component);
    auto& entries = component.object_->components_;
    // Frees the component, so the reference passed in must not be used after this line.
    std::erase_if(entries, [&](const SceneObject::Entry& entry) { return entry.component.get() == &component; });
}

void Runtime::TearDown(Component& component) {
    scheduler_.OwnerDestroyed(component);
    // A component that never woke gets no destroy hook.
    if (component.awoken_) component.OnDestroy();
    // What the destroy hook queued for its own component goes too.
    scheduler_.OwnerDestroyed(component);
    Unregister(component);
}

void Runtime::Unregister(Component& component) {
    // The slot is blanked and not erased, because ForEachLiveComponent may be walking the list by
    // index at this moment.
    frameList_[component.registryIndex_].component = nullptr;
    ++frameListHoles_;
}

// ---- the frame

base::Event<>::Connection Runtime::OnPhase(FramePhase phase, std::function<void()> hook) {
    return phaseHooks_[static_cast<std::size_t>(phase)].Connect(std::move(hook));
}

void Runtime::Raise(FramePhase phase) { phaseHooks_[static_cast<std::size_t>(phase)].Raise(); }

template <typename Hook>
void Runtime::ForEachLiveComponent(Hook hook, bool steppingOnly) {
    // Components added meanwhile wait for the next round; removed ones are null.
    const std::size_t count = frameList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since a hook that adds a component can make the list reallocate and leave a
        // reference dangling.
        const FrameSlot slot = frameList_[i];
        if (slot.component && (slot.steps || !steppingOnly) && !slot.component->destroyed_) hook(*slot.component);
    }
}

void Runtime::RunFrame(double realSeconds) {
    if (inFrame_) throw std::logic_error("RunFrame called from inside a frame");
    // Cleared on every way out, so an exception from a hook does not block the next frame.
    FlagScope frame(inFrame_);
    const int fixedSteps = time_.BeginFrame(realSeconds);

    Raise(FramePhase::PollEvents);
    input_.Latch();
    Raise(FramePhase::Input);

    RunStarts();
    for (int step = 0; step < fixedSteps; ++step) RunFixedStep();

    // A second pass, so that components enabled since the first one, for instance during a fixed
    // step, are started before the updates.
    RunStarts();
    RunUpdates();
    scheduler_.RunDue();
    Raise(FramePhase::Animators);
    if (rendering_) Raise(FramePhase::Render);
    scheduler_.RunEndOfFrame();

    RunDestructions();
    if (pendingLoad_) {
        // Copied and cleared before loading, so a LoadScene call made by the new scene's hooks
        // stays pending for the next frame.
        const int load = *pendingLoad_;
        pendingLoad_.reset();
        ApplySceneLoad(load);
    }
    CompactFrameList();
}

void Runtime::RunStarts() {
    // Start may enable further components, which queue their own starts; the loop goes on until
    // none are left.
    while (!pendingStarts_.empty()) {
        auto starts = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const Ref<Component>& ref : starts) {
            Component* component = ref.Get();
            if (!component) continue;
            // Cleared even when the start is skipped below, so a component that is inactive now
            // can be queued again when it is next enabled.
            component->startQueued_ = false;
            if (component->started_ || component->destroyed_ || !component->IsActiveAndEnabled()) continue;
            component->started_ = true;
            component->Start();
        }
    }
}

void Runtime::RunFixedStep() {
    // Marks the time as being inside a fixed step, for the phase hooks as well as for FixedUpdate.
    FlagScope fixed(time_.inFixedStep_);
    Raise(FramePhase::FixedSystems);
    Raise(FramePhase::FixedContacts);
    ForEachLiveComponent([](Component& component) {
        if (component.ownFixedUpdate_ && component.started_ && component.IsActiveAndEnabled())
            component.FixedUpdate();
    }, true);
}

void Runtime::RunUpdates() {
    ForEachLiveComponent([](Component& component) {
        if (component.ownUpdate_ && component.started_ && component.IsActiveAndEnabled()) component.Update();
    }, true);
}

void Runtime::CompactFrameList() {
    if (frameListHoles_ == 0) return;
    std::erase_if(frameList_, [](const FrameSlot& slot) { return slot.component == nullptr; });
    // Closing the holes moves later slots down: with the middle one of three blank, the third goes
    // from index 2 to 1. A stale index would make Unregister blank another component's slot.
    for (std::size_t i = 0; i < frameList_.size(); ++i) frameList_[i].component->registryIndex_ = i;
    frameListHoles_ = 0;
}

// ---- application

void Runtime::SetApplicationPaused(bool paused) {
    ForEachLiveComponent([&](Component& component) {
        if (component.awoken_ && component.IsActiveAndEnabled()) component.OnApplicationPause(paused);
    });
}

void Runtime::SetApplicationFocused(bool focused) {
    ForEachLiveComponent([&](Component& component) {
        if (component.awoken_ && component.IsActiveAndEnabled()) component.OnApplicationFocus(focused);
    });
}

void Runtime::Shutdown() {
    // The destructor calls this too, so after an explicit shutdown the second call has nothing to
    // do.
    if (shutDown_) return;
    shutDown_ = true;
    // The quit hooks run over both scenes while their objects still exist; the unloading that
    // follows calls the disable and destroy hooks.
    ForEachLiveComponent([](Component& component) {
        if (component.awoken_) component.OnApplicationQuit();
    });
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    CompactFrameList();
}

} // namespace engine
