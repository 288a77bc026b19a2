// The key table shared by the terminal and the plain-input back ends.
#include "console/keys.h"

#include <cctype>

namespace con {
namespace {

const KeyEntry kTable[] = {
    {kScanF1, "F1", {"\x1bOP", "\x1b[11~", "\x1b[[A", {}}},
    {kScanF2, "F2", {"\x1bOQ", "\x1b[12~", "\x1b[[B", {}}},
    {kScanF3, "F3", {"\x1bOR", "\x1b[13~", "\x1b[[C", {}}},
    {kScanF4, "F4", {"\x1bOS", "\x1b[14~", "\x1b[[D", {}}},
    {kScanF5, "F5", {"\x1b[15~", "\x1b[[E", {}, {}}},
    {kScanF6, "F6", {"\x1b[17~", {}, {}, {}}},
    {kScanF7, "F7", {"\x1b[18~", {}, {}, {}}},
    {kScanF8, "F8", {"\x1b[19~", {}, {}, {}}},
    {kScanF9, "F9", {"\x1b[20~", {}, {}, {}}},
    {kScanF10, "F10", {"\x1b[21~", {}, {}, {}}},
    {kScanF11, "F11", {"\x1b[23~", {}, {}, {}}},
    {kScanF12, "F12", {"\x1b[24~", {}, {}, {}}},
    {kScanUp, "Up", {"\x1b[A", "\x1bOA", {}, {}}},
    {kScanDown, "Down", {"\x1b[B", "\x1bOB", {}, {}}},
    {kScanRight, "Right", {"\x1b[C", "\x1bOC", {}, {}}},
    {kScanLeft, "Left", {"\x1b[D", "\x1bOD", {}, {}}},
    {kScanHome, "Home", {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}},
    {kScanEnd, "End", {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}},
    {kScanPgUp, "PgUp", {"\x1b[5~", {}, {}, {}}},
    {kScanPgDn, "PgDn", {"\x1b[6~", {}, {}, {}}},
    {kScanIns, "Ins", {"\x1b[2~", {}, {}, {}}},
    {kScanDel, "Del", {"\x1b[3~", {}, {}, {}}},
};

// Scan codes of the letter keys A to Z, and of the digit row 1 to 0 with Alt.
const int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

const KeyEntry* key_table(int* count) {
    *count = static_cast<int>(sizeof kTable / sizeof kTable[0]);
    return kTable;
}

int alt_key(int ch) {
    if (ch >= 'a' && ch <= 'z') return kExtended + kLetterScan[ch - 'a'];
    if (ch >= 'A' && ch <= 'Z') return kExtended + kLetterScan[ch - 'A'];
    if (ch >= '1' && ch <= '9') return kExtended + 120 + (ch - '1');
    if (ch == '0') return kExtended + 129;
    return 0;
}

SeqMatch match_escape(std::string_view bytes, int* code, std::size_t* length) {
    bool prefix = false;
    for (const KeyEntry& e : kTable)
        for (std::string_view s : e.sequences) {
            if (s.empty()) continue;
            if (bytes.size() >= s.size() && bytes.substr(0, s.size()) == s) {
                *code = kExtended + e.scan;
                *length = s.size();
                return SeqMatch::Full;
            }
            if (bytes.size() < s.size() && s.substr(0, bytes.size()) == bytes) prefix = true;
        }
    if (bytes.size() >= 2 && bytes[0] == '\x1b') {
        unsigned char c = static_cast<unsigned char>(bytes[1]);
        if (!prefix && std::isalnum(c)) {
            *code = alt_key(c);
            *length = 2;
            return SeqMatch::Full;
        }
    }
    return prefix ? SeqMatch::Prefix : SeqMatch::None;
}

int byte_to_key(unsigned char b) {
    if (b == '\n' || b == '\r') return kEnter;
    if (b == 0x7F) return kBackspace;
    return b;
}

}  // namespace con
