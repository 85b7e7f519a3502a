#pragma once
// The data of one in-house analytics event: texts by DataType, added in a
// chain (`AnalyticsBuilder().Add(DataType::Game, id)`). Every value the game
// sends is a text.

#include "online/DataType.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace online {

class AnalyticsBuilder {
public:
    // Throws std::logic_error when the key is already present.
    AnalyticsBuilder& Add(DataType type, std::string value);
    std::optional<std::string> GetVal(DataType type) const;
    // Throws std::out_of_range when the key is absent.
    const std::string& operator[](DataType type) const;
    // Whether every key is present; otherwise logs "Analytics Assertion
    // failed for " and the first missing key's name.
    bool Assert(std::initializer_list<DataType> types) const;

    std::map<DataType, std::string> data;
};

} // namespace online
