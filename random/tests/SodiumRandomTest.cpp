#include "random/SodiumRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

std::vector<float> Take(SodiumRandom& random, std::size_t count)
{
    std::vector<float> values(count);
    for (auto& v : values)
        v = random.Next();
    return values;
}

TEST(SodiumRandom, ValuesAreMultiplesOf2To24InZeroToOne)
{
    SodiumRandom random;
    double sum = 0;
    const std::size_t count = 200000; // many buffer refills
    for (std::size_t i = 0; i < count; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const double scaled = static_cast<double>(r) * 16777216.0;
        ASSERT_EQ(scaled, std::floor(scaled));
        sum += r;
    }
    // The mean of uniform values; the bound is over 40 standard deviations wide.
    EXPECT_NEAR(sum / count, 0.5, 0.03);
}

TEST(SodiumRandom, TwoSourcesDiffer)
{
    SodiumRandom a;
    SodiumRandom b;
    a.Reseed(45296);
    b.Reseed(45296);
    EXPECT_NE(Take(a, 64), Take(b, 64));
}

// Two calls within the same second re-seed with the same value: the second must not restart the
// sequence the first one began.
TEST(SodiumRandom, SameSeedTwiceContinuesDifferently)
{
    SodiumRandom random;
    random.Reseed(45296);
    const auto first = Take(random, 64);
    random.Reseed(45296);
    const auto second = Take(random, 64);
    EXPECT_NE(first, second);
}

TEST(SodiumRandom, ReseedChangesTheContinuation)
{
    SodiumRandom random;
    Take(random, 10);
    random.Reseed(0);
    const auto afterReseed = Take(random, 64);
    random.Reseed(0);
    EXPECT_NE(Take(random, 64), afterReseed);
}

// One source for the whole process, not one per thread: a per-thread source would start a fresh
// stream wherever it is first used.
TEST(SodiumRandom, OneInstancePerProcess)
{
    const SodiumRandom* seenByAnotherThread = nullptr;
    std::thread([&] { seenByAnotherThread = &SodiumRandom::Instance(); }).join();
    EXPECT_EQ(seenByAnotherThread, &SodiumRandom::Instance());
    EXPECT_EQ(&SodiumRandom::Instance(), &SodiumRandom::Instance());
}

} // namespace
