#include "random/SodiumRandom.h"

#include <sodium.h>

#include <stdexcept>

static_assert(crypto_stream_chacha20_KEYBYTES == 32);
static_assert(crypto_stream_chacha20_NONCEBYTES == 8);
static_assert(crypto_generichash_KEYBYTES_MIN <= 32 && crypto_generichash_BYTES_MIN <= 32);

SodiumRandom& SodiumRandom::Instance()
{
    static SodiumRandom instance;
    return instance;
}

SodiumRandom::SodiumRandom()
{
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
    unsigned char bytes[4];
    auto value = static_cast<std::uint32_t>(seed);
    for (auto& b : bytes) {
        b = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    std::array<unsigned char, kKeyBytes> next;
    crypto_generichash(next.data(), next.size(), bytes, sizeof bytes, key_.data(), key_.size());
    key_ = next;
    sodium_memzero(next.data(), next.size());
    nonce_ = 0;
    // What is left of the buffer came from the old key.
    sodium_memzero(buffer_.data(), buffer_.size());
    used_ = kBufferBytes;
}

float SodiumRandom::Next()
{
    if (used_ + 4 > kBufferBytes)
        Refill();
    const unsigned char* p = buffer_.data() + used_;
    used_ += 4;
    const std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8
        | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return static_cast<float>(bits >> 8) / 16777216.0f;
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
