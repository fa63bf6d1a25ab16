#pragma once

// Chooses the rasteriser that draws the design's Tahoma from its bitmap strikes, the same pixels
// on every platform. Call before the application object, which starts the GUI platform.
void ChooseFontEngine();
