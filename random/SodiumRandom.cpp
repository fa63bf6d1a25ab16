/*
 * Serves floats from a 4096-byte block of ChaCha20 keystream, four bytes to a value. Next drains
 * the block and calls Refill once it is used up; Reseed changes only the key and the nonce, so its
 * effect shows from the next Refill on. No member takes a lock, so calls on one object must not
 * overlap.
 */
#include "random/SodiumRandom.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

// The cipher takes bare pointers without lengths, so these sizes must match kKeyBytes and the
// 8-byte nonce arrays.
static_assert(crypto_stream_chacha20_KEYBYTES == 32);
static_assert(crypto_stream_chacha20_NONCEBYTES == 8);

SodiumRandom& SodiumRandom::Instance()
{
    static SodiumRandom instance;
    return instance;
}

SodiumRandom::SodiumRandom()
{
    // The result is 1 when the library is already initialised, so a second source passes.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    randombytes_buf(key_.data(), key_.size());
}

SodiumRandom::~SodiumRandom()
{
    sodium_memzero(key_.data(), key_.size());
    sodium_memzero(buffer_.data(), buffer_.size());
}

void SodiumRandom::Reseed(std::int32_t seed)
{
    // The buffers' nonces count up from 0 and never reach the top bit.
    std::uint64_t value = (std::uint64_t { 1 } << 63) | static_cast<std::uint32_t>(seed);
    // The seed was widened through uint32_t: -1 gives 0x80000000FFFFFFFF, without sign bits in the
    // upper half.
    unsigned char nonce[8];
    for (auto& b : nonce) {
        b = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    std::array<unsigned char, kKeyBytes> next;
    crypto_stream_chacha20(next.data(), next.size(), nonce, key_.data());
    key_ = next;
    sodium_memzero(next.data(), next.size());
    // A new key starts its own nonces: blocks under it cannot repeat blocks under the old one.
    nonce_ = 0;
}

namespace {

float ValueAt(const unsigned char* p)
{
    const std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8
        | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    // All 32 bits could round up to 1.0f; with 24 the largest value is 16777215/16777216.
    return static_cast<float>(bits >> 8) / 16777216.0f;
}

} // namespace

float SodiumRandom::Next()
{
    float value;
    Next(&value, 1);
    return value;
}

void SodiumRandom::Next(float* values, std::size_t count)
{
    static_assert(kBufferBytes % 4 == 0);
    while (count > 0) {
        if (used_ == kBufferBytes)
            Refill();
        // With 8 bytes left and count 5, this takes 2, refills, then takes 3.
        const std::size_t take = std::min(count, (kBufferBytes - used_) / 4);
        const unsigned char* p = buffer_.data() + used_;
        for (std::size_t i = 0; i < take; ++i)
            values[i] = ValueAt(p + 4 * i);
        used_ += 4 * take;
        values += take;
        count -= take;
    }
}

void SodiumRandom::Refill()
{
    unsigned char nonce[8];
    std::uint64_t n = nonce_++;
    for (auto& b : nonce) {
        b = static_cast<unsigned char>(n & 0xFF);
        n >>= 8;
    }
    crypto_stream_chacha20(buffer_.data(), buffer_.size(), nonce, key_.data());
    used_ = 0;
}
