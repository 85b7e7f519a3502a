/*
 * Maps each named DataType to its own spelling; another number, which the enum's fixed underlying
 * type permits, gives "Unknown".
 */
#include "online/DataType.h"

namespace online {

std::string_view DataTypeName(DataType type) {
    switch (type) {
    case DataType::RegisteringTo:
        return "RegisteringTo";
    case DataType::Date:
        return "Date";
    case DataType::Game:
        return "Game";
    case DataType::Label:
        return "Label";
    case DataType::Screen:
        return "Screen";
    }
    return "Unknown";
}

} // namespace online
