// Key events as the controls report them to their hosts: Windows virtual-key codes
// (F1 112, F10 121, keypad plus 107, …) and the modifier mask 1 Shift, 2 Ctrl, 4 Alt.
// Every translation from Qt's key events happens here.
#pragma once

#include <Qt>

class QKeyEvent;

namespace ShiftMask {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}

namespace VirtualKey {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Prior = 33;
constexpr int Next = 34;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int F1 = 112;
constexpr int F10 = 121;
}

// The virtual-key code of a Qt key; keypadKey tells the keys of the numeric keypad
// apart. 0 for keys that have no code.
int virtualKeyCode(int qtKey, bool keypadKey);

// The Shift/Ctrl/Alt mask of Qt keyboard modifiers.
int modifierMask(Qt::KeyboardModifiers modifiers);

int virtualKeyCode(const QKeyEvent &event);
int modifierMask(const QKeyEvent &event);
