#pragma once

#include <string>
#include <string_view>

// Where the command line's text goes: standard output or standard error.
class TextOutput
{
public:
    enum class Result {
        Written,
        Closed, // the reader has gone (a closed pipe): nothing more can be delivered
        Failed,
    };

    virtual ~TextOutput() = default;
    // All of bytes, or why not.
    virtual Result Write(std::string_view bytes) = 0;
    // After Failed: the platform's description of the failure.
    virtual std::string ErrorText() const = 0;
};
