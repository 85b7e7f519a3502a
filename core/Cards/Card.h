// A card of a deck, built from one card element of the board document. Drawing
// only announces it; the host asks it for its actions and runs them.
#pragma once

#include <memory>
#include <string>

#include "core/Actions/ActionList.h"
#include "core/Cards/CardType.h"
#include "core/PrototypePart.h"

class CardAction;
class DocumentReader;
class Game;
class ObtainableCard;

// A card gives at most two actions (pay, or draw another).
using CardActions = ActionList<CardAction, 2>;

class Card {
 public:
  // Reads "id" (printed text, double quotes removed) and "image", "title",
  // "description" (printed as JSON: a string keeps its quotes).
  Card(const DocumentReader& element, CardType cardType);
  virtual ~Card() = default;
  Card& operator=(const Card&) = delete;

  // A fresh list of this card's actions on every call.
  virtual CardActions GetActions(Game& game) = 0;

  const std::string& GetId() const { return texts->id; }
  const std::string& GetImageId() const { return texts->imageId; }
  const std::string& GetTitleId() const { return texts->titleId; }
  const std::string& GetDescriptionId() const { return texts->descriptionId; }
  CardType GetCardType() const { return cardType; }

  // This card as a kept card, null when it is none.
  virtual ObtainableCard* AsObtainable() { return nullptr; }

 protected:
  // Copies of a never-played card only (the board's definition); a copy
  // points at the texts of its prototype.
  Card(const Card&) = default;

  CardType cardType;

 private:
  struct Texts {
    std::string id;
    std::string imageId;
    std::string titleId;
    std::string descriptionId;
  };
  PrototypePart<Texts> texts;
};
