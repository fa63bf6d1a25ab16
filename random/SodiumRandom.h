#pragma once

#include "platform/RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The process's random source: a ChaCha20 keystream under a key drawn from the operating system.
// A re-seed replaces the key by the first 32 bytes of a ChaCha20 block of the old key, at a nonce
// made of the seed and kept apart from the buffers' nonces (a key ratchet of the fast key erasure
// kind), so it only ever adds to the state: the same seed twice gives two different
// continuations, never a restart; and a Generate re-seeds once a password, 999 times a press, at
// the cost of one block each. The rest
// of the current block is kept: it is keystream no one has seen, so drawing it after a re-seed
// neither repeats nor weakens the stream, and a Generate of many passes does not throw away most
// of every block.
class SodiumRandom final : public platform::RandomSource
{
public:
    // The one instance the program uses.
    static SodiumRandom& Instance();

    // A fresh, independent source; the program itself uses Instance().
    SodiumRandom();
    ~SodiumRandom() override;
    SodiumRandom(const SodiumRandom&) = delete;
    SodiumRandom& operator=(const SodiumRandom&) = delete;

    void Reseed(std::int32_t seed) override;
    // The top 24 of 32 keystream bits over 2^24: exact in single precision and below 1.
    float Next() override;
    void Next(float* values, std::size_t count) override;

private:
    void Refill();

    static constexpr std::size_t kKeyBytes = 32;
    static constexpr std::size_t kBufferBytes = 4096;

    std::array<unsigned char, kKeyBytes> key_ {};
    std::uint64_t nonce_ = 0; // one per buffer under the current key
    std::array<unsigned char, kBufferBytes> buffer_ {};
    std::size_t used_ = kBufferBytes;
};
