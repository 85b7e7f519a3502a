#pragma once
// The error thrown when a language table is refused: it names the table (its
// file or remote entry) and the key path at fault.

#include <stdexcept>
#include <string>

namespace app {

class LanguageTableError : public std::runtime_error {
public:
    explicit LanguageTableError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace app
