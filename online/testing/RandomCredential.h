#pragma once
// A dummy client credential made afresh for each test run (Base64 letters,
// 28 characters like a real one), so a test can tell it apart from any text
// that happens to be in a log or a file.

#include <string>

namespace online {

std::string RandomCredential();

} // namespace online
