// The MD5 digest of RFC 1321, which the account platform wants registrations signed with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MD5() = default;
    explicit MD5(std::string_view bytes) { update(bytes); }
    MD5(const void* bytes, std::size_t count) { update(bytes, count); }
    explicit MD5(std::istream& in) { update(in); }

    void update(std::string_view bytes);
    void update(const void* bytes, std::size_t count) { update({static_cast<const char*>(bytes), count}); }
    // Reads the stream to its end.
    void update(std::istream& in);
    void reset() { *this = MD5(); }

    // Of everything added so far.
    Digest digest() const;
    // 32 hexadecimal digits in lower case.
    std::string toString() const;

private:
    void processBlock(std::string_view block);

    std::array<std::uint32_t, 4> mState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t mLength = 0;
    std::string mPartialBlock;
};
