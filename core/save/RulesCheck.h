// Reads every rule of a rules document once, so that a document that lacks a
// key or holds a value of the wrong kind is refused where it is loaded (with
// the DocumentError naming the key) instead of in the middle of a match.
#pragma once

class GameConfig;

class RulesCheck {
public:
    // Throws DocumentError for the first rule that cannot be read.
    static void Verify(const GameConfig& rules);
};
