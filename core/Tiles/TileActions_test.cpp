/*
 * Checks the two-place list of a visit's actions: it keeps the order of insertion, owns what it is
 * given, throws when a third is pushed and carries the same action objects along when moved.
 */
#include "core/Tiles/TileActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Actions/TileActions/GoToJailAction.h"
#include "core/Actions/TileActions/RouletteAction.h"

namespace {

TEST(TileActions, KeepsItsActionsInOrderAndRefusesMoreThanItHolds) {
  TileActions actions;
  EXPECT_TRUE(actions.empty());
  // The raw pointers serve only to compare identities; the list owns both actions once they are
  // pushed.
  auto* jail = new GoToJailAction(false);
  auto* roulette = new RouletteAction();
  actions.push_back(std::unique_ptr<TileAction>(jail));
  actions.push_back(std::unique_ptr<TileAction>(roulette));
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions.front().get(), jail);
  EXPECT_EQ(actions[1].get(), roulette);
  std::size_t visited = 0;
  for (const auto& action : actions) EXPECT_EQ(action.get(), visited++ == 0 ? static_cast<TileAction*>(jail) : roulette);
  EXPECT_EQ(visited, 2u);

  EXPECT_THROW(actions.push_back(std::make_unique<RouletteAction>()), std::length_error);
  // A refused push leaves the two kept actions in place.
  EXPECT_EQ(actions.size(), 2u);
}

TEST(TileActions, AMovedListTakesTheActionsAlong) {
  TileActions from;
  from.push_back(std::make_unique<RouletteAction>());
  const TileAction* action = from.front().get();
  const TileActions to = std::move(from);
  ASSERT_EQ(to.size(), 1u);
  EXPECT_EQ(to.front().get(), action);
}

}  // namespace
