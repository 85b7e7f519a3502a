#pragma once
// The client of the tournaments service: points, tournaments and rankings.
// Nothing in the game asks for it; KestroManager::tournamentServices() gives
// one when its switch is on. Every call runs as ServiceClient says; every
// identifier is percent-encoded and an empty one refuses the call.

#include "base/Event.h"
#include "online/PlayerInRanking.h"
#include "online/ServiceClient.h"
#include "online/Tournament.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

enum class TournamentServicesCalls {
    SavePointsCall = 0,
    RetrievePlayerRankingInTournamentCall = 1,
    GetTournamentCall = 2,
    GetActiveTournamentsCall = 3,
    GetPreviousTournamentsCall = 4,
    GetTournamentRankingCall = 5
};
enum class TournamentType { Monthly = 0, Historic = 1 };

class TournamentServices : public ServiceClient {
public:
    explicit TournamentServices(KestroManager& manager);

    // POST "userpoint/create/" {"user", "game" (the manager's game id), "points"}.
    CallId SavePoints(std::string_view userId, int points);
    // GET "user/ranking?tournamentId=..&userId=..&limit=" + offset.
    CallId RetrievePlayerRankingInTournament(std::string_view tournamentId, std::string_view userId, int offset);
    // GET "tournament/" + the id.
    CallId GetTournament(std::string_view tournamentId);
    // GET "tournament/getcurrent?gameId=..".
    CallId GetActiveTournaments();
    // GET "tournament/getprevious?gameId=..&type=Monthly|Historic&limit=" + amount.
    CallId GetPreviousTournaments(int amount, TournamentType type);
    // GET "tournament/ranking?tournamentId=..&page=..&limit=..".
    CallId GetTournamentRanking(std::string_view tournamentId, int page, int limit);

    std::optional<std::string> BASE_URL;

    base::Event<> onSavePointsSuccessfull;
    base::Event<const std::string&> onSavePointsFail;
    base::Event<const std::vector<PlayerInRanking>&> onRetrieveUserTournamenRankingSuccessfull;
    base::Event<const std::string&> onRetrieveUserTournamentRankingFail;
    base::Event<const Tournament&> onGetTournamentSuccessfull;
    base::Event<const std::string&> onGetTournamentFail;
    base::Event<const std::vector<Tournament>&> onGetActiveTournamentsSuccessfull;
    base::Event<const std::string&> onGetActiveTournamentsFail;
    base::Event<const std::vector<Tournament>&> onGetPreviousTournamentsSuccessfull;
    base::Event<const std::string&> onGetPreviousTournamentFail;
    base::Event<const std::vector<PlayerInRanking>&> onGetTournamentRankingSuccessfull;
    base::Event<const std::string&> onGetTournamentRankingFail;

private:
    std::string GameId() const;
    CallId Get(const char* name, const char* errorMessage, std::string path, bool emptyIdentifier,
               std::function<std::function<void()>(const Json&)> read, base::Event<const std::string&>& failure);
};

} // namespace online
