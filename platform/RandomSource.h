#pragma once

#include <cstddef>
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
    // The next count values, as count calls of Next() would give them: one call per batch of
    // draws rather than one per draw.
    virtual void Next(float* values, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = Next();
    }
};

} // namespace platform
