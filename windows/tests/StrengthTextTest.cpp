/*
 * Fills PasswordStrength records by hand and compares StrengthText's whole sentence, first for
 * sets that can make a password, then for a default record.
 */
#include "windows/StrengthText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase
{
    double bits;
    std::size_t distinct;
    char16_t separator;
    std::u16string text;
};

// The word follows the number as written, after rounding to one decimal: 12.96 becomes 13 and
// takes "бит", while 35,7 takes the form for fractions. 11 and 111 differ from 1 and 21, since
// Russian treats endings in 11 apart.
TEST(StrengthText, WritesNumberAndRussianForms)
{
    const TextCase cases[] = {
        { 35.7039, 62, u',', u"Стойкость пароля: 35,7 бита (в наборе 62 символа)" },
        { 35.7039, 62, u'.', u"Стойкость пароля: 35.7 бита (в наборе 62 символа)" },
        { 0.9183, 2, u',', u"Стойкость пароля: 0,9 бита (в наборе 2 символа)" },
        { 0.0, 1, u',', u"Стойкость пароля: 0 бит (в наборе 1 символ)" },
        { 1.0, 11, u',', u"Стойкость пароля: 1 бит (в наборе 11 символов)" },
        { 22.0, 21, u',', u"Стойкость пароля: 22 бита (в наборе 21 символ)" },
        { 12.96, 94, u',', u"Стойкость пароля: 13 бит (в наборе 94 символа)" },
        { 111.0, 5, u',', u"Стойкость пароля: 111 бит (в наборе 5 символов)" },
    };
    for (const TextCase& c : cases) {
        PasswordStrength s;
        s.Possible = true;
        s.Bits = c.bits;
        s.Distinct = c.distinct;
        EXPECT_EQ(StrengthText(s, c.separator), c.text) << c.bits << " " << c.distinct;
    }
}

// A default record counts as impossible, which is why the rows above set Possible themselves.
TEST(StrengthText, SaysWhenNoPasswordCanBeMade)
{
    EXPECT_EQ(StrengthText(PasswordStrength {}, u','),
        u"Пароль не составить: в наборе нет ни одного разрешённого символа");
}

} // namespace
