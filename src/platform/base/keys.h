// Key codes. A character key is its code page 437 byte (1 to 255); every other key is KEY_EXT
// plus its scan code on the PC keyboard.
#pragma once

namespace qv {

using key_code = int;

inline constexpr key_code KEY_CTRL_C = 0x03;
inline constexpr key_code KEY_BACKSPACE = 0x08;
inline constexpr key_code KEY_TAB = 0x09;
inline constexpr key_code KEY_ENTER = 0x0D;
inline constexpr key_code KEY_ESC = 0x1B;
inline constexpr key_code KEY_CTRL_BACKSPACE = 0x7F;

inline constexpr key_code KEY_EXT = 0x700;

inline constexpr key_code KEY_SHIFT_TAB = KEY_EXT + 0x0F;
inline constexpr key_code KEY_ALT_P = KEY_EXT + 0x19;

inline constexpr key_code KEY_F1 = KEY_EXT + 0x3B;
inline constexpr key_code KEY_F2 = KEY_EXT + 0x3C;
inline constexpr key_code KEY_F3 = KEY_EXT + 0x3D;
inline constexpr key_code KEY_F4 = KEY_EXT + 0x3E;
inline constexpr key_code KEY_F5 = KEY_EXT + 0x3F;
inline constexpr key_code KEY_F6 = KEY_EXT + 0x40;
inline constexpr key_code KEY_F7 = KEY_EXT + 0x41;
inline constexpr key_code KEY_F8 = KEY_EXT + 0x42;
inline constexpr key_code KEY_F9 = KEY_EXT + 0x43;
inline constexpr key_code KEY_F10 = KEY_EXT + 0x44;
inline constexpr key_code KEY_F11 = KEY_EXT + 0x85;
inline constexpr key_code KEY_F12 = KEY_EXT + 0x86;

inline constexpr key_code KEY_HOME = KEY_EXT + 0x47;
inline constexpr key_code KEY_UP = KEY_EXT + 0x48;
inline constexpr key_code KEY_PGUP = KEY_EXT + 0x49;
inline constexpr key_code KEY_LEFT = KEY_EXT + 0x4B;
inline constexpr key_code KEY_RIGHT = KEY_EXT + 0x4D;
inline constexpr key_code KEY_END = KEY_EXT + 0x4F;
inline constexpr key_code KEY_DOWN = KEY_EXT + 0x50;
inline constexpr key_code KEY_PGDN = KEY_EXT + 0x51;
inline constexpr key_code KEY_INS = KEY_EXT + 0x52;
inline constexpr key_code KEY_DEL = KEY_EXT + 0x53;

inline constexpr key_code KEY_SHIFT_F1 = KEY_EXT + 0x54;
inline constexpr key_code KEY_SHIFT_F8 = KEY_EXT + 0x5B;
inline constexpr key_code KEY_SHIFT_F9 = KEY_EXT + 0x5C;
inline constexpr key_code KEY_CTRL_F1 = KEY_EXT + 0x5E;
inline constexpr key_code KEY_CTRL_F2 = KEY_EXT + 0x5F;
inline constexpr key_code KEY_CTRL_F5 = KEY_EXT + 0x62;
inline constexpr key_code KEY_ALT_F1 = KEY_EXT + 0x68;
inline constexpr key_code KEY_ALT_F2 = KEY_EXT + 0x69;

inline constexpr key_code KEY_CTRL_LEFT = KEY_EXT + 0x73;
inline constexpr key_code KEY_CTRL_RIGHT = KEY_EXT + 0x74;
inline constexpr key_code KEY_CTRL_END = KEY_EXT + 0x75;
inline constexpr key_code KEY_CTRL_PGDN = KEY_EXT + 0x76;
inline constexpr key_code KEY_CTRL_HOME = KEY_EXT + 0x77;
inline constexpr key_code KEY_CTRL_PGUP = KEY_EXT + 0x84;

// The PC keyboard has no codes for these two, so they take numbers that it leaves free.
inline constexpr key_code KEY_SHIFT_UP = KEY_EXT + 0xC8;
inline constexpr key_code KEY_SHIFT_DOWN = KEY_EXT + 0xD0;

// Whether a key types a visible character or a blank.
constexpr bool is_printable(key_code key) {
    return key >= ' ' && key <= 0xFF && key != KEY_CTRL_BACKSPACE;
}

constexpr key_code key_for(char character) {
    return static_cast<unsigned char>(character);
}

}  // namespace qv
