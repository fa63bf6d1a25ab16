#pragma once

#include "cli/TextOutput.h"

#include <cstdio>

// A standard stream of the C library, written through at each call.
class StdioOutput final : public TextOutput
{
public:
    // Also turns the signal of a write to a closed pipe into an error the write returns: the
    // program then ends quietly rather than being killed part way.
    explicit StdioOutput(std::FILE* stream);
    Result Write(std::string_view bytes) override;
    std::string ErrorText() const override { return error_; }

private:
    std::FILE* stream_;
    std::string error_;
};
