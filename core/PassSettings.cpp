/*
 * Defines the generator's shared settings, which start with empty character sets.
 */
#include "core/PassSettings.h"

PassSettingsRecord PassSettings;
