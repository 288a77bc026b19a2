// PC key codes and the one table that maps terminal keys to them.
#pragma once
#include <string_view>

namespace con {

// Codes as the main program's key poll returns them: the character code, or
// 256 plus the scan code for an extended key.
inline constexpr int kExtended = 256;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;

// Scan codes of the extended keys.
enum Scan : int {
    kScanF1 = 59,
    kScanF2,
    kScanF3,
    kScanF4,
    kScanF5,
    kScanF6,
    kScanF7,
    kScanF8,
    kScanF9,
    kScanF10,
    kScanHome = 71,
    kScanUp = 72,
    kScanPgUp = 73,
    kScanLeft = 75,
    kScanRight = 77,
    kScanEnd = 79,
    kScanDown = 80,
    kScanPgDn = 81,
    kScanIns = 82,
    kScanDel = 83,
    kScanF11 = 133,
    kScanF12 = 134,
};

inline constexpr int kF1 = kExtended + kScanF1;      // 315
inline constexpr int kUp = kExtended + kScanUp;      // 328
inline constexpr int kPgUp = kExtended + kScanPgUp;  // 329
inline constexpr int kDown = kExtended + kScanDown;  // 336
inline constexpr int kPgDn = kExtended + kScanPgDn;  // 337
inline constexpr int kLeft = kExtended + kScanLeft;
inline constexpr int kRight = kExtended + kScanRight;
inline constexpr int kHome = kExtended + kScanHome;
inline constexpr int kEnd = kExtended + kScanEnd;

// Scan codes of keys with modifiers, as a PC keyboard gives them.
inline constexpr int kScanShiftTab = 15;
inline constexpr int kScanShiftF1 = 84;                                           // to Shift-F10, 93
inline constexpr int kScanCtrlF1 = 94;                                            // to Ctrl-F10, 103
inline constexpr int kScanAltF1 = 104;                                            // to Alt-F10, 113
inline constexpr int kScanShiftF11 = 135, kScanCtrlF11 = 137, kScanAltF11 = 139;  // F12: one more

// A key that no PC key gives: a sequence that names no key, or a character
// that code page 437 lacks. Every screen refuses it; the utilities read it
// as 0 followed by 255.
inline constexpr int kUnknownKey = kExtended + 255;

// One entry of the common table: a scan code and the escape sequences
// common terminals send for it where their descriptions may lack them.
struct KeyEntry {
    int scan;
    std::string_view sequences[4];
};

// The whole table (F1-F12, arrows, Home, End, PgUp, PgDn, Ins, Del).
const KeyEntry* key_table(int* count);

// Extended code for Alt with a letter or digit (Alt-A is 256 + 30), or 0.
int alt_key(int ch);

}  // namespace con
