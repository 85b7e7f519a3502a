// Many seeded whole matches of the shipped board and rules, spread over
// threads: match i of a soak plays seed + i, and every match is independent
// (a match's events and class-wide state are per thread). A failure reads
// "seed S seats CCH rules {...} turn T: what broke", which is all it takes to
// play that match again alone; the soak does so on a fresh thread and says
// whether the replay breaks the same way.
//
// By default each match is played whole by a HeadlessMatch with every
// invariant checked after every event; a soak may play its matches its own
// way (save and restore them, for instance) through Run's argument.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/testing/HeadlessMatch.h"

struct SoakOptions {
    std::int32_t matches = 100;
    std::uint32_t seed = 1;
    std::vector<Seat> seats;
    // Rule values that replace the shipped ones.
    nlohmann::ordered_json rules = nlohmann::ordered_json::object();
    // Turns after which a match is stopped without a winner.
    std::int32_t turnCap = 150;
    unsigned threads = 4;
};

// What one match of a soak is played from.
struct SoakMatch {
    std::shared_ptr<const nlohmann::ordered_json> board;
    const nlohmann::ordered_json& rules; // the shipped rules with the soak's changes
    HeadlessMatchOptions options;        // the seats, the match's seed and the turn cap
};

struct SoakReport {
    std::int32_t matches = 0;
    std::int32_t ended = 0; // matches that reached their end within the turn cap
    std::int64_t turns = 0;
    std::int64_t eventsChecked = 0;
    std::vector<std::string> failures;
};

// A set of rule values the soaks play besides the shipped rules.
struct SoakRuleVariant {
    const char* name;
    const char* changes; // a rules document of the values that change
};

class Soak {
public:
    using PlayOne = std::function<HeadlessMatchResult(const SoakMatch&)>;

    explicit Soak(SoakOptions options);

    // Plays every match of the soak with `play`.
    SoakReport Run(const PlayOne& play = PlayWhole) const;

    // A HeadlessMatch played to its end, the turn cap or its first failure.
    static HeadlessMatchResult PlayWhole(const SoakMatch& match);

    // The rule variants of the soaks, and the one of this name (which must exist).
    static std::span<const SoakRuleVariant> RuleVariants();
    static nlohmann::ordered_json RuleVariant(const std::string& name);

    // The seats as letters: C for a computer player, H for a scripted human.
    static std::string Describe(const std::vector<Seat>& seats);

private:
    // Plays the matches worker, worker + threads, ... into `report`.
    void RunWorker(const PlayOne& play, unsigned worker, unsigned threads, SoakReport& report) const;
    // The failure line of a match, with the outcome of its replay alone.
    std::string DescribeFailure(const PlayOne& play, const SoakMatch& match, const HeadlessMatchResult& result) const;
    SoakMatch MatchOf(std::int32_t index) const;

    SoakOptions options;
    std::shared_ptr<const nlohmann::ordered_json> board;
    nlohmann::ordered_json rules;
};
