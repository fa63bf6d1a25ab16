#include "xpbutton/LowerCase.h"

#include <windows.h>

char16_t LowerCase(char16_t c)
{
    // The linguistic mapping of the invariant locale is the character database's simple lower
    // case; the plain one (and CharLowerBuffW) leaves signs such as KELVIN SIGN unchanged. A
    // basic-plane character never maps outside the plane here, so one code unit comes back.
    wchar_t in = static_cast<wchar_t>(c);
    wchar_t out = in;
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, &in, 1,
            &out, 1, nullptr, nullptr, 0)
        != 1)
        return c;
    return static_cast<char16_t>(out);
}
