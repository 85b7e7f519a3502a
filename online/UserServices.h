#pragma once
// The client of the users and authentication service: three logins (e-mail
// and password, a social-network account, an identity token of the hosted
// authentication service), account creation, update, deletion and lookup,
// and the password-recovery mail. Added to the manager's object by
// KestroManager::userServices(); every call runs as ServiceClient says.
// A login stores the answer's session token before its success event, so
// the handlers' next requests carry it. No log line carries a request or an
// answer of this service.

#include "base/Event.h"
#include "online/ServiceClient.h"
#include "online/User.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class UserServicesCalls {
    AuthCall = 0,
    CreateCall = 1,
    UpdateCall = 2,
    DeleteCall = 3,
    FindCall = 4,
    ResetPasswordCall = 5
};

class UserServices : public ServiceClient {
public:
    explicit UserServices(KestroManager& manager);

    // POST "auth/" {"email", "password"}.
    CallId Auth(std::string_view email, std::string_view password);
    // POST "auth/facebook/" with the social account and its picture addresses
    // (the graph address + the id, percent-encoded; empty without the
    // setting). An empty id is refused.
    CallId AuthFacebook(std::string_view fbId, std::string_view fbAccessToken, std::string_view email,
                        std::string_view nickName);
    // POST "auth/firebase" {"uid", "idToken"}.
    CallId AuthFirebase(std::string_view firebaseUserId, std::string_view jsonWebToken);
    // POST "user/create/" with the request form of the user.
    CallId CreateUser(const User& user);
    // POST "user/update/" {"user": request form}.
    CallId UpdateUser(const User& user);
    // POST "user/destroy/" {"user": request form}.
    CallId DeleteUser(const User& user);
    // GET "user/" + the id, percent-encoded; an empty id is refused.
    CallId FindUser(std::string_view id);
    // POST "user/recover-password" {"email"}.
    CallId ResetPassword(std::string_view email);

    // The service's base address, ending with "/"; none: the service is off.
    std::optional<std::string> BASE_TELCOS_URL;

    base::Event<const User&, const std::string&> onAuthSuccessfull;
    base::Event<const std::string&> onAuthFail;
    base::Event<const User&, const std::string&> onCreateSuccessfull;
    base::Event<const std::string&> onCreateFail;
    base::Event<const User&> onUpdateSuccessfull;
    base::Event<const std::string&> onUpdateFail;
    base::Event<> onDeleteSuccessfull;
    base::Event<const std::string&> onDeleteFail;
    base::Event<const User&> onFindSuccessfull;
    base::Event<const std::string&, const std::string&> onFindFail;
    base::Event<const std::string&> onResetPasswordSuccess;
    base::Event<const std::string&> onResetPasswordFail;

private:
    // The login routine, shared by the three logins; an empty identifier refuses it.
    CallId Login(std::string name, std::string path, const Json& body, bool emptyIdentifier);
    BackendCall Describe(UserServicesCalls call, std::string path) const;
    // A picture address of the social account: the graph address + fbId + suffix.
    std::string SocialPicture(std::string_view fbId, std::string_view suffix) const;
};

} // namespace online
