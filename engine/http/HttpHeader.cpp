/*
 * Looks up a header by scanning the list in order, so the earliest of several duplicates wins.
 */
#include "engine/http/HttpHeader.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Names of different lengths compare unequal; unsigned char keeps negative values out of
    // std::tolower, where they are undefined.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

const std::string* FindHttpHeader(const HttpHeaders& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (SameNameIgnoringCase(header.name, name)) return &header.value;
    }
    return nullptr;
}

} // namespace engine
