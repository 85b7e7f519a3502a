// The one error every document reader throws: a board, rules or saved-match
// document that cannot be read. The message names the document, the key path
// and the element, e.g. `board: tiles[12] ("tile02"): missing key "price"`.
#pragma once

#include <stdexcept>
#include <string>

class DocumentError : public std::runtime_error {
 public:
  explicit DocumentError(const std::string& message) : std::runtime_error(message) {}
};
