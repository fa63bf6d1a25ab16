#pragma once

// Ratios of paired runs: each iteration of a benchmark times its own work and its peer's, one
// after the other in alternating order, so that both meet the same load of a shared machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace floorbench {

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The value at quantile q of v (nearest rank), as bench/startup.sh takes it.
inline double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * double(v.size() - 1) + 0.5)];
}

// name_x: the median ratio of the pairs; name_q1, name_q3: the quartiles; name_lo, name_hi: the
// lowest and the highest.
inline void Report(benchmark::State& state, const std::string& name, const std::vector<double>& r)
{
    if (r.empty())
        return;
    state.counters[name + "_x"] = Median(r);
    state.counters[name + "_q1"] = Quantile(r, 0.25);
    state.counters[name + "_q3"] = Quantile(r, 0.75);
    state.counters[name + "_lo"] = *std::min_element(r.begin(), r.end());
    state.counters[name + "_hi"] = *std::max_element(r.begin(), r.end());
}

} // namespace floorbench
