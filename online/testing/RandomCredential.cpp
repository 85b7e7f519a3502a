/*
 * Draws 26 characters from the system's random source and adds two padding signs.
 */
#include "online/testing/RandomCredential.h"

#include <random>

namespace online {

std::string RandomCredential() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::random_device device;
    // Both bounds are inclusive, so the array's closing null is out of reach.
    std::uniform_int_distribution<int> pick(0, 63);
    std::string credential;
    for (int i = 0; i < 26; ++i) credential += kAlphabet[pick(device)];
    return credential + "==";
}

} // namespace online
