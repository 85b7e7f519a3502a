#pragma once
// A small number for each component type, so that "is this component a T"
// is decided once per pair of types and then read from a table.

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentKind {
public:
    template <typename T>
    static std::size_t Of() {
        static const std::size_t kind = Register(typeid(T));
        return kind;
    }

    // Whether the component, of the given kind, is a T (T itself or derived
    // from it). One table per thread, so runtimes on separate threads never meet.
    template <typename T>
    static bool IsA(std::size_t kind, Component* component) {
        if (kind == Of<T>()) return true;
        thread_local std::vector<signed char> answers;
        if (kind >= answers.size()) answers.resize(kind + 1, kUnknown);
        signed char& answer = answers[kind];
        if (answer == kUnknown) answer = dynamic_cast<T*>(component) != nullptr;
        return answer != 0;
    }

private:
    static constexpr signed char kUnknown = -1;
    static std::size_t Register(std::type_index type);
};

} // namespace engine
