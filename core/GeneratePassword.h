#pragma once

#include "core/PasswordPool.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"

#include <functional>
#include <string>

// What the generator needs of the windows and the platform.
struct GeneratorServices
{
    platform::Messages& messages;
    platform::RandomSource& random;
    platform::Clock& clock;
    // Opens the settings dialog modally; returns when it has closed.
    std::function<void()> OpenSettings;
};

// One password of PassSettings.LenPass characters drawn from PassSettings.Simbols less
// PassSettings.Excluds, TAB, LF and CR. When nothing can be drawn, tells the user, opens the
// settings dialog and returns the empty text.
std::u16string GeneratePassword(GeneratorServices& services);

// GeneratePassword for one pass of a press, with the press's pool.
std::u16string GeneratePassword(GeneratorServices& services, PassPool& pool);
