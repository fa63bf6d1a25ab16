#pragma once

// The floor of a Generate press: the same count of 32-bit draws straight from a libsodium
// ChaCha20 keystream in 4 KiB blocks, each mapped to a pool character, nothing else. Benchmarks
// pair their runs with it and report the ratios of each pair.

#include "bench/PairedRatios.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <array>
#include <chrono>
#include <cmath>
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

// The draws a press of 999 x 999 makes on average: one in 2n is rejected.
inline std::size_t DrawsOfAPress(std::size_t n)
{
    return static_cast<std::size_t>(
        std::llround(double(kPasses) * kLength * (2.0 * n) / (2.0 * n - 1)));
}

// Runs the floor once into out; returns the nanoseconds taken.
inline std::int64_t Floor(const std::u16string& pool, std::size_t draws, std::u16string& out)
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
    out.resize(draws);
    const std::uint64_t n = pool.size();
    for (std::size_t i = 0; i < draws;) {
        unsigned char nonceBytes[8];
        std::memcpy(nonceBytes, &nonce, 8);
        crypto_stream_chacha20(block.data(), block.size(), nonceBytes, key.data());
        ++nonce;
        for (std::size_t j = 0; j < block.size() && i < draws; j += 4, ++i) {
            std::uint32_t w;
            std::memcpy(&w, block.data() + j, 4);
            out[i] = pool[(w * n) >> 32];
        }
    }
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace floorbench
