/*
 * Checks how Qt keys, modifiers and mouse buttons turn into the classic numbers that the button's
 * events carry. Key translation runs from a table, one test per row, where the row gives the Qt
 * key, its modifiers and the X11 key code, which settles the result when the Qt key alone does
 * not. The two mask functions are checked bit by bit, then with the bits combined, then with flags
 * that must add nothing.
 */
#include "qt/XpBKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // A plain int, because Qt passes a Cyrillic letter as its upper-case Unicode value, such as
    // 0x0419, without an enumerator for it.
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    // 0 where the key has no classic code, as for 0x0419 on key code 23, one before Q.
    std::int16_t code;
};

class VirtualKeyTest : public testing::TestWithParam<KeyCase>
{ };

TEST_P(VirtualKeyTest, GivesTheClassicCode)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(VirtualKey(c.key, c.modifiers, c.scanCode), c.code);
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
// Tells apart keys that share a Qt key: Key_7 is expected as 55 without it and as 103 with it.
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// X11 key codes of the physical keys: Q is 24, A 38, Z 52, the slash 61.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyTest,
    testing::Values(KeyCase { "Space", Qt::Key_Space, None, 65, 32 },
        KeyCase { "Return", Qt::Key_Return, None, 36, 13 },
        KeyCase { "KeypadEnter", Qt::Key_Enter, Keypad, 104, 13 },
        KeyCase { "Escape", Qt::Key_Escape, None, 9, 27 },
        KeyCase { "Backtab", Qt::Key_Backtab, Qt::ShiftModifier, 23, 9 },
        KeyCase { "LetterA", Qt::Key_A, None, 38, 'A' },
        KeyCase { "DigitSeven", Qt::Key_7, None, 16, '7' },
        KeyCase { "KeypadSeven", Qt::Key_7, Keypad, 79, 103 },
        KeyCase { "F1", Qt::Key_F1, None, 67, 112 }, KeyCase { "F24", Qt::Key_F24, None, 0, 135 },
        KeyCase { "Left", Qt::Key_Left, None, 113, 37 },
        KeyCase { "Delete", Qt::Key_Delete, None, 119, 46 },
        KeyCase { "Minus", Qt::Key_Minus, None, 20, 189 },
        KeyCase { "KeypadMinus", Qt::Key_Minus, Keypad, 82, 109 },
        KeyCase { "PlusOffTheKeypadHasNoCode", Qt::Key_Plus, None, 0, 0 },
        KeyCase { "KeypadPlus", Qt::Key_Plus, Keypad, 86, 107 },
        KeyCase { "CyrillicLetterOnTheQKey", 0x0419, None, 24, 'Q' },
        KeyCase { "CyrillicLetterOnTheZKey", 0x042F, None, 52, 'Z' },
        KeyCase { "ShiftedSlashKey", Qt::Key_Question, Qt::ShiftModifier, 61, 191 },
        KeyCase { "ScanCodeBeforeTheLetters", 0x0419, None, 23, 0 },
        KeyCase { "ScanCodeAfterTheLetters", 0x0419, None, 62, 0 },
        KeyCase { "ReturnKeyAmongTheLetters", 0x0419, None, 36, 0 }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(ShiftMask, ShiftOneCtrlTwoAltFourAndNothingElse)
{
    EXPECT_EQ(ShiftMask(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftMask(Qt::ControlModifier), 2);
    EXPECT_EQ(ShiftMask(Qt::AltModifier), 4);
    EXPECT_EQ(ShiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // Qt sets KeypadModifier on keypad keys by itself, so counting it would report a modifier that
    // nobody holds.
    EXPECT_EQ(ShiftMask(Qt::MetaModifier | Qt::KeypadModifier), 0);
}

TEST(ButtonMask, LeftOneRightTwoMiddleFourAndNothingElse)
{
    EXPECT_EQ(ButtonMask(Qt::NoButton), 0);
    EXPECT_EQ(ButtonMask(Qt::LeftButton), 1);
    EXPECT_EQ(ButtonMask(Qt::RightButton), 2);
    EXPECT_EQ(ButtonMask(Qt::MiddleButton), 4);
    EXPECT_EQ(ButtonMask(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton), 7);
    EXPECT_EQ(ButtonMask(Qt::BackButton | Qt::ForwardButton), 0);
}

} // namespace
