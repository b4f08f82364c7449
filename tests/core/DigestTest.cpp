#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/platform/MD5.h"
#include "core/platform/SHA1.h"

namespace {

TEST(MD5, MatchesTheTestSuiteOfRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(MD5(text).toString(), digest);
}

TEST(MD5, PiecesAndStreamsAddUp) {
    MD5 digest("discarded");
    digest.reset();
    digest.update("aaa", 3);
    std::istringstream rest(std::string(999'997, 'a'));
    digest.update(rest);
    EXPECT_EQ(digest.toString(), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(SHA1, MatchesTheExamplesOfFips180) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    char out[SHA1::kTextSize];
    for (const auto& [text, digest] : vectors) {
        ASSERT_TRUE(SHA1::SHA_GO(text.c_str(), out));
        EXPECT_STREQ(out, digest);
    }
    EXPECT_FALSE(SHA1::SHA_GO(nullptr, out));
    EXPECT_FALSE(SHA1::SHA_GO("abc", nullptr));
}

}  // namespace
