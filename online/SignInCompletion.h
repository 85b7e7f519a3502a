#pragma once
// The pending result of one Apple sign-in: it ends resolved with the signed-in
// user's identifier, cancelled, or failed (with the error, when one was
// given). Only the first ending counts.

#include <optional>
#include <string>

namespace online {

class SignInCompletion {
public:
    enum class State { Pending, Resolved, Cancelled, Failed };

    State GetState() const { return state_; }
    // The signed-in user's identifier, once resolved.
    const std::string& UserId() const { return userId_; }
    const std::optional<std::string>& Error() const { return error_; }

    void Resolve(std::string userId);
    void Cancel();
    void Fail(std::optional<std::string> error);

private:
    State state_ = State::Pending;
    std::string userId_;
    std::optional<std::string> error_;
};

} // namespace online
