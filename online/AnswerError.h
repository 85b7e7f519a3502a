#pragma once
// Thrown by the readers of backend answers when an answer lacks a key they
// need or holds a value of the wrong kind. The message names the key, never
// a value; the call that reads the answer turns it into its failure.

#include <stdexcept>

namespace online {

class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace online
