#include "qt/QtLocaleNumbers.h"

#include <QLocale>

char16_t QtLocaleNumbers::DecimalSeparator() const
{
    // Qt 6 gives a string, since some locales use more than one code unit; the numeric fields
    // work with one, so take its first.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}
