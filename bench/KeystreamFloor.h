#pragma once

// The floor of a Generate press: the work of its draws and nothing else. 32-bit words straight
// from a libsodium ChaCha20 keystream in 4 KiB blocks, each made a draw as the random source makes
// one (its top 24 bits over 2^24) and mapped as the generator maps it (times the pool's size in
// double, rounded half to even, 0 rejected and drawn again), until every slot is filled. Benchmarks
// pair their runs with it and report the ratios of each pair.

#include "bench/PairedRatios.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

namespace floorbench {

constexpr int kPasses = 999;
constexpr int kLength = 999;

inline std::u16string PrintableAscii()
{
    std::u16string chars;
    for (char16_t c = 33; c < 127; ++c)
        chars.push_back(c);
    return chars; // 94 characters, as pwgen -sy
}

// The characters of a press of 999 x 999.
constexpr std::size_t kSlots = std::size_t { kPasses } * kLength;

// Runs the floor once, filling the given count of characters of out; returns the nanoseconds taken.
inline std::int64_t Floor(const std::u16string& pool, std::size_t characters, std::u16string& out)
{
    static const std::array<unsigned char, 32> key = [] {
        std::array<unsigned char, 32> k;
        if (sodium_init() < 0)
            std::abort();
        randombytes_buf(k.data(), k.size());
        return k;
    }();
    std::array<unsigned char, 4096> block;
    std::uint64_t nonce = 0;
    const auto start = std::chrono::steady_clock::now();
    out.resize(characters);
    char16_t* const slot = out.data();
    const std::size_t n = pool.size();
    const auto size = static_cast<double>(n);
    std::size_t filled = 0;
    while (filled < characters) {
        unsigned char nonceBytes[8];
        std::memcpy(nonceBytes, &nonce, 8);
        crypto_stream_chacha20(block.data(), block.size(), nonceBytes, key.data());
        ++nonce;
        const std::size_t words = std::min(block.size() / 4, characters - filled);
        for (std::size_t j = 0; j < words; ++j) {
            std::uint32_t w;
            std::memcpy(&w, block.data() + 4 * j, 4);
            const float value = static_cast<float>(w >> 8) / 16777216.0f;
            // Halves to even: 2^52 added leaves no bit below the units.
            const double k
                = (static_cast<double>(value) * size + 4503599627370496.0) - 4503599627370496.0;
            const std::size_t place = static_cast<std::size_t>(static_cast<std::int64_t>(k)) - 1;
            const bool kept = place < n;
            slot[filled] = pool[kept ? place : 0];
            filled += kept;
        }
    }
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace floorbench
