// A property that can be bought, mortgaged, rented and invested in: the base
// of streets and companies.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Actions/PlayerActions/LandingChoices.h"
#include "core/Tiles/Tile.h"

class Investment;
class Player;

class ObtainableTile : public Tile {
 public:
  // Reads "price", "mortgage", "investmentPrice" and "isMortgaged" besides the common keys.
  ObtainableTile(const DocumentReader& element, TileType tileType);

  // Landed on: the choice while unowned, nothing for its owner or while
  // mortgaged, else the owner's charge (rent for a street, the fee for a company).
  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
  void RunActions(Game& game, Player& player, bool landed) override;
  virtual std::int32_t GetPrice() const;
  // The mortgage value: what lifting the mortgage costs.
  virtual std::int32_t GetMortgagePrice() const;
  // What a mortgage would pay, changing nothing.
  virtual std::int32_t GetFullMortgagePrice() const;
  // What a mortgage pays; a street also sells its group's buildings here.
  virtual std::int32_t GetMortgage();
  virtual bool IsMortgaged() const;
  virtual void UnMortgage();
  virtual void SetMortgaged();
  virtual std::int32_t GetInvestmentPrice() const;
  // Clears the investment and records the new owner (null: the bank). A
  // street first clears its group's buildings while the match's host holds a
  // match and no match is loading.
  virtual void SetOwner(Game& game, Player* player);
  // The rent or fee the landing player pays.
  virtual std::int32_t GetRent(Game& game) const = 0;

  Player* GetOwner() const { return owner; }
  // True while no investment is placed.
  bool CanInvest() const { return investment == nullptr; }
  // Places (or, with null, clears) the investment; one it replaces leaves its
  // investor's list and loses its links, so tile and investor never disagree.
  void SetInvestment(std::shared_ptr<Investment> newInvestment);
  const std::shared_ptr<Investment>& GetInvestment() const { return investment; }

  // The choices offered to `player` landing here while unowned: the same
  // objects at every landing.
  const PlayerActions& LandingChoicesFor(const Player& player) { return landingChoices.OfferedTo(player, *this); }

  ObtainableTile* AsObtainable() override { return this; }
  const ObtainableTile* AsObtainable() const override { return this; }

 protected:
  std::int32_t price;
  std::int32_t mortgage;
  bool isMortgaged;
  std::int32_t investmentPrice;
  Player* owner = nullptr;
  std::shared_ptr<Investment> investment;

 private:
  // Hands each action of one visit to `take` as its own class.
  template <typename Take>
  void Visit(Game& game, bool landed, Take take);

  LandingChoices landingChoices;
};
