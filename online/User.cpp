/*
 * Turns the account record into JSON and back; both written forms come from one builder and differ
 * only in the password key, so their key order cannot drift apart.
 */
#include "online/User.h"

namespace online {
namespace {

Json Form(const User& user, bool withPassword) {
    Json json = Json::object();
    json["language"] = user.language;
    json["id"] = user.id;
    json["email"] = user.email;
    json["firstName"] = user.firstName;
    json["lastName"] = user.lastName;
    json["type"] = user.type;
    json["nickName"] = user.nickName;
    json["gender"] = user.gender;
    // Set at this point so that the key stands between "gender" and "profilePicturePath".
    if (withPassword) json["password"] = user.password;
    json["profilePicturePath"] = user.profilePicturePath;
    json["thumbnailPicturePath"] = user.thumbnailPicturePath;
    json["ipAddress"] = user.ipAddress;
    // A fixed text: User has no role field to take it from.
    json["role"] = "Player";
    return json;
}

} // namespace

User User::CreateUserFromJson(const Json& json) {
    User user;
    user.language = OptionalText(json, "language");
    // A throw here or at the email leaves the function before it returns, so no caller gets a
    // half-filled user.
    user.id = RequireText(json, "id");
    user.email = RequireText(json, "email");
    user.firstName = OptionalText(json, "firstName");
    user.lastName = OptionalText(json, "lastName");
    user.type = OptionalText(json, "type");
    user.nickName = OptionalText(json, "nickName");
    user.gender = OptionalText(json, "gender");
    user.profilePicturePath = OptionalText(json, "profilePicturePath");
    user.thumbnailPicturePath = OptionalText(json, "thumbnailPicturePath");
    user.ipAddress = OptionalText(json, "ipAddress");
    return user;
}

Json User::ConvertUserToJson() const { return Form(*this, true); }

Json User::ConvertUserToStoredJson() const { return Form(*this, false); }

} // namespace online
