#pragma once

#include <string>
#include <string_view>

// The text a count field must hold after its text changed to text: the trailing characters
// that keep it from being numeric removed, the count text of what is left, cut back to the
// field's 3 characters while it is longer, and "1" in place of an empty text or "0". The same
// final text the field's self-correcting change handler reaches, computed in one go; a text that
// is already right comes back unchanged.
std::u16string SanitizeCount(std::u16string_view text, char16_t decimalSeparator);
