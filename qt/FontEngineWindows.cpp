#include "qt/FontEngine.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseFontEngine()
{
    // Qt's default GDI engine sizes each glyph's image by its outline's box, which under Wine is
    // narrower than some letters of Tahoma's strikes: the bold «ы» loses its stem and reads «ь».
    // Qt's FreeType engine on Windows draws the strikes as they are, as on Linux. A platform the
    // user names stays theirs.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}
