/*
 * Numbers types 0, 1, 2 and so on as they first register, under a lock; a known type keeps its
 * number.
 */
#include "engine/runtime/ComponentKind.h"

#include <mutex>
#include <unordered_map>

namespace engine {

std::size_t ComponentKind::Register(std::type_index type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::size_t> kinds;
    std::lock_guard lock(guard);
    return kinds.emplace(type, kinds.size()).first->second;
}

} // namespace engine
