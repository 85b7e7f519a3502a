#pragma once
// The keys of an analytics event's data (AnalyticsBuilder). Only the members
// the game fills are named; their numbers are those of the full list, whose
// other members no event fills.

#include <cstdint>
#include <string_view>

namespace online {

enum class DataType : std::int32_t { RegisteringTo = 0, Date = 10, Game = 14, Label = 18, Screen = 23 };

std::string_view DataTypeName(DataType type);

} // namespace online
