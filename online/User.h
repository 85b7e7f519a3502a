#pragma once
// The account record of the users service. The request form
// (ConvertUserToJson) is what the create, update and delete calls send; the
// stored form (ConvertUserToStoredJson) is the same without "password", kept
// for the logged-in user. password is set only for a registration and is
// never stored nor logged.

#include "online/AnswerFields.h"

#include <string>

namespace online {

struct User {
    std::string id{};
    std::string email{};
    std::string firstName{};
    std::string lastName{};
    std::string type{};
    std::string nickName{};
    std::string gender{};
    std::string password{};
    std::string profilePicturePath{};
    std::string thumbnailPicturePath{};
    std::string ipAddress{};
    std::string language{};

    bool operator==(const User&) const = default;

    // "id" and "email" are required (AnswerError without them, or with a
    // value of the wrong kind); the other text fields are read when present.
    // "password" and "role" are never read.
    static User CreateUserFromJson(const Json& json);
    // "language", "id", "email", "firstName", "lastName", "type", "nickName",
    // "gender", "password", "profilePicturePath", "thumbnailPicturePath",
    // "ipAddress", "role" ("Player"), in this order.
    Json ConvertUserToJson() const;
    // The request form without "password".
    Json ConvertUserToStoredJson() const;
};

} // namespace online
