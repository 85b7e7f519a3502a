/*
 * Builds the tournament requests and turns their outcomes into events. The reading calls compose a
 * path and go through Get, which fills in a BackendCall for StartCall; SavePoints fills in its own
 * because it carries a body. A reader converts the answer to records and returns a step that
 * raises the success event, while a failure raises the matching event with the status text. Empty
 * identifiers are detected here, but StartCall makes the refusal.
 */
#include "online/TournamentServices.h"

#include "online/KestroManager.h"
#include "online/PercentEncoding.h"
#include "online/RecordList.h"

#include <utility>

namespace online {
namespace {

std::vector<PlayerInRanking> ReadRanking(const Json& answer) {
    return ReadRecordList(answer, &PlayerInRanking::CreatePlayerInRankingFromJson);
}

std::vector<Tournament> ReadTournaments(const Json& answer) {
    return ReadRecordList(answer, &Tournament::CreateTournamentFromJson);
}

} // namespace

TournamentServices::TournamentServices(KestroManager& manager)
    : ServiceClient(manager), BASE_URL(manager.Settings().tournamentsUrl) {}

// Empty once the manager is gone; callers that need the game id then set emptyIdentifier, so no
// request is sent.
std::string TournamentServices::GameId() const {
    const KestroManager* manager = Manager();
    return manager ? manager->gameId : std::string();
}

TournamentServices::CallId TournamentServices::Get(const char* name, const char* errorMessage, std::string path,
                                                   bool emptyIdentifier,
                                                   std::function<std::function<void()>(const Json&)> read,
                                                   base::Event<const std::string&>& failure) {
    // The failure event is captured by reference and must outlive the call, so a local event would
    // dangle. It gets the status alone; the failed answer's JSON is not passed on.
    return StartCall({.name = name,
                      .errorMessage = errorMessage,
                      .baseUrl = BASE_URL,
                      .path = std::move(path),
                      .emptyIdentifier = emptyIdentifier,
                      .read = std::move(read),
                      .fail = [&failure](const CallFailure& failed) { failure.Raise(failed.status); }});
}

TournamentServices::CallId TournamentServices::SavePoints(std::string_view userId, int points) {
    // The ids travel in the body rather than in the path, so they are not percent-encoded.
    Json body = Json::object();
    body["user"] = userId;
    body["game"] = GameId();
    body["points"] = points;
    // The reader ignores the content, yet a 2xx body that is not JSON still ends in
    // onSavePointsFail, because OnAnswer parses it before calling the reader.
    return StartCall(
        {.name = "Tournament Service - Save points",
         .errorMessage = "Tournaments Servics - Save points fail. Error: ",
         .baseUrl = BASE_URL,
         .path = "userpoint/create/",
         .body = PrintJson(body),
         .emptyIdentifier = userId.empty() || GameId().empty(),
         .read = [this](const Json&) -> std::function<void()> { return [this] { onSavePointsSuccessfull.Raise(); }; },
         .fail = [this](const CallFailure& failed) { onSavePointsFail.Raise(failed.status); }});
}

TournamentServices::CallId TournamentServices::RetrievePlayerRankingInTournament(std::string_view tournamentId,
                                                                                 std::string_view userId, int offset) {
    return Get(
        "Tournament Service - Retrive player ranking in tournament",
        "Tournament Service - Retrive player ranking in tournament fail. Error: ",
        "user/ranking?tournamentId=" + PercentEncode(tournamentId) + "&userId=" + PercentEncode(userId) +
            "&limit=" + std::to_string(offset),
        tournamentId.empty() || userId.empty(),
        [this](const Json& answer) -> std::function<void()> {
            // The capture calls ReadRanking while the reader runs, inside the try block of
            // OnAnswer; moved into the lambda's body, a refused row would throw out of the success
            // step instead of failing the call.
            return [this, rows = ReadRanking(answer)] { onRetrieveUserTournamenRankingSuccessfull.Raise(rows); };
        },
        onRetrieveUserTournamentRankingFail);
}

TournamentServices::CallId TournamentServices::GetTournament(std::string_view tournamentId) {
    // An empty id would leave the path at "tournament/", so the call is refused; an id "a/b" gives
    // "tournament/a%2Fb" and stays one segment.
    return Get(
        "Tournament Services - Get tournament",
        "Tournament Services - Get tournament fail. Error: ", "tournament/" + PercentEncode(tournamentId),
        tournamentId.empty(),
        [this](const Json& answer) -> std::function<void()> {
            return [this, tournament = Tournament::CreateTournamentFromJson(answer)] {
                onGetTournamentSuccessfull.Raise(tournament);
            };
        },
        onGetTournamentFail);
}

TournamentServices::CallId TournamentServices::GetActiveTournaments() {
    // Read once, so the path and the emptiness check use the same value.
    const std::string gameId = GameId();
    return Get(
        "Tournament service - Get active tournaments", "Tournament service - Get active tournaments fail. Error: ",
        "tournament/getcurrent?gameId=" + PercentEncode(gameId), gameId.empty(),
        [this](const Json& answer) -> std::function<void()> {
            return
                [this, tournaments = ReadTournaments(answer)] { onGetActiveTournamentsSuccessfull.Raise(tournaments); };
        },
        onGetActiveTournamentsFail);
}

TournamentServices::CallId TournamentServices::GetPreviousTournaments(int amount, TournamentType type) {
    const std::string gameId = GameId();
    // A type other than Historic is sent as "Monthly", so a new enumerator needs its own branch
    // here.
    const char* typeName = type == TournamentType::Historic ? "Historic" : "Monthly";
    // For game id "g 1", amount 3 and Historic the path is
    // "tournament/getprevious?gameId=g%201&type=Historic&limit=3"; typeName is one of two plain
    // words and needs no encoding.
    return Get(
        "Tournament Service - Get previous tournaments", "Tournament Service - Get previous tournaments fail. Error: ",
        "tournament/getprevious?gameId=" + PercentEncode(gameId) + "&type=" + typeName +
            "&limit=" + std::to_string(amount),
        gameId.empty(),
        [this](const Json& answer) -> std::function<void()> {
            return [this, tournaments = ReadTournaments(answer)] {
                onGetPreviousTournamentsSuccessfull.Raise(tournaments);
            };
        },
        onGetPreviousTournamentFail);
}

TournamentServices::CallId TournamentServices::GetTournamentRanking(std::string_view tournamentId, int page,
                                                                    int limit) {
    // For id "a&b", page 2 and limit 10 the query is "tournamentId=a%26b&page=2&limit=10";
    // unencoded, the id's "&" would start a new parameter.
    return Get(
        "Tournament Service - Get tournament ranking", "Tournament Service - Get tournament ranking fail. Error: ",
        "tournament/ranking?tournamentId=" + PercentEncode(tournamentId) + "&page=" + std::to_string(page) +
            "&limit=" + std::to_string(limit),
        tournamentId.empty(),
        [this](const Json& answer) -> std::function<void()> {
            return [this, rows = ReadRanking(answer)] { onGetTournamentRankingSuccessfull.Raise(rows); };
        },
        onGetTournamentRankingFail);
}

} // namespace online
