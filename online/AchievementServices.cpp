/*
 * Describes each request as data for StartCall: the address, an optional body, a reader for the
 * answer and a handler for failure. A reader works in two steps: it first turns the JSON into
 * records, then returns a function that holds them and raises the success event. Success and
 * failure have their own pair of events for each kind of call, so listeners can tell which
 * operation ended.
 */
#include "online/AchievementServices.h"

#include "online/KestroManager.h"
#include "online/RecordList.h"

namespace online {
namespace {

// Adapts an event to the failure handler of a call, passing on the status text alone. The event is
// captured by reference and must outlive the returned function; the callers here pass members of
// the client.
std::function<void(const CallFailure&)> RaiseStatus(base::Event<const std::string&>& event) {
    return [&event](const CallFailure& failure) { event.Raise(failure.status); };
}

} // namespace

// The address is copied at construction, so a later change of the manager's settings does not
// reach this client.
AchievementServices::AchievementServices(KestroManager& manager)
    : ServiceClient(manager), BASE_URL(manager.Settings().achievementsUrl) {}

AchievementServices::CallId AchievementServices::CreateAchievement(const UserAchievement& userAchievement) {
    return StartCall({.name = "Achievement Service - Create achievement",
                      .errorMessage = "Achievement Service - Create achievement fail. Error: ",
                      .baseUrl = BASE_URL,
                      .path = "userachievement/create/",
                      .body = PrintJson(userAchievement.ConvertUserAchievementToJson()),
                      .read = [this](const Json& answer) -> std::function<void()> {
                          // The record is captured by value, so raising the event no longer needs
                          // the JSON answer. The false stands for the flat form, in which user and
                          // achievement are plain ids; FindAchievements passes true for the form
                          // that nests them as objects.
                          return [this, created = UserAchievement::CreateUserAchievementFromJson(answer, false)] {
                              onAchievementCreated.Raise(created);
                          };
                      },
                      .fail = RaiseStatus(onAchievementCreateFail)});
}

AchievementServices::CallId AchievementServices::GetAchievements() {
    // No body is given, and the request goes out as a GET; the two calls that carry a body are
    // sent as POST.
    return StartCall({.name = "Achievement Service - Get achievements",
                      .errorMessage = "Achievement Service - Get achievemets fail. Error: ",
                      .baseUrl = BASE_URL,
                      .path = "achievement/find?game=vusk&limit=0",
                      .read = [this](const Json& answer) -> std::function<void()> {
                          return
                              [this, achievements = ReadRecordList(answer, &Achievement::CreateAchievementFromJson)] {
                                  onGetAchievements.Raise(achievements);
                              };
                      },
                      .fail = RaiseStatus(onGetAchievementsFail)});
}

AchievementServices::CallId AchievementServices::FindAchievements(std::string_view userId,
                                                                  const std::vector<std::string>& achievements) {
    Json body = Json::object();
    body["user"] = userId;
    body["achievement"] = achievements;
    return StartCall({.name = "Achievement Service - Find achievement",
                      .errorMessage = "Achievement Service - Find achievement fail. Error: ",
                      .baseUrl = BASE_URL,
                      .path = "userachievement/find",
                      .body = PrintJson(body),
                      .read = [this](const Json& answer) -> std::function<void()> {
                          // ReadRecordList hands its reader just the element, so this lambda
                          // supplies the second argument.
                          return [this, found = ReadRecordList(answer, [](const Json& element) {
                                            return UserAchievement::CreateUserAchievementFromJson(element, true);
                                        })] { onAchievementsFound.Raise(found); };
                      },
                      .fail = RaiseStatus(onAchievementFindFail)});
}

} // namespace online
