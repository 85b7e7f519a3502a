/*
 * Builds a card from its element, reading the texts in the order Texts declares them; only the id
 * goes through Unquoted.
 */
#include "core/Cards/Card.h"

#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

Card::Card(const DocumentReader& element, CardType cardType)
    : cardType(cardType),
      texts(Texts{element.Unquoted(PersistenceHelper::CARD_ID_KEY), element.Printed(PersistenceHelper::CARD_IMAGE_KEY),
                  element.Printed(PersistenceHelper::CARD_TITLE_KEY),
                  element.Printed(PersistenceHelper::CARD_DESCRIPTION_KEY)}) {}
