/*
 * Linear search of the constant table; a found row's pointer stays valid throughout the run.
 */
#include "scenes/RuleRows.h"

namespace scenes {

const RuleRow* FindRuleRow(std::string_view key) {
    for (const RuleRow& row : kRuleRows)
        if (row.key == key) return &row;
    return nullptr;
}

} // namespace scenes
