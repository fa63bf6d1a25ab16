/*
 * Compares InfoLine's whole UTF-16 result with the expected Russian line for ordinary, zero,
 * negative and extreme 32-bit arguments.
 */
#include "windows/InfoLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(InfoLine, WritesCountAndLengthInPlainDecimal)
{
    struct Case
    {
        std::int32_t NPass;
        std::int32_t LenPass;
        std::u16string text;
    } const cases[] = {
        { 1, 6, u"Генерировать паролей: 1   Длина пароля: 6" },
        { 12, 8, u"Генерировать паролей: 12   Длина пароля: 8" },
        { -5, 8, u"Генерировать паролей: -5   Длина пароля: 8" },
        { 0, 100, u"Генерировать паролей: 0   Длина пароля: 100" },
        { std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
            u"Генерировать паролей: -2147483648   Длина пароля: 2147483647" },
    };
    // Comparing inside EXPECT_TRUE hands gtest a bool, not two UTF-16 strings to print; the
    // streamed numbers tell which row failed.
    for (const Case& c : cases)
        EXPECT_TRUE(InfoLine(c.NPass, c.LenPass) == c.text) << c.NPass << " " << c.LenPass;
}

} // namespace
