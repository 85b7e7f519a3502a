/*
 * Runs a coroutine to its next wait and passes on any failure.
 */
#include "engine/runtime/Routine.h"

namespace engine {

bool Routine::Resume() {
    if (Done()) return false;
    handle_.resume();
    // Taking the failure out of the promise leaves none behind to be rethrown later.
    if (std::exception_ptr failure = std::exchange(handle_.promise().failure, nullptr)) std::rethrow_exception(failure);
    return !handle_.done();
}

} // namespace engine
