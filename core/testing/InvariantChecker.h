// Watches a match through every one of its events and checks, after each,
// what must always hold: each property has at most one owner and sits in
// exactly that owner's holdings; building counts stay within their bounds,
// even within a group and only on a group one player owns whole; a player
// who has lost owns nothing (but the tiles waiting for their auction, those
// of the bankrupt while his bankruptcy is announced, and those of the last
// bankrupt once the match is over); the
// actual player is the seat at the actual index; and no player's cash has
// changed without an event (or the host) reporting the change. The cash is
// compared at every event but the negative-cash notice, which is raised in
// the middle of a payment, before the payment's own event.
//
// Subscribe it before the host, so that it sees the match as the event
// found it. The first breach is kept, named after the event, and stops the
// host's play.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/ConnectionBag.h"

class Game;
class HeadlessHost;
class Player;

class InvariantChecker {
 public:
  InvariantChecker(Game& game, HeadlessHost& host);

  // Checks once, as after an event named `event`; the cash only when asked.
  void Check(const char* event, bool compareCash);

  bool Failed() const { return !failure.empty(); }
  const std::string& Failure() const { return failure; }
  std::int64_t EventsChecked() const { return eventsChecked; }

 private:
  void Subscribe(HeadlessHost& host);
  void Expect(const Player& player, std::int64_t delta);
  void Fail(const char* event, const std::string& what);
  void CheckActualPlayer(const char* event);
  void CheckOwnership(const char* event);
  void CheckBuildings(const char* event);
  void CheckCash(const char* event);
  // What an event tells before its check: reported cash changes, the
  // announced bankrupt, the end of the match.
  void NoteReportedChanges();

  Game& game;
  HeadlessHost& host;
  std::unordered_map<const Player*, std::int64_t> expectedCash;
  base::ConnectionBag connections;
  std::string failure;
  std::int64_t eventsChecked = 0;
  const Player* announcedBankrupt = nullptr;
  bool matchOver = false;
};
