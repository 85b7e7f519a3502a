#pragma once
// The energy state file's record, in the file's field order, and its one-line
// JSON form. A record whose fields are missing or of the wrong type is refused.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace app {

struct EnergyState {
    std::string savedIn;
    int minEnergy = 0;
    int maxEnergy = 0;
    int rechargePeriodInSeconds = 0;
    int energyRechargePerPeriod = 0;
    int energyCost = 0;
    bool infiniteMode = true;
    int energy = 0;
    std::string energySpentDate;
    // Absent in files of versions that did not write it.
    std::optional<std::string> currentVersion;

    // Compact JSON, fields in the order above.
    std::string ToJson() const;
    // Nothing when the text is not such a record.
    static std::optional<EnergyState> FromJson(std::string_view text);
};

} // namespace app
