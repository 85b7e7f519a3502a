/*
 * Plays a batch of seeded matches across threads and folds their outcomes into one report. The
 * constructor reads the board and rules and lays the caller's rule changes over them; Run starts
 * the workers, which build their matches by index, hand them to the play callback and fill a
 * report each. A match that fails is played a second time on a new thread, and its entry says
 * whether the failure repeated. Match i takes the base seed plus i, so its setup does not depend
 * on the thread count.
 */
#include "core/testing/Soak.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/DocumentReader.h"

namespace {

using Json = nlohmann::ordered_json;

Json Shipped(const std::string& name) {
    return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name);
}

constexpr std::array<SoakRuleVariant, 4> kRuleVariants{{
    {"AutomaticAuctionEveryLap", R"({"useAutoAuction": true, "autoAuctionTurns": 1})"},
    {"JailOnFirstDouble", R"({"maxTurnsOfDoubleDice": 0})"},
    {"FixedFreeParkingAndTaxOnCash", R"({"freeParkingEffect": 3, "freeParkingTaxAmount": -50000, "taxesMode": 2})"},
    {"NoBonuses", R"({"freeBuilding": false, "oneTimeHalfPay": false, "trickDice": false})"},
}};

} // namespace

Soak::Soak(SoakOptions soakOptions)
    : options(std::move(soakOptions)), board(std::make_shared<const Json>(Shipped("Board.json"))),
      rules(Shipped("GameConfig.json")) {
    // Works on top-level keys: a nested value is replaced whole, and a key the shipped rules lack
    // is added without complaint.
    for (const auto& [key, value] : options.rules.items()) rules[key] = value;
}

std::span<const SoakRuleVariant> Soak::RuleVariants() { return kRuleVariants; }

Json Soak::RuleVariant(const std::string& name) {
    for (const SoakRuleVariant& variant : kRuleVariants)
        if (name == variant.name) return Json::parse(variant.changes);
    throw std::invalid_argument("no rule variant " + name);
}

std::string Soak::Describe(const std::vector<Seat>& seats) {
    std::string text;
    for (Seat seat : seats) text += seat == Seat::Computer ? 'C' : 'H';
    return text;
}

HeadlessMatchResult Soak::PlayWhole(const SoakMatch& match) {
    return HeadlessMatch(match.board, match.rules, match.options).Play();
}

SoakMatch Soak::MatchOf(std::int32_t index) const {
    return SoakMatch{.board = board,
                     .rules = rules,
                     .options = {.seats = options.seats,
                                 .seed = options.seed + static_cast<std::uint32_t>(index),
                                 .turnCap = options.turnCap}};
}

// The callback runs on several threads at once, so it must guard what it shares. It has to return
// failures in its result: an exception leaving a worker thread ends the process.
SoakReport Soak::Run(const PlayOne& play) const {
    // Kept between 1 and the match count: 40 matches with 64 threads asked for give 40 workers,
    // and 0 of either still gives 1.
    const unsigned threads =
        std::max(1u, std::min<unsigned>(options.threads, static_cast<unsigned>(std::max(options.matches, 1))));
    // Sized before the workers start, so each one's reference to its own slot stays valid and
    // needs no lock.
    std::vector<SoakReport> reports(threads);
    std::vector<std::thread> workers;
    for (unsigned worker = 0; worker < threads; ++worker)
        workers.emplace_back([&, worker] { RunWorker(play, worker, threads, reports[worker]); });
    for (std::thread& worker : workers) worker.join();

    SoakReport total;
    for (SoakReport& report : reports) {
        total.matches += report.matches;
        total.ended += report.ended;
        total.turns += report.turns;
        total.eventsChecked += report.eventsChecked;
        // Failures come out grouped by worker, not in seed order.
        std::move(report.failures.begin(), report.failures.end(), std::back_inserter(total.failures));
    }
    return total;
}

void Soak::RunWorker(const PlayOne& play, unsigned worker, unsigned threads, SoakReport& report) const {
    // Workers stride through the indices: with 3 threads, worker 1 takes 1, 4, 7 and so on, so no
    // two workers share an index.
    for (auto index = static_cast<std::int32_t>(worker); index < options.matches;
         index += static_cast<std::int32_t>(threads)) {
        const SoakMatch match = MatchOf(index);
        const HeadlessMatchResult result = play(match);
        ++report.matches;
        if (result.ended) ++report.ended;
        report.turns += result.turns;
        report.eventsChecked += result.eventsChecked;
        // The replay adds nothing to the counts, but the callback does see a failing match twice.
        if (!result.failure.empty()) report.failures.push_back(DescribeFailure(play, match, result));
    }
}

std::string Soak::DescribeFailure(const PlayOne& play, const SoakMatch& match,
                                  const HeadlessMatchResult& result) const {
    // A fresh thread has none of the class-wide state the matches before left.
    HeadlessMatchResult replay;
    std::thread([&] { replay = play(match); }).join();
    // Turns are compared as well as the text, so the same message reached on another turn counts
    // as a different outcome.
    const std::string replayed = replay.failure == result.failure && replay.turns == result.turns
                                     ? "the same when replayed alone"
                                     : "replayed alone: turn " + std::to_string(replay.turns) + ": " +
                                           (replay.failure.empty() ? "no failure" : replay.failure);
    return "seed " + std::to_string(match.options.seed) + " seats " + Describe(match.options.seats) + " rules " +
           options.rules.dump() + " turn " + std::to_string(result.turns) + ": " + result.failure + " (" + replayed +
           ")";
}
