#pragma once

#include <string>
#include <string_view>

// The characters a password is drawn from: those of simbols, in their order and with their
// repetitions, less every character of excluds and TAB, LF and CR. Linear in the lengths of both
// texts.
std::u16string BuildPool(std::u16string_view simbols, std::u16string_view excluds);
