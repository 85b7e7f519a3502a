/*
 * Checks the two JSON forms of a User and the preference record that keeps one. The request form
 * carries the password and a role, the stored form leaves the password out, and parsing insists on
 * an id and an email. StoredUserRecord is then driven through saving, loading, deleting and
 * damaged text, against an in-memory store made afresh in each test.
 */
#include "online/User.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "online/AnswerError.h"
#include "online/StoredUserRecord.h"

#include <gtest/gtest.h>

namespace online {
namespace {

// Every field holds text, so one lost on a round trip breaks the comparison. The names bring
// quotes, a backslash and two-byte letters to the escaping. The first name is split into two
// literals because a hex escape swallows every hex digit after it: unsplit, the final a would join
// \xAD as \xADa.
User FullUser() {
    return User{.id = "u-1",
                .email = "ana@example.test",
                .firstName = "Ana \"la\" Mar\xC3\xAD"
                             "a",
                .lastName = "P\xC3\xA9rez \\ Gil",
                .type = "basic",
                .nickName = "ana",
                .gender = "f",
                .password = "s3cret-pass",
                .profilePicturePath = "https://pictures.example.test/u-1.png",
                .thumbnailPicturePath = "https://pictures.example.test/u-1-small.png",
                .ipAddress = "0.0.0.0",
                .language = "Spanish"};
}

TEST(UserTest, TheRequestFormHasEveryFieldInOrderWithPasswordAndRole) {
    User user;
    user.email = "e@x.test";
    user.password = "pw";
    EXPECT_EQ(PrintJson(user.ConvertUserToJson()),
              R"({"language":"","id":"","email":"e@x.test","firstName":"","lastName":"","type":"","nickName":"",)"
              R"("gender":"","password":"pw","profilePicturePath":"","thumbnailPicturePath":"","ipAddress":"",)"
              R"("role":"Player"})");
    EXPECT_FALSE(user.ConvertUserToStoredJson().contains("password"));
}

TEST(UserTest, ARecordWithOnlyIdAndEmailHasEveryOtherFieldEmpty) {
    // The numeric id 7 becomes the text "7", while the password in the record is not taken over.
    const User user = User::CreateUserFromJson(Json::parse(R"({"id": 7, "email": "e@x.test", "password": "p"})"));
    EXPECT_EQ(user, (User{.id = "7", .email = "e@x.test"}));
}

TEST(UserTest, ARecordWithoutIdOrEmailOrWithAFieldOfTheWrongKindIsMalformed) {
    for (const char* text : {R"({"email": "e"})", R"({"id": "1"})", R"({"id": null, "email": "e"})",
                             R"({"id": "1", "email": "e", "nickName": {"a": 1}})", R"(["id", "email"])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(User::CreateUserFromJson(Json::parse(text)), AnswerError);
    }
}

TEST(UserTest, TheStoredRecordComesBackWholeWithoutItsPasswordThroughManyCycles) {
    engine::MemoryPreferenceStore preferences;
    User expected = FullUser();
    StoredUserRecord::Save(preferences, expected);
    // Saving again what was just loaded lets an escaping error add up, such as a backslash doubled
    // on each pass.
    for (int cycle = 0; cycle < 3; ++cycle) {
        const std::optional<User> read = StoredUserRecord::Load(preferences);
        ASSERT_TRUE(read);
        StoredUserRecord::Save(preferences, *read);
    }
    expected.password.clear();
    EXPECT_EQ(StoredUserRecord::Load(preferences), expected);
    EXPECT_EQ(preferences.GetString(StoredUserRecord::USERDATAPREF_KEY).find("s3cret-pass"), std::string::npos);

    StoredUserRecord::Delete(preferences);
    EXPECT_FALSE(StoredUserRecord::Exists(preferences));
    EXPECT_FALSE(StoredUserRecord::Load(preferences));
}

TEST(UserTest, ADamagedStoredRecordIsReportedWithoutItsContentAndReadsAsNone) {
    engine::LogCapture log;
    engine::MemoryPreferenceStore preferences;
    // The closing brace is missing, so the text does not parse although both required fields are
    // there.
    preferences.SetString(StoredUserRecord::USERDATAPREF_KEY, R"({"id": "u-1", "email": "private@example.test")");
    EXPECT_FALSE(StoredUserRecord::Load(preferences));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "stored user record is damaged"), 1);
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.message.find("private@"), std::string::npos);
}

} // namespace
} // namespace online
