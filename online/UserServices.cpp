/*
 * Builds the requests of the users service and turns their answers into events. Each call is
 * described in a BackendCall with a path, a read function and a fail function, plus a body when it
 * posts, and is handed to StartCall(). The read functions work in two steps: they first take the
 * fields they need out of the answer, throwing when one is missing, and then give back a closure
 * that raises the success event. A bad answer thus changes nothing. The three logins meet in
 * Login(), which also stores the session token.
 */
#include "online/UserServices.h"

#include "online/AnswerError.h"
#include "online/KestroManager.h"
#include "online/PercentEncoding.h"

#include <utility>

namespace online {
namespace {

struct CallNames {
    const char* name;
    const char* errorMessage;
};

CallNames NamesOf(UserServicesCalls call) {
    switch (call) {
    case UserServicesCalls::AuthCall:
        return {"User Service - Auth", "User Service - Auth fail. Error: "};
    case UserServicesCalls::CreateCall:
        return {"User Service - Create", "User Service - Create fail. Error: "};
    case UserServicesCalls::UpdateCall:
        return {"User Service - Update", "User Service - Update fail. Error: "};
    case UserServicesCalls::DeleteCall:
        return {"User Service - Delete", "User Service - Delete fail. Error: "};
    case UserServicesCalls::FindCall:
        return {"User Service - Find", "User Service - Find fail. Error: "};
    case UserServicesCalls::ResetPasswordCall:
        return {"User Service - Reset password", "User Service - Reset password fail. Error: "};
    }
    // No enumerator gets here; a value cast from another number still gets usable texts.
    return {"User Service", "User Service fail. Error: "};
}

// The failure of a call whose event carries the status.
std::function<void(const CallFailure&)> RaiseStatus(base::Event<const std::string&>& event) {
    // The closure holds a reference to an event that is a member of the client, so it must not
    // outlive the client.
    return [&event](const CallFailure& failure) { event.Raise(failure.status); };
}

} // namespace

UserServices::UserServices(KestroManager& manager)
    : ServiceClient(manager), BASE_TELCOS_URL(manager.Settings().usersUrl) {}

// Reads BASE_TELCOS_URL anew for each call, so a changed address takes effect with the next one.
// The callers add body, read and fail.
BackendCall UserServices::Describe(UserServicesCalls call, std::string path) const {
    const CallNames names = NamesOf(call);
    return BackendCall{
        .name = names.name, .errorMessage = names.errorMessage, .baseUrl = BASE_TELCOS_URL, .path = std::move(path)};
}

UserServices::CallId UserServices::Login(std::string name, std::string path, const Json& body, bool emptyIdentifier) {
    BackendCall described = Describe(UserServicesCalls::AuthCall, std::move(path));
    // Only the name tells the logins apart; the error text stays that of AuthCall, so all three
    // log "User Service - Auth fail. Error: ".
    described.name = std::move(name);
    described.emptyIdentifier = emptyIdentifier;
    described.body = PrintJson(body);
    described.read = [this](const Json& answer) -> std::function<void()> {
        User user = User::CreateUserFromJson(RequireObject(answer, "user"));
        std::string token = RequireText(answer, "token");
        std::string code = RequireText(answer, "code");
        // Thrown before anything is stored, so an empty token never replaces the one in use.
        if (token.empty()) throw AnswerError("\"token\" is empty");
        return [this, user = std::move(user), token = std::move(token), code = std::move(code)] {
            // Must come before the event, whose handlers may start calls that need the new token.
            // Without a manager the event is still raised.
            if (KestroManager* manager = Manager()) manager->StoreSessionToken(token);
            onAuthSuccessfull.Raise(user, code);
        };
    };
    described.fail = RaiseStatus(onAuthFail);
    return StartCall(std::move(described));
}

UserServices::CallId UserServices::Auth(std::string_view email, std::string_view password) {
    Json body = Json::object();
    body["email"] = email;
    body["password"] = password;
    return Login("User Service - Auth", "auth/", body, false);
}

// Only the id is encoded: "fb/1" becomes "fb%2F1", while the "/", "?" and "&" of the suffix must
// stay to form the path and query.
std::string UserServices::SocialPicture(std::string_view fbId, std::string_view suffix) const {
    const KestroManager* manager = Manager();
    if (!manager || !manager->Settings().socialGraphUrl) return {};
    return *manager->Settings().socialGraphUrl + PercentEncode(fbId) + std::string(suffix);
}

UserServices::CallId UserServices::AuthFacebook(std::string_view fbId, std::string_view fbAccessToken,
                                                std::string_view email, std::string_view nickName) {
    Json body = Json::object();
    body["fb_id"] = fbId;
    body["fb_access_token"] = fbAccessToken;
    body["email"] = email;
    body["role"] = "Player";
    // Both picture keys are sent in any case, with the empty text when there is no graph address.
    body["profilePicturePath"] = SocialPicture(fbId, "/picture?width=179&height=222");
    body["thumbnailPicturePath"] = SocialPicture(fbId, "/picture?width=80&height=80");
    body["nickName"] = nickName;
    return Login("User Service - Auth Facebook", "auth/facebook/", body, fbId.empty());
}

UserServices::CallId UserServices::AuthFirebase(std::string_view firebaseUserId, std::string_view jsonWebToken) {
    Json body = Json::object();
    body["uid"] = firebaseUserId;
    body["idToken"] = jsonWebToken;
    return Login("User Service - Auth Firebase", "auth/firebase", body, false);
}

UserServices::CallId UserServices::CreateUser(const User& user) {
    BackendCall described = Describe(UserServicesCalls::CreateCall, "user/create/");
    // The form is the whole body here, where update and delete put it under "user".
    described.body = PrintJson(user.ConvertUserToJson());
    described.read = [this](const Json& answer) -> std::function<void()> {
        User created = User::CreateUserFromJson(RequireObject(answer, "user"));
        std::string code = RequireText(answer, "code");
        return
            [this, created = std::move(created), code = std::move(code)] { onCreateSuccessfull.Raise(created, code); };
    };
    described.fail = RaiseStatus(onCreateFail);
    return StartCall(std::move(described));
}

UserServices::CallId UserServices::UpdateUser(const User& user) {
    BackendCall described = Describe(UserServicesCalls::UpdateCall, "user/update/");
    described.body = PrintJson(Json{{"user", user.ConvertUserToJson()}});
    // Unlike creation, an update does not require a "code" in the answer.
    described.read = [this](const Json& answer) -> std::function<void()> {
        User updated = User::CreateUserFromJson(RequireObject(answer, "user"));
        return [this, updated = std::move(updated)] { onUpdateSuccessfull.Raise(updated); };
    };
    described.fail = RaiseStatus(onUpdateFail);
    return StartCall(std::move(described));
}

UserServices::CallId UserServices::DeleteUser(const User& user) {
    BackendCall described = Describe(UserServicesCalls::DeleteCall, "user/destroy/");
    described.body = PrintJson(Json{{"user", user.ConvertUserToJson()}});
    // The answer's content is not looked at, so "{}" is a success.
    described.read = [this](const Json&) -> std::function<void()> { return [this] { onDeleteSuccessfull.Raise(); }; };
    described.fail = RaiseStatus(onDeleteFail);
    return StartCall(std::move(described));
}

UserServices::CallId UserServices::FindUser(std::string_view id) {
    BackendCall described = Describe(UserServicesCalls::FindCall, "user/" + PercentEncode(id));
    described.emptyIdentifier = id.empty();
    // A 401 here is a plain failure of the lookup and does not raise the manager's onUnauthorized.
    described.checkUnauthorized = false;
    described.read = [this](const Json& answer) -> std::function<void()> {
        // The answer is the user object itself, not an object holding one under "user".
        User user = User::CreateUserFromJson(RequireObject(answer));
        return [this, user = std::move(user)] { onFindSuccessfull.Raise(user); };
    };
    // The id is copied, as the caller's text may be gone when the failure comes.
    described.fail = [this, id = std::string(id)](const CallFailure& failure) { onFindFail.Raise(failure.status, id); };
    return StartCall(std::move(described));
}

UserServices::CallId UserServices::ResetPassword(std::string_view email) {
    BackendCall described = Describe(UserServicesCalls::ResetPasswordCall, "user/recover-password");
    Json body = Json::object();
    body["email"] = email;
    described.body = PrintJson(body);
    described.checkUnauthorized = false;
    described.read = [this](const Json& answer) -> std::function<void()> {
        std::string message = RequireText(answer, "message");
        return [this, message = std::move(message)] { onResetPasswordSuccess.Raise(message); };
    };
    // The service's own code, when its answer gives one; else the status.
    described.fail = [this](const CallFailure& failure) {
        std::string code;
        // There may be no answer to look into, and one without a code throws; both leave code
        // empty, which selects the status below. An answer {"code": "300"} raises "300".
        try {
            if (failure.answer) code = RequireText(*failure.answer, "code");
        } catch (const AnswerError&) {
            code.clear();
        }
        onResetPasswordFail.Raise(code.empty() ? failure.status : code);
    };
    return StartCall(std::move(described));
}

} // namespace online
