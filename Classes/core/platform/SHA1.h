// The SHA-1 digest of FIPS 180-1, which the account platform takes in place of a password.
#pragma once

#include <cstddef>

class SHA1 {
public:
    SHA1() = delete;

    static constexpr std::size_t kTextSize = 41;

    // Writes 40 hexadecimal digits in lower case and a NUL. False, without writing, when either pointer is null.
    static bool SHA_GO(const char* text, char* out);
};
