/*
 * Answers a match's requests without a screen: dice limits, roulette draws, card display and paced
 * steps. The protocol object calls in here and gets its answers back through its own methods,
 * often within the same call. Work to be done later goes through one queue, which RunFrame drains
 * against the attached game. Steps paced as Shown can be diverted to a second list while a hold is
 * on, and rejoin the queue on release. Detaching empties both.
 */
#include "console/ConsoleMatchHost.h"

#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/RouletteResult.h"
#include "engine/log/Log.h"

#include <limits>
#include <utility>

namespace console {

namespace {
// The sectors of the roulette, RouletteResult's values 0 to 6.
constexpr std::int32_t kLastSector = 6;
} // namespace

ConsoleMatchHost::ConsoleMatchHost(RandomSource& chance, Roller roll)
    : chance_(chance), roll_(std::move(roll)), protocol_(*this) {}

ConsoleMatchHost::~ConsoleMatchHost() { Detach(); }

int ConsoleMatchHost::MinDice() const { return GameManager::MIN_DICE; }
int ConsoleMatchHost::MaxDice() const { return GameManager::MAX_DICE; }

// Only Shown steps are held back; a step of another pace goes straight to the queue and may
// therefore run before Shown steps scheduled earlier.
void ConsoleMatchHost::Schedule(Pace pace, HostStep step) {
    if (pace == Pace::Shown && holdingShown_)
        heldShown_.push_back(std::move(step));
    else
        queue_.Add(pace, std::move(step));
}

void ConsoleMatchHost::HoldShown(bool hold) {
    holdingShown_ = hold;
    if (hold) return;
    for (HostStep& step : heldShown_) queue_.Add(Pace::Shown, std::move(step));
    heldShown_.clear();
}

// An inverted range yields `low` without using up a random number. Range leaves its upper bound
// out, hence the + 1: a sector from 0 to 6 is asked for as Range(0, 7). At the largest int32 that
// + 1 would overflow, so the bound is passed as it is.
std::int32_t ConsoleMatchHost::Draw(std::int32_t low, std::int32_t high) {
    if (high < low) return low;
    if (high == std::numeric_limits<std::int32_t>::max()) return chance_.Range(low, high);
    return chance_.Range(low, high + 1);
}

std::int32_t ConsoleMatchHost::RouletteStake(Player&, std::int32_t lowest, std::int32_t highest) {
    return Draw(lowest, highest);
}

// The wheel has no spinning time here: the protocol hears of the stop before this call returns.
void ConsoleMatchHost::SpinRoulette(Player&) {
    protocol_.RouletteStopped(static_cast<RouletteResult>(Draw(0, kLastSector)));
}

void ConsoleMatchHost::ShowCard(Player& drawer, Card& card) {
    protocol_.CarryOutCard(drawer, card, HostProtocol::CardAnswer::Accept);
}

// The message is logged first because it may be moved from afterwards. Later faults are logged
// too, but the first one stays as the failure, even across Detach.
void ConsoleMatchHost::Fault(std::string message) {
    engine::Log::Warning("rules console: " + message);
    if (failure_.empty()) failure_ = std::move(message);
}

// Also run by the destructor. The hold is lifted as well, so that a match attached next does not
// start with its Shown steps held back.
void ConsoleMatchHost::Detach() {
    protocol_.Detach();
    queue_.Clear();
    heldShown_.clear();
    holdingShown_ = false;
}

// The attachment test comes first, so the game is asked for only while there is one.
bool ConsoleMatchHost::RunFrame() { return protocol_.Attached() && queue_.RunFrame(protocol_.GetGame()); }

// Compares cash before and after, so only the net change counts: 500 falling to 300 reports -200,
// while money that leaves and returns within `operation` reports nothing. A player listed twice
// would be reported twice.
void ConsoleMatchHost::MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation) {
    std::vector<std::int32_t> before;
    for (const Player* player : players) before.push_back(player->GetCash());
    operation();
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]->GetCash() != before[i]) CashMovedUnannounced(*players[i], players[i]->GetCash() - before[i]);
}

} // namespace console
