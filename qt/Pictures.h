#pragma once

#include "platform/Picture.h"

#include <QIcon>
#include <QString>

// A button picture by name ("settings", "exit", "generate", "add", "delete", "copy", "confirm"):
// an icon with its pixels decoded from the compiled-in image, decoded once and then shared.
// Null for any other name.
platform::PicturePtr LoadPicture(const QString& name);

// A window icon by name ("main", "setup") holding its 16 and 32 pixel images; null for any other.
QIcon LoadWindowIcon(const QString& name);
