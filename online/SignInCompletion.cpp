/*
 * Lets one sign-in result leave Pending at most once: each ending checks the state first, so a
 * Cancel after Resolve changes neither state_ nor userId_.
 */
#include "online/SignInCompletion.h"

namespace online {

void SignInCompletion::Resolve(std::string userId) {
    if (state_ != State::Pending) return;
    state_ = State::Resolved;
    userId_ = std::move(userId);
}

void SignInCompletion::Cancel() {
    if (state_ == State::Pending) state_ = State::Cancelled;
}

void SignInCompletion::Fail(std::optional<std::string> error) {
    if (state_ != State::Pending) return;
    state_ = State::Failed;
    error_ = std::move(error);
}

} // namespace online
