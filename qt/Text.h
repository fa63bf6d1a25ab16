#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one conversion between the logic's UTF-16 text and Qt's, so that every widget and file
// sees the same code units.
inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text)
{
    return text.toStdU16String();
}
