/*
 * Joins both counts, in decimal, with their labels, three spaces between.
 */
#include "windows/InfoLine.h"

#include "windows/NumberText.h"

std::u16string InfoLine(std::int32_t NPass, std::int32_t LenPass)
{
    return u"Генерировать паролей: " + DecimalText(NPass) + u"   " + u"Длина пароля: "
        + DecimalText(LenPass);
}
