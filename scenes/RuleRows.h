#pragma once
// The additional rules the set-up's rules panel offers, one row each, in the
// panel's order: the rule's key in the rules document (its kind comes from
// the rules engine's key table) and the value the panel forces when it is
// initialised, so that every new match offers the three one-time bonus
// powers. A row's label is the localization key "Rule_" + key, its
// explanation "Rule_" + key + "_Info".

#include <array>
#include <string>
#include <string_view>

namespace scenes {

enum class ForcedRule { Kept, On, Off };

struct RuleRow {
    std::string_view key;
    ForcedRule forced;
};

inline constexpr std::array<RuleRow, 6> kRuleRows{{
    {"trickDice", ForcedRule::On},
    {"freeBuilding", ForcedRule::On},
    {"oneTimeHalfPay", ForcedRule::On},
    {"useAutoAuction", ForcedRule::Kept},
    {"startWithProperties", ForcedRule::Off},
    {"salaryTileEffect", ForcedRule::Off},
}};

// The row of the key, or null for a rule the panel does not offer.
const RuleRow* FindRuleRow(std::string_view key);

inline std::string RuleLabelKey(std::string_view key) { return "Rule_" + std::string(key); }
inline std::string RuleInfoKey(std::string_view key) { return "Rule_" + std::string(key) + "_Info"; }

} // namespace scenes
