#pragma once

#include <Qt>
#include <QtGlobal>

#include <cstdint>

// Qt's keys, modifiers and mouse buttons in the codes the button's events carry: the classic
// virtual-key codes, Shift 1 | Ctrl 2 | Alt 4, and left 1 | right 2 | middle 4.
std::int16_t ShiftMask(Qt::KeyboardModifiers m);
std::int16_t ButtonMask(Qt::MouseButtons b);
// The virtual-key code of a Qt key (0 when it has none); scanCode is the X11 key code, which
// names the physical key where the layout's letter has no code of its own.
std::int16_t VirtualKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode);
