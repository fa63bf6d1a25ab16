#pragma once

#include <cstdint>

namespace platform {

// The process-wide random source.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes seed into the current state; never restarts or weakens the stream.
    virtual void Reseed(std::int32_t seed) = 0;
    // 0 <= r < 1, in single precision.
    virtual float Next() = 0;
};

} // namespace platform
