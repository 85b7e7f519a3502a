#include "core/Cards/Card.h"

#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

Card::Card(const DocumentReader& element, CardType cardType)
    : id(element.Unquoted(PersistenceHelper::CARD_ID_KEY)),
      imageId(element.Printed(PersistenceHelper::CARD_IMAGE_KEY)),
      titleId(element.Printed(PersistenceHelper::CARD_TITLE_KEY)),
      descriptionId(element.Printed(PersistenceHelper::CARD_DESCRIPTION_KEY)),
      cardType(cardType) {}
