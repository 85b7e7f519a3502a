/*
 * Checks the digest, hex and random helpers against known answers or, for random bytes, against
 * their size and variety.
 */
#include "engine/crypto/HexEncode.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

struct DigestCase {
    std::string input;
    std::string hex;
};

TEST(Sha256, MatchesPublishedVectors) {
    // The million-letter input runs over many hash blocks. The last input holds a zero byte, so
    // its length of 3 is given explicitly; a digest that stopped at the zero would not match.
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const DigestCase& c : cases) EXPECT_EQ(Sha256::Hex(c.input), c.hex) << "input size " << c.input.size();
}

TEST(HexEncode, WritesTwoLowerCaseDigitsPerByte) {
    // 0x00 and 0x0f show that leading zeros are kept.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(HexEncode(bytes), "000fa0ff");
}

TEST(SecureRandom, GivesTheAskedCountAndDiffersBetweenDraws) {
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
    EXPECT_EQ(SecureRandom::Bytes(33).size(), 33u);
    std::set<std::string> draws;
    for (int i = 0; i < 16; ++i) draws.insert(SecureRandom::Hex(16));
    // A set drops duplicates, so 16 entries mean that no two draws were equal.
    EXPECT_EQ(draws.size(), 16u);
    EXPECT_EQ(draws.begin()->size(), 32u);
}

} // namespace
} // namespace engine
