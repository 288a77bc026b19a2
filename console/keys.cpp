// The common table of key sequences, shared by the terminal and the
// plain-input back ends, and the Alt codes of the letter and digit keys.
#include "console/keys.h"

namespace con {
namespace {

const KeyEntry kTable[] = {
    {kScanF1, {"\x1bOP", "\x1b[11~", "\x1b[[A", {}}},
    {kScanF2, {"\x1bOQ", "\x1b[12~", "\x1b[[B", {}}},
    {kScanF3, {"\x1bOR", "\x1b[13~", "\x1b[[C", {}}},
    {kScanF4, {"\x1bOS", "\x1b[14~", "\x1b[[D", {}}},
    {kScanF5, {"\x1b[15~", "\x1b[[E", {}, {}}},
    {kScanF6, {"\x1b[17~", {}, {}, {}}},
    {kScanF7, {"\x1b[18~", {}, {}, {}}},
    {kScanF8, {"\x1b[19~", {}, {}, {}}},
    {kScanF9, {"\x1b[20~", {}, {}, {}}},
    {kScanF10, {"\x1b[21~", {}, {}, {}}},
    {kScanF11, {"\x1b[23~", {}, {}, {}}},
    {kScanF12, {"\x1b[24~", {}, {}, {}}},
    {kScanUp, {"\x1b[A", "\x1bOA", {}, {}}},
    {kScanDown, {"\x1b[B", "\x1bOB", {}, {}}},
    {kScanRight, {"\x1b[C", "\x1bOC", {}, {}}},
    {kScanLeft, {"\x1b[D", "\x1bOD", {}, {}}},
    {kScanHome, {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}},
    {kScanEnd, {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~"}},
    {kScanPgUp, {"\x1b[5~", {}, {}, {}}},
    {kScanPgDn, {"\x1b[6~", {}, {}, {}}},
    {kScanIns, {"\x1b[2~", {}, {}, {}}},
    {kScanDel, {"\x1b[3~", {}, {}, {}}},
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

}  // namespace con
