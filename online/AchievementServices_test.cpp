/*
 * Checks the achievements client from the request it sends to the event it raises, against a
 * scripted server. The fixture writes every event of the client as a short line into one list, so
 * comparing that list shows which event came, what it carried and that no other came with it. A
 * test scripts the answer, starts the call, runs until an event arrives and then looks at the
 * events, the recorded requests or the error lines.
 */
#include "online/AchievementServices.h"

#include "base/ConnectionBag.h"
#include "online/testing/KestroManagerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class AchievementServicesTest : public KestroManagerFixture {
protected:
    void SetUp() override {
        // The switch has to be on before the client is asked for, since achievementServices gives
        // null without it.
        StartManager({.settings = AllServices(), .IncludeAchievementServices = true});
        achievements_ = KestroManager::achievementServices();
        ASSERT_NE(achievements_, nullptr);
        AchievementServices& a = *achievements_;
        bag_.Listen(a.onAchievementCreated, [this](const UserAchievement& pair) {
            events_.push_back("created " + pair.userId + ":" + pair.achievementId);
        });
        bag_.Listen(a.onGetAchievements, [this](const std::vector<Achievement>& list) {
            std::string names = "achievements";
            for (const Achievement& achievement : list) names += " " + achievement.id + "/" + achievement.name;
            events_.push_back(names);
        });
        bag_.Listen(a.onAchievementsFound, [this](const std::vector<UserAchievement>& list) {
            std::string pairs = "found";
            for (const UserAchievement& pair : list) pairs += " " + pair.userId + ":" + pair.achievementId;
            events_.push_back(pairs);
        });
        bag_.Listen(a.onAchievementCreateFail, [this](const std::string& s) { events_.push_back("create fail " + s); });
        bag_.Listen(a.onGetAchievementsFail, [this](const std::string& s) { events_.push_back("get fail " + s); });
        bag_.Listen(a.onAchievementFindFail, [this](const std::string& s) { events_.push_back("find fail " + s); });
    }
    // Waits for at least this many events, so the exact comparison after it is what catches an
    // unexpected extra one.
    bool RunUntilEvents(std::size_t count) {
        return harness_.RunUntil([&] { return events_.size() >= count; });
    }

    AchievementServices* achievements_ = nullptr;
    std::vector<std::string> events_;
    // Declared last and so destroyed first, while the events_ that its listeners write to still
    // exists.
    base::ConnectionBag bag_;
};

TEST_F(AchievementServicesTest, EveryCallSendsItsRequestAndRaisesItsSuccessWithTheRecords) {
    struct Case {
        const char* name;
        std::function<void(AchievementServices&)> call;
        std::string route;
        std::string target;
        // Empty for a GET; the checks below derive both the expected method and the expected empty
        // body from it.
        std::optional<std::string> body;
        std::string answer;
        std::string event;
    };
    const std::vector<Case> cases = {
        {"CreateAchievement",
         [](AchievementServices& a) {
             a.CreateAchievement({"u-1", "a-1"});
         },
         "POST /userachievement/create/", "/userachievement/create/", R"({"user":"u-1","achievement":"a-1"})",
         R"({"user":"u-1","achievement":"a-1"})", "created u-1:a-1"},
        {"GetAchievements", [](AchievementServices& a) { a.GetAchievements(); }, "GET /achievement/find",
         "/achievement/find?game=vusk&limit=0", std::nullopt,
         R"([{"name":"Primera","description":"d","game":"g","imagePath":"p","id":"a-1"}])", "achievements a-1/Primera"},
        {"FindAchievements",
         [](AchievementServices& a) {
             // The ids are deliberately out of sequence, to show that their order is kept. The
             // second record of the answer has no achievement, which is accepted and read as an
             // empty id, hence the bare "u-1:" that ends the expected event.
             a.FindAchievements("u-1", {"a-2", "a-1"});
         },
         "POST /userachievement/find", "/userachievement/find", R"({"user":"u-1","achievement":["a-2","a-1"]})",
         R"([{"user":{"id":"u-1"},"achievement":{"id":"a-2"}},{"user":{"id":"u-1"}}])", "found u-1:a-2 u-1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Script(c.route, {{200, c.answer}});
        // Without this the line left by the previous case would satisfy the wait at once, before
        // the new answer arrived.
        events_.clear();
        c.call(*achievements_);
        ASSERT_TRUE(RunUntilEvents(1));
        EXPECT_THAT(events_, ElementsAre(c.event));
        // The server's record grows over the cases, so the last entry is the request of this one.
        const RecordedRequest sent = server_.Requests().back();
        EXPECT_EQ(sent.method, c.body ? "POST" : "GET");
        EXPECT_EQ(sent.target, c.target);
        EXPECT_EQ(sent.body, c.body.value_or(""));
        EXPECT_EQ(sent.Header("Authorization"), "Basic " + credential_);
    }
}

TEST_F(AchievementServicesTest, AFailedFindRaisesItsOwnFailureAfterOneRenewal) {
    // The 440 answer carries a new token and makes the client send the request again; the second
    // try gets the 500. One event and two requests show that the 440 is not reported by itself and
    // that the 500 is not tried again.
    server_.Script("POST /userachievement/find", {{440, R"({"token":"tok-3"})"}, {500, "{}"}});
    achievements_->FindAchievements("u-1", {"a-1"});
    ASSERT_TRUE(RunUntilEvents(1));
    EXPECT_THAT(events_, ElementsAre(StartsWith("find fail HTTP/1.1 500")));
    EXPECT_EQ(server_.Requests().size(), 2u);
    // The logged line is the call's errorMessage followed directly by the status.
    EXPECT_THAT(ErrorLines(),
                ElementsAre(StartsWith("Achievement Service - Find achievement fail. Error: HTTP/1.1 500")));
}

TEST_F(AchievementServicesTest, AnAnswerThatIsNotAnArrayFailsTheList) {
    // The answer is valid JSON with a 200 status, but an object where the list reader needs an
    // array. The call therefore ends in the failure event, whose text keeps the HTTP status and
    // adds the reason.
    server_.Script("GET /achievement/find", {{200, R"({"name":"x"})"}});
    achievements_->GetAchievements();
    ASSERT_TRUE(RunUntilEvents(1));
    EXPECT_THAT(events_, ElementsAre("get fail HTTP/1.1 200 OK (malformed answer)"));
}

TEST_F(AchievementServicesTest, TheClientsExistOnlyWithTheirSwitchOn) {
    KestroManager* manager = KestroManager::instance();
    manager->includeTournamentServices = false;
    EXPECT_EQ(KestroManager::tournamentServices(), nullptr);
    // SetUp already received this client, so a null here shows that the switch is consulted on
    // every access and not just at the start.
    manager->IncludeAchievementServices = false;
    EXPECT_EQ(KestroManager::achievementServices(), nullptr);
}

} // namespace
} // namespace online
