#pragma once

#include <cstdio>
#include <string>

// One event with its arguments as the test timelines write it: "MouseUp(1,0,4,5)".
template <typename... Args> std::string EventText(const char* name, Args... args)
{
    std::string s = std::string(name) + "(";
    const auto number = [](double value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", value);
        return std::string(buf);
    };
    ((s += number(static_cast<double>(args)) + ","), ...);
    s.back() = ')';
    return s;
}
