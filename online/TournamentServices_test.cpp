/*
 * Runs the tournaments client against a scripted test server and checks both sides of a call: the
 * request the server recorded and the event the client raised. The fixture starts a manager with
 * the tournaments switch on and turns the client's events into lines of events_. A test scripts a
 * route, makes the call, runs the harness until the line is there and compares it. The last test
 * needs no manager, as it only puts records through their JSON readers and writers.
 */
#include "online/TournamentServices.h"

#include "base/ConnectionBag.h"
#include "online/testing/KestroManagerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The keys stand in the order the writer gives them, so one text serves as a server's answer and
// as input of the writer test. "auto" is a JSON truth value here.
const char* const kTournament = R"({"id":"t-1","description":"Copa","game":"game-7","type":"Monthly","auto":true,)"
                                R"("fromDate":"2026-01-01","toDate":"2026-02-01","createdAt":"c","updatedAt":"u"})";

// Puts a space before each id, so an empty list adds nothing to the event's name: "active" for
// none, "previous t-1 t-1" for two.
std::string Names(const std::vector<Tournament>& tournaments) {
    std::string names;
    for (const Tournament& tournament : tournaments) names += " " + tournament.id;
    return names;
}

// Gives each row as position:points:user id, so the row used below reads " 1:300:u-9".
std::string Rows(const std::vector<PlayerInRanking>& rows) {
    std::string text;
    for (const PlayerInRanking& row : rows)
        text += " " + row.position + ":" + row.accumulatedPoints + ":" + row.user.id;
    return text;
}

class TournamentServicesTest : public KestroManagerFixture {
protected:
    // The manager must run before the client can be asked for. A fatal failure in SetUp keeps the
    // test body from running, so no test meets a null tournaments_.
    void SetUp() override {
        StartManager({.settings = AllServices(), .gameId = "game-7", .includeTournamentServices = true});
        tournaments_ = KestroManager::tournamentServices();
        ASSERT_NE(tournaments_, nullptr);
        TournamentServices& t = *tournaments_;
        bag_.Listen(t.onSavePointsSuccessfull, [this] { events_.push_back("saved"); });
        bag_.Listen(t.onRetrieveUserTournamenRankingSuccessfull, [this](const std::vector<PlayerInRanking>& rows) {
            events_.push_back("user ranking" + Rows(rows));
        });
        bag_.Listen(t.onGetTournamentSuccessfull, [this](const Tournament& tournament) {
            events_.push_back("tournament " + tournament.id + (tournament.isAuto ? " auto" : ""));
        });
        bag_.Listen(t.onGetActiveTournamentsSuccessfull,
                    [this](const std::vector<Tournament>& list) { events_.push_back("active" + Names(list)); });
        bag_.Listen(t.onGetPreviousTournamentsSuccessfull,
                    [this](const std::vector<Tournament>& list) { events_.push_back("previous" + Names(list)); });
        bag_.Listen(t.onGetTournamentRankingSuccessfull,
                    [this](const std::vector<PlayerInRanking>& rows) { events_.push_back("ranking" + Rows(rows)); });
        // The six failure events share one signature, so one handler serves them. Its line holds
        // the status but not which event was raised.
        for (auto* event :
             {&t.onSavePointsFail, &t.onRetrieveUserTournamentRankingFail, &t.onGetTournamentFail,
              &t.onGetActiveTournamentsFail, &t.onGetPreviousTournamentFail, &t.onGetTournamentRankingFail})
            bag_.Listen(*event, [this](const std::string& status) { events_.push_back("fail " + status); });
    }
    bool RunUntilEvents(std::size_t count) {
        return harness_.RunUntil([&] { return events_.size() >= count; });
    }

    TournamentServices* tournaments_ = nullptr;
    std::vector<std::string> events_;
    // Declared last, so destroyed first: the connections go before events_, which their handlers
    // append to.
    base::ConnectionBag bag_;
};

