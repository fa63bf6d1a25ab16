#include "qt/FontEngine.h"

void ChooseFontEngine()
{
    // Qt draws through FreeType here already.
}
