// What MD5 and SHA-1 have in common: blocks of 64 bytes, and the padding that ends a message.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kDigestBlockSize = 64;

// A one bit, zeros, and the message's length in bits, together reaching the end of a block.
inline std::string digestPadding(std::uint64_t messageBytes, std::endian order) {
    constexpr std::size_t kLengthSize = 8;
    std::string padding(1, '\x80');
    while ((messageBytes + padding.size() + kLengthSize) % kDigestBlockSize != 0) padding += '\0';
    for (std::size_t byte = 0; byte < kLengthSize; ++byte) {
        const std::size_t place = order == std::endian::little ? byte : kLengthSize - 1 - byte;
        padding += static_cast<char>(messageBytes * 8 >> 8 * place);
    }
    return padding;
}

// One of a block's sixteen words.
inline std::uint32_t digestWord(std::string_view block, std::size_t index, std::endian order) {
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        const std::size_t place = order == std::endian::little ? byte : 3 - byte;
        word |= std::uint32_t{static_cast<std::uint8_t>(block[4 * index + byte])} << 8 * place;
    }
    return word;
}
