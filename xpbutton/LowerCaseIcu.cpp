#include "xpbutton/LowerCase.h"

#include <unicode/uchar.h>

char16_t LowerCase(char16_t c)
{
    const UChar32 lower = u_tolower(static_cast<UChar32>(c));
    // A lower case outside the basic plane cannot stand in one code unit; keep the key as it is.
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}
