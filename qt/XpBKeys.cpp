/*
 * Translates Qt key, modifier and mouse button values into the small integer codes the button's
 * handlers take. Both masks go through one template that turns the order of a three-flag list into
 * bits 1, 2 and 4. Key translation runs from the specific to the general: keypad digits, then
 * letters, digits and function keys by arithmetic, then a table of single keys, and last the
 * physical key. Nothing here keeps state, and 0 means that no code was found.
 */
#include "qt/XpBKeys.h"

#include <array>
#include <iterator>

namespace {

// Bit i of the result is set when the i-th of three flags is.
template <class Flags>
std::int16_t ThreeBits(Flags flags, std::array<typename Flags::enum_type, 3> order)
{
    // Ctrl with Alt held gives 0 | 2 | 4 = 6. Flags outside the three listed leave the mask
    // untouched.
    std::int16_t mask = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (flags & order[i])
            mask = static_cast<std::int16_t>(mask | (1 << i));
    return mask;
}

// The classic virtual-key code of the physical letter and punctuation keys, from the X11 key
// code (evdev code + 8): under a Cyrillic layout Qt reports the Cyrillic letter, while the key
// code is the same as under a Latin one.
std::int16_t VirtualKeyFromScanCode(quint32 scanCode)
{
    // Entry 0 is X11 key code 24. Key code 38 gives index 14, past the twelve keys of the first
    // row and the two zeros, which is 'A'. The zeros keep later keys at their index, so removing
    // one would shift them all.
    constexpr quint32 First = 24;
    static constexpr std::int16_t fromKey[] = {
        'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221, // 24..35
        0, 0, // Return, Control
        'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192, // 38..49
        0, 220, // Shift, backslash
        'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191, // 52..61
    };
    // Key codes outside 24..61 have no entry and give 0, as does a key event built without a
    // native scan code.
    if (scanCode < First || scanCode - First >= std::size(fromKey))
        return 0;
    return fromKey[scanCode - First];
}

} // namespace

std::int16_t ShiftMask(Qt::KeyboardModifiers m)
{
    return ThreeBits(m, { Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier });
}

std::int16_t ButtonMask(Qt::MouseButtons b)
{
    // A button other than these three gives 0, which the widget's press and release handlers take
    // as a reason to drop the event.
    return ThreeBits(b, { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton });
}

std::int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Must come before the plain digit test, which would also match: keypad 5 is 96 + 5 = 101,
    // while the 5 of the main row is 53.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(96 + key - Qt::Key_0);
    // Qt numbers these keys by their ASCII codes, which are also their virtual-key codes, so A
    // stays 65.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::int16_t>(key);
    // Both numberings run without gaps, so F5 is 112 + 4 = 116 and F24 is 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the shift state travels separately in the mask.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    // Only the keypad has a code for the sign itself. Elsewhere asterisk and plus are typed with
    // keys named after other characters, so the lookup goes on to the physical key.
    case Qt::Key_Asterisk:
        if (keypad)
            return 106;
        break;
    case Qt::Key_Plus:
        if (keypad)
            return 107;
        break;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Period:
        return keypad ? 110 : 190;
    case Qt::Key_Slash:
        return keypad ? 111 : 191;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        break;
    }
    // Letters of another layout, and shifted punctuation: the physical key decides.
    return VirtualKeyFromScanCode(scanCode);
}