TEST_F(TournamentServicesTest, EveryCallSendsItsRequestAndRaisesItsSuccessWithTheRecords) {
    const std::string row = R"({"position":1,"accumulatedPoints":"300","user":"u-9"})";
    struct Case {
        const char* name;
        std::function<void(TournamentServices&)> call;
        std::string route;
        std::string target;
        std::optional<std::string> body;
        std::string answer;
        std::string event;
    };
    // Reserved characters in a query must arrive encoded: "t/1" as "t%2F1" and "u&1" as "u%261",
    // since a bare "&" would start another parameter. In a JSON body "u 1" stays as it is.
    const std::vector<Case> cases = {
        {"SavePoints", [](TournamentServices& t) { t.SavePoints("u 1", 30); }, "POST /userpoint/create/",
         "/userpoint/create/", R"({"user":"u 1","game":"game-7","points":30})", "{}", "saved"},
        {"RetrievePlayerRankingInTournament",
         [](TournamentServices& t) { t.RetrievePlayerRankingInTournament("t/1", "u&1", 5); }, "GET /user/ranking",
         "/user/ranking?tournamentId=t%2F1&userId=u%261&limit=5", std::nullopt, "[" + row + "]",
         "user ranking 1:300:u-9"},
        {"GetTournament", [](TournamentServices& t) { t.GetTournament("t-1"); }, "GET /tournament/t-1",
         "/tournament/t-1", std::nullopt, kTournament, "tournament t-1 auto"},
        {"GetActiveTournaments", [](TournamentServices& t) { t.GetActiveTournaments(); }, "GET /tournament/getcurrent",
         "/tournament/getcurrent?gameId=game-7", std::nullopt, "[]", "active"},
        {"GetPreviousTournaments", [](TournamentServices& t) { t.GetPreviousTournaments(5, TournamentType::Historic); },
         "GET /tournament/getprevious", "/tournament/getprevious?gameId=game-7&type=Historic&limit=5", std::nullopt,
         std::string("[") + kTournament + "," + kTournament + "]", "previous t-1 t-1"},
        {"GetTournamentRanking", [](TournamentServices& t) { t.GetTournamentRanking("t-1", 2, 10); },
         "GET /tournament/ranking", "/tournament/ranking?tournamentId=t-1&page=2&limit=10", std::nullopt,
         "[" + row + "," + row + "]", "ranking 1:300:u-9 1:300:u-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted route is the method and path alone; the query shows only in the recorded
        // target.
        server_.Script(c.route, {{200, c.answer}});
        events_.clear();
        c.call(*tournaments_);
        ASSERT_TRUE(RunUntilEvents(1));
        EXPECT_THAT(events_, ElementsAre(c.event));
        const RecordedRequest sent = server_.Requests().back();
        EXPECT_EQ(sent.method, c.body ? "POST" : "GET");
        EXPECT_EQ(sent.target, c.target);
        EXPECT_EQ(sent.body, c.body.value_or(""));
        // No login or renewal stores a session token in this test, so the client credential is
        // sent.
        EXPECT_EQ(sent.Header("Authorization"), "Basic " + credential_);
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(TournamentServicesTest, ARecordLackingAKeyOrATruthValueFailsTheCallWithItsOwnLogText) {
    // The first answer lacks every key but "id". The second has all the keys of kTournament, but
    // its "auto" is neither true nor false. Both come with status 200, so the failure stems from
    // reading the record.
    const char* answers[] = {R"({"id":"t-1"})", R"({"id":"t-1","description":"d","game":"g","type":"x","auto":"maybe",)"
                                                R"("fromDate":"a","toDate":"b","createdAt":"c","updatedAt":"d"})"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        server_.Script("GET /tournament/t-1", {{200, answer}});
        events_.clear();
        // Without this the second round would find the first answer's error line as well.
        harness_.Log().Clear();
        tournaments_->GetTournament("t-1");
        ASSERT_TRUE(RunUntilEvents(1));
        EXPECT_THAT(events_, ElementsAre("fail HTTP/1.1 200 OK (malformed answer)"));
        EXPECT_THAT(ErrorLines(), ElementsAre("Tournament Services - Get tournament fail. Error: HTTP/1.1 200 OK "
                                              "(malformed answer)"));
    }
}

TEST_F(TournamentServicesTest, AnExpiredSessionRepeatsTheSameRequestOnce) {
    // The answers are served in order: 440 brings a new token, and the repeat then gets 200 with
    // an empty list.
    server_.Script("GET /tournament/getprevious", {{440, R"({"token":"tok-2"})"}, {200, "[]"}});
    tournaments_->GetPreviousTournaments(3, TournamentType::Monthly);
    ASSERT_TRUE(RunUntilEvents(1));
    // One line only: the 440 that was renewed raises no failure.
    EXPECT_THAT(events_, ElementsAre("previous"));
    const std::vector<RecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, requests[1].target);
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer tok-2");
}

TEST_F(TournamentServicesTest, EmptyIdentifiersAreRefusedBeforeSending) {
    tournaments_->GetTournament("");
    // One empty identifier of the two is enough to refuse the call.
    tournaments_->RetrievePlayerRankingInTournament("t-1", "", 1);
    tournaments_->GetTournamentRanking("", 1, 1);
    tournaments_->SavePoints("", 1);
    harness_.Host().RunFrame();
    EXPECT_EQ(events_, std::vector<std::string>(4, "fail 000 Empty Identifier"));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST(TournamentRecordsTest, TheWritersGiveTheirKeysInOrder) {
    const Tournament tournament = Tournament::CreateTournamentFromJson(Json::parse(kTournament));
    // The truth value true is written as the text "True", so the output is not the input text
    // again.
    EXPECT_EQ(PrintJson(tournament.ConvertTournamentToJson()),
              R"({"id":"t-1","description":"Copa","game":"game-7","type":"Monthly","auto":"True",)"
              R"("fromDate":"2026-01-01","toDate":"2026-02-01","createdAt":"c","updatedAt":"u"})");
    // Position and points may come as numbers and are kept as text: 2 becomes "2". The bare id
    // under "user" becomes a User with its other fields empty.
    const PlayerInRanking row = PlayerInRanking::CreatePlayerInRankingFromJson(
        Json::parse(R"({"position":2,"accumulatedPoints":9,"user":"u-1"})"));
    EXPECT_EQ(row.user, (User{.id = "u-1"}));
    EXPECT_THAT(PrintJson(row.ConvertPlayerInRankingToJson()),
                StartsWith(R"({"position":"2","accumulatedPoints":"9","user":{"language":"","id":"u-1",)"));
}

} // namespace
} // namespace online
