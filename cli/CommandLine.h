#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the program's arguments ask for. Without arguments, or with only the window system's own
// (a session manager restarts the window with "-session ID"), the program is the window; any
// other argument makes it print passwords, its help or its version instead.
struct CommandLine
{
    enum class Mode { Window, Passwords, Help, Version, Error };

    Mode mode = Mode::Window;
    // The window's start values, for an option left out.
    std::int32_t NPass = 1;
    std::int32_t LenPass = 6;
    bool Strength = false;
    // For Mode::Error: what was wrong, one line of UTF-8 without the program's name.
    std::string Error;
};

// The largest count and length accepted. A length beyond the settings dialog's three digits is no
// password anyone types or stores; a count beyond a million is likelier a slip (a length given to
// --count) than a need, and a million of the longest passwords is still only a gigabyte.
constexpr std::int32_t kMaxCount = 1000000;
constexpr std::int32_t kMaxLength = 999;

// Reads the arguments after the program's name in the GNU manner: "--count=N", "--count N",
// "-n N", "-nN", a unique prefix of a long option, "--" ending the options; a later repeat of an
// option overrides an earlier one. "--help" and "--version" take effect where they stand, as an
// error before them does.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help and of --version, UTF-8, each line ending in LF.
std::string UsageText();
std::string VersionText();
