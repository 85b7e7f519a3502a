// The work of a host step or of the engine's end-of-frame deferral: a movable
// void() callable kept in place when its captures fit (a few pointers and a
// shared pointer, or a std::function), so queueing it allocates nothing; a
// larger one is kept on the heap.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

class StepAction {
public:
    static constexpr std::size_t kInlineSize = 48;

    template <typename Action>
        requires(!std::same_as<std::remove_cvref_t<Action>, StepAction>)
    StepAction(Action&& action) { // NOLINT: converts implicitly, as std::function does
        using Stored = std::decay_t<Action>;
        if constexpr (Fits<Stored>()) {
            ::new (static_cast<void*>(storage)) Stored(std::forward<Action>(action));
            ops = &kInlineOps<Stored>;
        } else {
            ::new (static_cast<void*>(storage)) Stored*(new Stored(std::forward<Action>(action)));
            ops = &kHeldOps<Stored>;
        }
    }
    // The source is left empty: calling it does nothing.
    StepAction(StepAction&& other) noexcept : ops(std::exchange(other.ops, &kEmptyOps)) { Take(other); }
    StepAction& operator=(StepAction&& other) noexcept {
        if (this != &other) {
            Destroy();
            ops = std::exchange(other.ops, &kEmptyOps);
            Take(other);
        }
        return *this;
    }
    StepAction(const StepAction&) = delete;
    StepAction& operator=(const StepAction&) = delete;
    ~StepAction() { Destroy(); }

    void operator()() { ops->invoke(storage); }
    // Runs the action and destroys it, also when it throws: the object is
    // neither used nor destroyed after (its storage may be reused).
    void RunOnce() { ops->runOnce(storage); }

private:
    // What a kept callable is called, moved (the source is left destroyed),
    // destroyed and called once then destroyed with; none for moving and
    // destroying a trivially copyable one, whose bytes are simply copied.
    struct Ops {
        void (*invoke)(void* storage);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
        void (*runOnce)(void* storage);
    };

    void Take(StepAction& other) noexcept {
        if (ops->move == nullptr)
            std::memcpy(storage, other.storage, kInlineSize);
        else
            ops->move(other.storage, storage);
    }
    void Destroy() noexcept {
        if (ops->destroy != nullptr) ops->destroy(storage);
    }

    template <typename Stored>
    static constexpr bool Fits() {
        return sizeof(Stored) <= kInlineSize && alignof(Stored) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }
    template <typename Stored>
    static Stored& Inline(void* storage) { return *std::launder(static_cast<Stored*>(storage)); }
    template <typename Stored>
    static Stored*& Held(void* storage) { return *std::launder(static_cast<Stored**>(storage)); }

    template <typename Stored>
    static void RunInlineOnce(void* storage) {
        struct Destroys {
            Stored& stored;
            ~Destroys() { stored.~Stored(); }
        } const once{Inline<Stored>(storage)};
        once.stored();
    }

    static constexpr Ops kEmptyOps{[](void*) {}, nullptr, nullptr, [](void*) {}};
    template <typename Stored>
    static constexpr Ops kInlineOps = std::is_trivially_copyable_v<Stored>
        ? Ops{[](void* storage) { Inline<Stored>(storage)(); }, nullptr, nullptr,
              [](void* storage) { Inline<Stored>(storage)(); }}
        : Ops{[](void* storage) { Inline<Stored>(storage)(); },
              [](void* from, void* to) noexcept {
                  ::new (to) Stored(std::move(Inline<Stored>(from)));
                  Inline<Stored>(from).~Stored();
              },
              [](void* storage) noexcept { Inline<Stored>(storage).~Stored(); },
              &RunInlineOnce<Stored>};
    template <typename Stored>
    static constexpr Ops kHeldOps{[](void* storage) { (*Held<Stored>(storage))(); }, nullptr,
                                  [](void* storage) noexcept { delete Held<Stored>(storage); },
                                  [](void* storage) { (*std::unique_ptr<Stored>(Held<Stored>(storage)))(); }};

    alignas(std::max_align_t) unsigned char storage[kInlineSize];
    const Ops* ops;
};
