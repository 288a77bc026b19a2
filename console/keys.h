// PC key codes and the one table that maps terminal keys to them.
#pragma once
#include <optional>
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
    kScanF1 = 59, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10,
    kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77,
    kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83,
    kScanF11 = 133, kScanF12 = 134,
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

// One entry of the key table: a scan code, the terminal's key name in the
// curses library (its KEY_ value, filled in by the terminal back end), and
// the escape sequences common terminals send for it.
struct KeyEntry {
    int scan;
    const char* name;
    std::string_view sequences[4];
};

// The whole table (F1-F12, arrows, Home, End, PgUp, PgDn, Ins, Del).
const KeyEntry* key_table(int* count);

// Extended code for Alt with a letter or digit (Alt-A is 256 + 30), or 0.
int alt_key(int ch);

// Result of matching the start of a byte sequence against the table.
enum class SeqMatch { None, Prefix, Full };
// Matches bytes that start with ESC. On Full, *code is the PC key code and
// *length the bytes used.
SeqMatch match_escape(std::string_view bytes, int* code, std::size_t* length);

// Maps a plain byte from the terminal to its PC code: LF and CR are Enter,
// DEL is Backspace, others are themselves.
int byte_to_key(unsigned char b);

}  // namespace con
