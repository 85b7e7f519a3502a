// Fuzzes the rules document: every rule of any bytes is read or refused with
// DocumentError, and a rule written through SetRuleState reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/DocumentReader.h"
#include "core/GameConfig.h"
#include "core/fuzz/FuzzText.h"
#include "core/fuzz/JsonMutator.h"
#include "core/save/RulesCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    GameConfig rules(DocumentReader::Parse("rules", FuzzText(data, size)));
    RulesCheck::Verify(rules);
    if (!rules.GetJson().is_object()) return 0;
    const bool autoAuction = !rules.UseAutoAuction();
    const std::int32_t bail = rules.GetJailBail() / 2;
    rules.SetRuleState(GameConfig::USE_AUTO_AUCTION, autoAuction);
    rules.SetRuleState(GameConfig::JAIL_BAIL_KEY, bail);
    if (rules.UseAutoAuction() != autoAuction || rules.GetJailBail() != bail) std::abort();
    RulesCheck::Verify(rules);
  } catch (const DocumentError&) {
  }
  return 0;
}
