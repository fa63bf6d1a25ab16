#pragma once

#include "qt/Text.h"
#include "tests/support/FakePlatform.h"

#include <QString>

#include <cstdio>

// A message box in a benchmark means its input went wrong: it goes to stderr and the run goes on.
inline RecordingMessages MessagesOnStderr()
{
    RecordingMessages messages;
    messages.onShow = [](const RecordingMessages::Shown& shown) {
        std::fprintf(stderr, "%s: %s\n", ToQString(shown.title).toUtf8().constData(),
            ToQString(shown.text).toUtf8().constData());
    };
    return messages;
}
