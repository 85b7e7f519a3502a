// A seeded whole match written down as text: one line per event raised (its
// name, the phase, the seat on turn, both pots, and each seat's cash, tile and
// jailed turns) and one per engine log line. Two builds that play the same
// seeds alike write the same transcripts byte for byte.
#pragma once

#include <cstdint>
#include <string>

#include "core/testing/Soak.h"

class MatchTranscript {
public:
    // Plays `match` whole with a HeadlessMatch, writing down every event.
    explicit MatchTranscript(const SoakMatch& match);

    const std::string& Text() const { return text; }
    const HeadlessMatchResult& Result() const { return result; }

    // FNV-1a over the text: a short fingerprint to compare against.
    static std::uint64_t Digest(const std::string& text);

private:
    std::string text;
    HeadlessMatchResult result;
};
