/*
 * Computes SHA-256 in one pass over a text held in memory. Sha256Hex feeds the bytes into a
 * 64-byte block, and each time the block is full Compress mixes it into the eight-word state. The
 * padding goes through the same path, so the last block needs no handling of its own. The sums
 * rely on unsigned 32-bit arithmetic wrapping around.
 */
#include "engine/base/Sha256.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 64> ROUND_CONSTANTS{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<std::uint32_t, 8>;
using Block = std::array<unsigned char, 64>;

void Compress(State& state, const Block& block) {
    std::array<std::uint32_t, 64> words{};
    // Each word takes four bytes, the first as the highest, whatever the byte order of the
    // machine: 61 62 63 80 becomes 0x61626380.
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                   std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t low = std::rotr(words[i - 15], 7) ^ std::rotr(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t high = std::rotr(words[i - 2], 17) ^ std::rotr(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + low + words[i - 7] + high;
    }
    auto [a, b, c, d, e, f, g, h] = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first = h + sum1 + choice + ROUND_CONSTANTS[i] + words[i];
        const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        // The shift runs from h up to a, so that each variable takes its neighbour's old value;
        // both sums were taken before it for the same reason.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + sum0 + majority;
    }
    // The state from before the rounds is added to their result, which chains each block to those
    // before it.
    const State added{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        state[i] += added[i];
}

} // namespace

std::string Sha256Hex(std::string_view text) {
    State state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    Block block{};
    std::size_t filled = 0;
    const auto put = [&](unsigned char byte) {
        block[filled++] = byte;
        if (filled == block.size()) {
            Compress(state, block);
            filled = 0;
        }
    };
    for (const char character : text)
        put(static_cast<unsigned char>(character));
    // The padding: a one bit, zeros up to 56 bytes of the block, and the length in bits.
    put(0x80);
    // Three bytes of text and the 0x80 leave 52 zeros to add. With 60 bytes of text, three zeros
    // complete this block, put compresses it and resets the count, and 56 more fill the next one.
    while (filled != 56)
        put(0);
    const std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
    // The length goes in highest byte first, and its eighth byte fills the block, so this loop
    // also triggers the last Compress.
    for (int shift = 56; shift >= 0; shift -= 8)
        put(static_cast<unsigned char>(bits >> shift));

    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // Each word gives eight digits from its top four bits down, keeping leading zeros.
    for (const std::uint32_t word : state)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += DIGITS[(word >> shift) & 0xf];
    return hex;
}

} // namespace Engine
