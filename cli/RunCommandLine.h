#pragma once

#include "cli/CommandLine.h"
#include "cli/TextOutput.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/LocaleNumbers.h"
#include "platform/RandomSource.h"

// What the command line reaches the outside through: the window's files, code page, random
// source, clock and locale, and the two standard streams.
struct CommandLineServices
{
    platform::Files& files;
    const platform::CodePage& codePage;
    platform::RandomSource& random;
    platform::Clock& clock;
    const platform::LocaleNumbers& numbers;
    TextOutput& out;
    TextOutput& err;
};

// Exit codes of the command line.
constexpr int kExitDone = 0;
constexpr int kExitNoPasswords = 1; // no character to draw, a set file unreadable, output failed
constexpr int kExitUsage = 2;

// Does what commandLine asks for (not Mode::Window) and returns the exit code. Passwords: reads
// both sets where and as the window reads them, and never writes them; then prints NPass
// passwords of LenPass characters, one a line, made by the window's generator. A set file that
// cannot be read, or sets that leave no character to draw, print nothing but the reason on err.
// A reader that goes away ends the output quietly and successfully.
int RunCommandLine(const CommandLine& commandLine, CommandLineServices& services);
