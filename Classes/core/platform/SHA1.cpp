/*
 * Computes SHA-1 in one call over a NUL-terminated text. SHA_GO pads a copy of the text to whole
 * blocks, passes the five-word state through afterBlock for each block, and prints the final state
 * as hexadecimal.
 */
#include "core/platform/SHA1.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/platform/DigestBlocks.h"

namespace {

using State = std::array<std::uint32_t, 5>;

// The 80 steps form four rounds of 20, each with its own bit function and constant.
std::uint32_t mixOfStep(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / 20) {
        case 0: return ((b & c) | (~b & d)) + 0x5a827999;
        case 1: return (b ^ c ^ d) + 0x6ed9eba1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
        default: return (b ^ c ^ d) + 0xca62c1d6;
    }
}

State afterBlock(const State& state, std::string_view block) {
    std::array<std::uint32_t, 80> words;
    auto [a, b, c, d, e] = state;
    for (std::size_t step = 0; step < words.size(); ++step) {
        // Later words depend only on words at least three steps back, so the schedule can be
        // filled as the steps run.
        words[step] = step < 16 ? digestWord(block, step, std::endian::big)
                                : std::rotl(words[step - 3] ^ words[step - 8] ^ words[step - 14] ^ words[step - 16], 1);
        const std::uint32_t sum = std::rotl(a, 5) + mixOfStep(step, b, c, d) + e + words[step];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = sum;
    }
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
}

}  // namespace

bool SHA1::SHA_GO(const char* text, char* out) {
    if (!text || !out) return false;
    std::string message = text;
    // A 3-byte text gets 61 bytes of padding, making 64. Whole blocks are what lets the loop below
    // end exactly at empty.
    message += digestPadding(message.size(), std::endian::big);

    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    for (std::string_view rest = message; !rest.empty(); rest.remove_prefix(kDigestBlockSize)) {
        // afterBlock reads only the first 64 bytes of what remains.
        state = afterBlock(state, rest);
    }
    std::snprintf(out, kTextSize, "%08x%08x%08x%08x%08x", state[0], state[1], state[2], state[3], state[4]);
    return true;
}
