#pragma once

// The simple lower case of c from the Unicode character database, for a letter of any alphabet;
// c itself when it has none or when its lower case lies outside the basic plane. One file per
// platform: ICU's database on Linux, the system's on Windows.
char16_t LowerCase(char16_t c);
