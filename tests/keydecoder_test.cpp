// The key decoder: terminal bytes to PC key codes, by the grammar of escape
// sequences, for the sequences that common terminals send.
#include "console/keydecoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/keys.h"

using namespace con;

namespace {

// PC codes written out independently of the decoder's tables.
constexpr int kIns = 256 + 82, kDel = 256 + 83, kShiftTab = 256 + 15;
// F1 to F10 are 256 + 58 + n, so F(1) is 256 + 59 and F(10) is 256 + 68. F11 and F12 use 122 + n
// instead, giving 256 + 133 and 256 + 134.
constexpr int F(int n) { return n <= 10 ? 256 + 58 + n : 256 + 122 + n; }       // F11 133, F12 134
// This uses the same split as F: ShiftF(1) is 256 + 84 and ShiftF(11) is 256 + 135.
constexpr int ShiftF(int n) { return n <= 10 ? 256 + 83 + n : 256 + 124 + n; }  // 84..93, 135, 136
// CtrlF(1) is 256 + 94 and CtrlF(11) is 256 + 137.
constexpr int CtrlF(int n) { return n <= 10 ? 256 + 93 + n : 256 + 126 + n; }   // 94..103, 137, 138
// AltF(1) is 256 + 104 and AltF(11) is 256 + 139.
constexpr int AltF(int n) { return n <= 10 ? 256 + 103 + n : 256 + 128 + n; }   // 104..113, 139, 140
// Ctrl maps each of the ten navigation keys to its own code. Any other key gives -1.
int Ctrl(int key) {
    switch (key) {
        // The codes are not in key order: Up is 256 + 141 and Down is 256 + 145, while Left and
        // Right are 256 + 115 and 256 + 116.
        case kUp: return 256 + 141;
        case kDown: return 256 + 145;
        case kLeft: return 256 + 115;
        case kRight: return 256 + 116;
        case kHome: return 256 + 119;
        case kEnd: return 256 + 117;
        case kPgUp: return 256 + 132;
        case kPgDn: return 256 + 118;
        case kIns: return 256 + 146;
        case kDel: return 256 + 147;
        default: return -1;
    }
}
// Alt has the same ten keys as Ctrl, with separate codes. Any other key gives -1.
int Alt(int key) {
    switch (key) {
        // Alt codes run from 256 + 151 (Home) to 256 + 163 (Del), with no two keys sharing a
        // value.
        case kUp: return 256 + 152;
        case kDown: return 256 + 160;
        case kLeft: return 256 + 155;
        case kRight: return 256 + 157;
        case kHome: return 256 + 151;
        case kEnd: return 256 + 159;
        case kPgUp: return 256 + 153;
        case kPgDn: return 256 + 161;
        case kIns: return 256 + 162;
        case kDel: return 256 + 163;
        default: return -1;
    }
}

// This builds the decoder as a terminal would use it: UTF-8 input, LF not taken as Enter, and the
// common sequences named. Each call gives a fresh decoder, so no partial sequence is carried from
// one case to another.
KeyDecoder terminal_decoder() {
    KeyDecoder d(DecoderOptions{.utf8 = true, .line_feed_is_enter = false});
    d.name_common_sequences();
    return d;
}

// All the keys that the bytes give, fed at once, then the delay's end.
std::vector<int> decode(KeyDecoder d, const std::string& bytes) {
    // d is a by-value parameter, so the decoder a caller passes in is left as it was.
    std::vector<int> keys;
    // next returns what the fed bytes complete. flush then gives out whatever is still held, as
    // when the wait for more bytes ends, so an unfinished sequence also ends as keys. Both loops
    // stop on 0, which is never a key.
    d.feed(bytes);
    while (int k = d.next()) keys.push_back(k);
    while (int k = d.flush()) keys.push_back(k);
    return keys;
}

// This is the common case: the bytes are decoded by a fresh terminal decoder.
std::vector<int> decode(const std::string& bytes) { return decode(terminal_decoder(), bytes); }

// One key definition, holding the terminal it comes from, the bytes it sends and the PC code
// expected. The term field appears only in failure messages; one decoder serves every terminal.
struct TermCase {
    const char* term;
    const char* bytes;
    // In the table the modifier parameter decides the code. 2 (Shift) leaves arrows and editing
    // keys unchanged. 3 and 4 give the Alt code, 5 and 6 give the Ctrl code, and 7 gives the Alt
    // code. So Shift never changes a key, and Alt outranks Ctrl.
    int code;
};

// The key definitions of each terminal description (infocmp -x), with the
// PC key each one must give: xterm's F13-F63 are F1-F12 with Shift, Ctrl,
// Ctrl-Shift, Alt and Alt-Shift (a PC keyboard has no Ctrl-Shift or
// Alt-Shift F-key of its own, so Ctrl and Alt decide); a VT220's F13-F20
// are keys a PC does not have.
const TermCase kTermCases[] = {
    {"xterm-256color", "\x1b[3;2~", kDel},          // kDC
    {"xterm-256color", "\x1b[3;3~", Alt(kDel)},     // kDC3
    {"xterm-256color", "\x1b[3;4~", Alt(kDel)},     // kDC4
    {"xterm-256color", "\x1b[3;5~", Ctrl(kDel)},    // kDC5
    {"xterm-256color", "\x1b[3;6~", Ctrl(kDel)},    // kDC6
    {"xterm-256color", "\x1b[3;7~", Alt(kDel)},     // kDC7
    {"xterm-256color", "\x1b[1;2B", kDown},         // kDN
    {"xterm-256color", "\x1b[1;3B", Alt(kDown)},    // kDN3
    {"xterm-256color", "\x1b[1;4B", Alt(kDown)},    // kDN4
    {"xterm-256color", "\x1b[1;5B", Ctrl(kDown)},   // kDN5
    {"xterm-256color", "\x1b[1;6B", Ctrl(kDown)},   // kDN6
    {"xterm-256color", "\x1b[1;7B", Alt(kDown)},    // kDN7
    {"xterm-256color", "\x1b[1;2F", kEnd},          // kEND
    {"xterm-256color", "\x1b[1;3F", Alt(kEnd)},     // kEND3
    {"xterm-256color", "\x1b[1;4F", Alt(kEnd)},     // kEND4
    {"xterm-256color", "\x1b[1;5F", Ctrl(kEnd)},    // kEND5
    {"xterm-256color", "\x1b[1;6F", Ctrl(kEnd)},    // kEND6
    {"xterm-256color", "\x1b[1;7F", Alt(kEnd)},     // kEND7
    {"xterm-256color", "\x1b[1;2H", kHome},         // kHOM
    {"xterm-256color", "\x1b[1;3H", Alt(kHome)},    // kHOM3
    {"xterm-256color", "\x1b[1;4H", Alt(kHome)},    // kHOM4
    {"xterm-256color", "\x1b[1;5H", Ctrl(kHome)},   // kHOM5
    {"xterm-256color", "\x1b[1;6H", Ctrl(kHome)},   // kHOM6
    {"xterm-256color", "\x1b[1;7H", Alt(kHome)},    // kHOM7
    {"xterm-256color", "\x1b[2;2~", kIns},          // kIC
    {"xterm-256color", "\x1b[2;3~", Alt(kIns)},     // kIC3
    {"xterm-256color", "\x1b[2;4~", Alt(kIns)},     // kIC4
    {"xterm-256color", "\x1b[2;5~", Ctrl(kIns)},    // kIC5
    {"xterm-256color", "\x1b[2;6~", Ctrl(kIns)},    // kIC6
    {"xterm-256color", "\x1b[2;7~", Alt(kIns)},     // kIC7
    {"xterm-256color", "\x1b[1;2D", kLeft},         // kLFT
    {"xterm-256color", "\x1b[1;3D", Alt(kLeft)},    // kLFT3
    {"xterm-256color", "\x1b[1;4D", Alt(kLeft)},    // kLFT4
    {"xterm-256color", "\x1b[1;5D", Ctrl(kLeft)},   // kLFT5
    {"xterm-256color", "\x1b[1;6D", Ctrl(kLeft)},   // kLFT6
    {"xterm-256color", "\x1b[1;7D", Alt(kLeft)},    // kLFT7
    {"xterm-256color", "\x1b[6;2~", kPgDn},         // kNXT
    {"xterm-256color", "\x1b[6;3~", Alt(kPgDn)},    // kNXT3
    {"xterm-256color", "\x1b[6;4~", Alt(kPgDn)},    // kNXT4
    {"xterm-256color", "\x1b[6;5~", Ctrl(kPgDn)},   // kNXT5
    {"xterm-256color", "\x1b[6;6~", Ctrl(kPgDn)},   // kNXT6
    {"xterm-256color", "\x1b[6;7~", Alt(kPgDn)},    // kNXT7
    {"xterm-256color", "\x1b[5;2~", kPgUp},         // kPRV
    {"xterm-256color", "\x1b[5;3~", Alt(kPgUp)},    // kPRV3
    {"xterm-256color", "\x1b[5;4~", Alt(kPgUp)},    // kPRV4
    {"xterm-256color", "\x1b[5;5~", Ctrl(kPgUp)},   // kPRV5
    {"xterm-256color", "\x1b[5;6~", Ctrl(kPgUp)},   // kPRV6
    {"xterm-256color", "\x1b[5;7~", Alt(kPgUp)},    // kPRV7
    {"xterm-256color", "\x1b[1;2C", kRight},        // kRIT
    {"xterm-256color", "\x1b[1;3C", Alt(kRight)},   // kRIT3
    {"xterm-256color", "\x1b[1;4C", Alt(kRight)},   // kRIT4
    {"xterm-256color", "\x1b[1;5C", Ctrl(kRight)},  // kRIT5
    {"xterm-256color", "\x1b[1;6C", Ctrl(kRight)},  // kRIT6
    {"xterm-256color", "\x1b[1;7C", Alt(kRight)},   // kRIT7
    {"xterm-256color", "\x1b[1;2A", kUp},           // kUP
    {"xterm-256color", "\x1b[1;3A", Alt(kUp)},      // kUP3
    {"xterm-256color", "\x1b[1;4A", Alt(kUp)},      // kUP4
    {"xterm-256color", "\x1b[1;5A", Ctrl(kUp)},     // kUP5
    {"xterm-256color", "\x1b[1;6A", Ctrl(kUp)},     // kUP6
    {"xterm-256color", "\x1b[1;7A", Alt(kUp)},      // kUP7
    {"xterm-256color", "\x1bOw", '7'},              // ka1
    {"xterm-256color", "\x1bOy", '9'},              // ka3
    {"xterm-256color", "\x1bOu", '5'},              // kb2
    {"xterm-256color", "\x1bOq", '1'},              // kc1
    {"xterm-256color", "\x1bOs", '3'},              // kc3
    {"xterm-256color", "\x1b[Z", kShiftTab},        // kcbt
    {"xterm-256color", "\x1bOD", kLeft},            // kcub1
    {"xterm-256color", "\x1bOB", kDown},            // kcud1
    {"xterm-256color", "\x1bOC", kRight},           // kcuf1
    {"xterm-256color", "\x1bOA", kUp},              // kcuu1
    {"xterm-256color", "\x1b[3~", kDel},            // kdch1
    {"xterm-256color", "\x1bOF", kEnd},             // kend
    {"xterm-256color", "\x1bOM", kEnter},           // kent
    {"xterm-256color", "\x1bOP", F(1)},             // kf1
    {"xterm-256color", "\x1b[21~", F(10)},          // kf10
    {"xterm-256color", "\x1b[23~", F(11)},          // kf11
    {"xterm-256color", "\x1b[24~", F(12)},          // kf12
    {"xterm-256color", "\x1b[1;2P", ShiftF(1)},     // kf13
    {"xterm-256color", "\x1b[1;2Q", ShiftF(2)},     // kf14
    {"xterm-256color", "\x1b[1;2R", ShiftF(3)},     // kf15
    {"xterm-256color", "\x1b[1;2S", ShiftF(4)},     // kf16
    {"xterm-256color", "\x1b[15;2~", ShiftF(5)},    // kf17
    {"xterm-256color", "\x1b[17;2~", ShiftF(6)},    // kf18
    {"xterm-256color", "\x1b[18;2~", ShiftF(7)},    // kf19
    {"xterm-256color", "\x1bOQ", F(2)},             // kf2
    {"xterm-256color", "\x1b[19;2~", ShiftF(8)},    // kf20
    {"xterm-256color", "\x1b[20;2~", ShiftF(9)},    // kf21
    {"xterm-256color", "\x1b[21;2~", ShiftF(10)},   // kf22
    {"xterm-256color", "\x1b[23;2~", ShiftF(11)},   // kf23
    {"xterm-256color", "\x1b[24;2~", ShiftF(12)},   // kf24
    {"xterm-256color", "\x1b[1;5P", CtrlF(1)},      // kf25
    {"xterm-256color", "\x1b[1;5Q", CtrlF(2)},      // kf26
    {"xterm-256color", "\x1b[1;5R", CtrlF(3)},      // kf27
    {"xterm-256color", "\x1b[1;5S", CtrlF(4)},      // kf28
    {"xterm-256color", "\x1b[15;5~", CtrlF(5)},     // kf29
    {"xterm-256color", "\x1bOR", F(3)},             // kf3
    {"xterm-256color", "\x1b[17;5~", CtrlF(6)},     // kf30
    {"xterm-256color", "\x1b[18;5~", CtrlF(7)},     // kf31
    {"xterm-256color", "\x1b[19;5~", CtrlF(8)},     // kf32
    {"xterm-256color", "\x1b[20;5~", CtrlF(9)},     // kf33
    {"xterm-256color", "\x1b[21;5~", CtrlF(10)},    // kf34
    {"xterm-256color", "\x1b[23;5~", CtrlF(11)},    // kf35
    {"xterm-256color", "\x1b[24;5~", CtrlF(12)},    // kf36
    {"xterm-256color", "\x1b[1;6P", CtrlF(1)},      // kf37
    {"xterm-256color", "\x1b[1;6Q", CtrlF(2)},      // kf38
    {"xterm-256color", "\x1b[1;6R", CtrlF(3)},      // kf39
    {"xterm-256color", "\x1bOS", F(4)},             // kf4
    {"xterm-256color", "\x1b[1;6S", CtrlF(4)},      // kf40
    {"xterm-256color", "\x1b[15;6~", CtrlF(5)},     // kf41
    {"xterm-256color", "\x1b[17;6~", CtrlF(6)},     // kf42
    {"xterm-256color", "\x1b[18;6~", CtrlF(7)},     // kf43
    {"xterm-256color", "\x1b[19;6~", CtrlF(8)},     // kf44
    {"xterm-256color", "\x1b[20;6~", CtrlF(9)},     // kf45
    {"xterm-256color", "\x1b[21;6~", CtrlF(10)},    // kf46
    {"xterm-256color", "\x1b[23;6~", CtrlF(11)},    // kf47
    {"xterm-256color", "\x1b[24;6~", CtrlF(12)},    // kf48
    {"xterm-256color", "\x1b[1;3P", AltF(1)},       // kf49
    {"xterm-256color", "\x1b[15~", F(5)},           // kf5
    {"xterm-256color", "\x1b[1;3Q", AltF(2)},       // kf50
    {"xterm-256color", "\x1b[1;3R", AltF(3)},       // kf51
    {"xterm-256color", "\x1b[1;3S", AltF(4)},       // kf52
    {"xterm-256color", "\x1b[15;3~", AltF(5)},      // kf53
    {"xterm-256color", "\x1b[17;3~", AltF(6)},      // kf54
    {"xterm-256color", "\x1b[18;3~", AltF(7)},      // kf55
    {"xterm-256color", "\x1b[19;3~", AltF(8)},      // kf56
    {"xterm-256color", "\x1b[20;3~", AltF(9)},      // kf57
    {"xterm-256color", "\x1b[21;3~", AltF(10)},     // kf58
    {"xterm-256color", "\x1b[23;3~", AltF(11)},     // kf59
    {"xterm-256color", "\x1b[17~", F(6)},           // kf6
    {"xterm-256color", "\x1b[24;3~", AltF(12)},     // kf60
    {"xterm-256color", "\x1b[1;4P", AltF(1)},       // kf61
    {"xterm-256color", "\x1b[1;4Q", AltF(2)},       // kf62
    {"xterm-256color", "\x1b[1;4R", AltF(3)},       // kf63
    {"xterm-256color", "\x1b[18~", F(7)},           // kf7
    {"xterm-256color", "\x1b[19~", F(8)},           // kf8
    {"xterm-256color", "\x1b[20~", F(9)},           // kf9
    {"xterm-256color", "\x1bOH", kHome},            // khome
    {"xterm-256color", "\x1b[2~", kIns},            // kich1
    {"xterm-256color", "\x1b[6~", kPgDn},           // knp
    {"xterm-256color", "\x1b[5~", kPgUp},           // kpp
    {"tmux-256color", "\x1b[3;2~", kDel},           // kDC
    {"tmux-256color", "\x1b[3;3~", Alt(kDel)},      // kDC3
    {"tmux-256color", "\x1b[3;4~", Alt(kDel)},      // kDC4
    {"tmux-256color", "\x1b[3;5~", Ctrl(kDel)},     // kDC5
    {"tmux-256color", "\x1b[3;6~", Ctrl(kDel)},     // kDC6
    {"tmux-256color", "\x1b[3;7~", Alt(kDel)},      // kDC7
    {"tmux-256color", "\x1b[1;2B", kDown},          // kDN
    {"tmux-256color", "\x1b[1;3B", Alt(kDown)},     // kDN3
    {"tmux-256color", "\x1b[1;4B", Alt(kDown)},     // kDN4
    {"tmux-256color", "\x1b[1;5B", Ctrl(kDown)},    // kDN5
    {"tmux-256color", "\x1b[1;6B", Ctrl(kDown)},    // kDN6
    {"tmux-256color", "\x1b[1;7B", Alt(kDown)},     // kDN7
    {"tmux-256color", "\x1b[1;2F", kEnd},           // kEND
    {"tmux-256color", "\x1b[1;3F", Alt(kEnd)},      // kEND3
    {"tmux-256color", "\x1b[1;4F", Alt(kEnd)},      // kEND4
    {"tmux-256color", "\x1b[1;5F", Ctrl(kEnd)},     // kEND5
    {"tmux-256color", "\x1b[1;6F", Ctrl(kEnd)},     // kEND6
    {"tmux-256color", "\x1b[1;7F", Alt(kEnd)},      // kEND7
    {"tmux-256color", "\x1b[1;2H", kHome},          // kHOM
    {"tmux-256color", "\x1b[1;3H", Alt(kHome)},     // kHOM3
    {"tmux-256color", "\x1b[1;4H", Alt(kHome)},     // kHOM4
    {"tmux-256color", "\x1b[1;5H", Ctrl(kHome)},    // kHOM5
    {"tmux-256color", "\x1b[1;6H", Ctrl(kHome)},    // kHOM6
    {"tmux-256color", "\x1b[1;7H", Alt(kHome)},     // kHOM7
    {"tmux-256color", "\x1b[2;2~", kIns},           // kIC
    {"tmux-256color", "\x1b[2;3~", Alt(kIns)},      // kIC3
    {"tmux-256color", "\x1b[2;4~", Alt(kIns)},      // kIC4
    {"tmux-256color", "\x1b[2;5~", Ctrl(kIns)},     // kIC5
    {"tmux-256color", "\x1b[2;6~", Ctrl(kIns)},     // kIC6
    {"tmux-256color", "\x1b[2;7~", Alt(kIns)},      // kIC7
    {"tmux-256color", "\x1b[1;2D", kLeft},          // kLFT
    {"tmux-256color", "\x1b[1;3D", Alt(kLeft)},     // kLFT3
    {"tmux-256color", "\x1b[1;4D", Alt(kLeft)},     // kLFT4
    {"tmux-256color", "\x1b[1;5D", Ctrl(kLeft)},    // kLFT5
    {"tmux-256color", "\x1b[1;6D", Ctrl(kLeft)},    // kLFT6
    {"tmux-256color", "\x1b[1;7D", Alt(kLeft)},     // kLFT7
    {"tmux-256color", "\x1b[6;2~", kPgDn},          // kNXT
    {"tmux-256color", "\x1b[6;3~", Alt(kPgDn)},     // kNXT3
    {"tmux-256color", "\x1b[6;4~", Alt(kPgDn)},     // kNXT4
    {"tmux-256color", "\x1b[6;5~", Ctrl(kPgDn)},    // kNXT5
    {"tmux-256color", "\x1b[6;6~", Ctrl(kPgDn)},    // kNXT6
    {"tmux-256color", "\x1b[6;7~", Alt(kPgDn)},     // kNXT7
    {"tmux-256color", "\x1b[5;2~", kPgUp},          // kPRV
    {"tmux-256color", "\x1b[5;3~", Alt(kPgUp)},     // kPRV3
    {"tmux-256color", "\x1b[5;4~", Alt(kPgUp)},     // kPRV4
    {"tmux-256color", "\x1b[5;5~", Ctrl(kPgUp)},    // kPRV5
    {"tmux-256color", "\x1b[5;6~", Ctrl(kPgUp)},    // kPRV6
    {"tmux-256color", "\x1b[5;7~", Alt(kPgUp)},     // kPRV7
    {"tmux-256color", "\x1b[1;2C", kRight},         // kRIT
    {"tmux-256color", "\x1b[1;3C", Alt(kRight)},    // kRIT3
    {"tmux-256color", "\x1b[1;4C", Alt(kRight)},    // kRIT4
    {"tmux-256color", "\x1b[1;5C", Ctrl(kRight)},   // kRIT5
    {"tmux-256color", "\x1b[1;6C", Ctrl(kRight)},   // kRIT6
    {"tmux-256color", "\x1b[1;7C", Alt(kRight)},    // kRIT7
    {"tmux-256color", "\x1b[1;2A", kUp},            // kUP
    {"tmux-256color", "\x1b[1;3A", Alt(kUp)},       // kUP3
    {"tmux-256color", "\x1b[1;4A", Alt(kUp)},       // kUP4
    {"tmux-256color", "\x1b[1;5A", Ctrl(kUp)},      // kUP5
    {"tmux-256color", "\x1b[1;6A", Ctrl(kUp)},      // kUP6
    {"tmux-256color", "\x1b[1;7A", Alt(kUp)},       // kUP7
    {"tmux-256color", "\x1b[Z", kShiftTab},         // kcbt
    {"tmux-256color", "\x1bOD", kLeft},             // kcub1
    {"tmux-256color", "\x1bOB", kDown},             // kcud1
    {"tmux-256color", "\x1bOC", kRight},            // kcuf1
    {"tmux-256color", "\x1bOA", kUp},               // kcuu1
    {"tmux-256color", "\x1b[3~", kDel},             // kdch1
    {"tmux-256color", "\x1b[4~", kEnd},             // kend
    {"tmux-256color", "\x1bOP", F(1)},              // kf1
    {"tmux-256color", "\x1b[21~", F(10)},           // kf10
    {"tmux-256color", "\x1b[23~", F(11)},           // kf11
    {"tmux-256color", "\x1b[24~", F(12)},           // kf12
    {"tmux-256color", "\x1b[1;2P", ShiftF(1)},      // kf13
    {"tmux-256color", "\x1b[1;2Q", ShiftF(2)},      // kf14
    {"tmux-256color", "\x1b[1;2R", ShiftF(3)},      // kf15
    {"tmux-256color", "\x1b[1;2S", ShiftF(4)},      // kf16
    {"tmux-256color", "\x1b[15;2~", ShiftF(5)},     // kf17
    {"tmux-256color", "\x1b[17;2~", ShiftF(6)},     // kf18
    {"tmux-256color", "\x1b[18;2~", ShiftF(7)},     // kf19
    {"tmux-256color", "\x1bOQ", F(2)},              // kf2
    {"tmux-256color", "\x1b[19;2~", ShiftF(8)},     // kf20
    {"tmux-256color", "\x1b[20;2~", ShiftF(9)},     // kf21
    {"tmux-256color", "\x1b[21;2~", ShiftF(10)},    // kf22
    {"tmux-256color", "\x1b[23;2~", ShiftF(11)},    // kf23
    {"tmux-256color", "\x1b[24;2~", ShiftF(12)},    // kf24
    {"tmux-256color", "\x1b[1;5P", CtrlF(1)},       // kf25
    {"tmux-256color", "\x1b[1;5Q", CtrlF(2)},       // kf26
    {"tmux-256color", "\x1b[1;5R", CtrlF(3)},       // kf27
    {"tmux-256color", "\x1b[1;5S", CtrlF(4)},       // kf28
    {"tmux-256color", "\x1b[15;5~", CtrlF(5)},      // kf29
    {"tmux-256color", "\x1bOR", F(3)},              // kf3
    {"tmux-256color", "\x1b[17;5~", CtrlF(6)},      // kf30
    {"tmux-256color", "\x1b[18;5~", CtrlF(7)},      // kf31
    {"tmux-256color", "\x1b[19;5~", CtrlF(8)},      // kf32
    {"tmux-256color", "\x1b[20;5~", CtrlF(9)},      // kf33
    {"tmux-256color", "\x1b[21;5~", CtrlF(10)},     // kf34
    {"tmux-256color", "\x1b[23;5~", CtrlF(11)},     // kf35
    {"tmux-256color", "\x1b[24;5~", CtrlF(12)},     // kf36
    {"tmux-256color", "\x1b[1;6P", CtrlF(1)},       // kf37
    {"tmux-256color", "\x1b[1;6Q", CtrlF(2)},       // kf38
    {"tmux-256color", "\x1b[1;6R", CtrlF(3)},       // kf39
    {"tmux-256color", "\x1bOS", F(4)},              // kf4
    {"tmux-256color", "\x1b[1;6S", CtrlF(4)},       // kf40
    {"tmux-256color", "\x1b[15;6~", CtrlF(5)},      // kf41
    {"tmux-256color", "\x1b[17;6~", CtrlF(6)},      // kf42
    {"tmux-256color", "\x1b[18;6~", CtrlF(7)},      // kf43
    {"tmux-256color", "\x1b[19;6~", CtrlF(8)},      // kf44
    {"tmux-256color", "\x1b[20;6~", CtrlF(9)},      // kf45
    {"tmux-256color", "\x1b[21;6~", CtrlF(10)},     // kf46
    {"tmux-256color", "\x1b[23;6~", CtrlF(11)},     // kf47
    {"tmux-256color", "\x1b[24;6~", CtrlF(12)},     // kf48
    {"tmux-256color", "\x1b[1;3P", AltF(1)},        // kf49
    {"tmux-256color", "\x1b[15~", F(5)},            // kf5
    {"tmux-256color", "\x1b[1;3Q", AltF(2)},        // kf50
    {"tmux-256color", "\x1b[1;3R", AltF(3)},        // kf51
    {"tmux-256color", "\x1b[1;3S", AltF(4)},        // kf52
    {"tmux-256color", "\x1b[15;3~", AltF(5)},       // kf53
    {"tmux-256color", "\x1b[17;3~", AltF(6)},       // kf54
    {"tmux-256color", "\x1b[18;3~", AltF(7)},       // kf55
    {"tmux-256color", "\x1b[19;3~", AltF(8)},       // kf56
    {"tmux-256color", "\x1b[20;3~", AltF(9)},       // kf57
    {"tmux-256color", "\x1b[21;3~", AltF(10)},      // kf58
    {"tmux-256color", "\x1b[23;3~", AltF(11)},      // kf59
    {"tmux-256color", "\x1b[17~", F(6)},            // kf6
    {"tmux-256color", "\x1b[24;3~", AltF(12)},      // kf60
    {"tmux-256color", "\x1b[1;4P", AltF(1)},        // kf61
    {"tmux-256color", "\x1b[1;4Q", AltF(2)},        // kf62
    {"tmux-256color", "\x1b[1;4R", AltF(3)},        // kf63
    {"tmux-256color", "\x1b[18~", F(7)},            // kf7
    {"tmux-256color", "\x1b[19~", F(8)},            // kf8
    {"tmux-256color", "\x1b[20~", F(9)},            // kf9
    {"tmux-256color", "\x1b[1~", kHome},            // khome
    {"tmux-256color", "\x1b[2~", kIns},             // kich1
    {"tmux-256color", "\x1b[6~", kPgDn},            // knp
    {"tmux-256color", "\x1b[5~", kPgUp},            // kpp
    {"screen", "\x1b[Z", kShiftTab},                // kcbt
    {"screen", "\x1bOD", kLeft},                    // kcub1
    {"screen", "\x1bOB", kDown},                    // kcud1
    {"screen", "\x1bOC", kRight},                   // kcuf1
    {"screen", "\x1bOA", kUp},                      // kcuu1
    {"screen", "\x1b[3~", kDel},                    // kdch1
    {"screen", "\x1b[4~", kEnd},                    // kend
    {"screen", "\x1bOP", F(1)},                     // kf1
    {"screen", "\x1b[21~", F(10)},                  // kf10
    {"screen", "\x1b[23~", F(11)},                  // kf11
    {"screen", "\x1b[24~", F(12)},                  // kf12
    {"screen", "\x1bOQ", F(2)},                     // kf2
    {"screen", "\x1bOR", F(3)},                     // kf3
    {"screen", "\x1bOS", F(4)},                     // kf4
    {"screen", "\x1b[15~", F(5)},                   // kf5
    {"screen", "\x1b[17~", F(6)},                   // kf6
    {"screen", "\x1b[18~", F(7)},                   // kf7
    {"screen", "\x1b[19~", F(8)},                   // kf8
    {"screen", "\x1b[20~", F(9)},                   // kf9
    {"screen", "\x1b[1~", kHome},                   // khome
    {"screen", "\x1b[2~", kIns},                    // kich1
    {"screen", "\x1b[6~", kPgDn},                   // knp
    {"screen", "\x1b[5~", kPgUp},                   // kpp
    {"screen-256color", "\x1b[Z", kShiftTab},       // kcbt
    {"screen-256color", "\x1bOD", kLeft},           // kcub1
    {"screen-256color", "\x1bOB", kDown},           // kcud1
    {"screen-256color", "\x1bOC", kRight},          // kcuf1
    {"screen-256color", "\x1bOA", kUp},             // kcuu1
    {"screen-256color", "\x1b[3~", kDel},           // kdch1
    {"screen-256color", "\x1b[4~", kEnd},           // kend
    {"screen-256color", "\x1bOP", F(1)},            // kf1
    {"screen-256color", "\x1b[21~", F(10)},         // kf10
    {"screen-256color", "\x1b[23~", F(11)},         // kf11
    {"screen-256color", "\x1b[24~", F(12)},         // kf12
    {"screen-256color", "\x1bOQ", F(2)},            // kf2
    {"screen-256color", "\x1bOR", F(3)},            // kf3
    {"screen-256color", "\x1bOS", F(4)},            // kf4
    {"screen-256color", "\x1b[15~", F(5)},          // kf5
    {"screen-256color", "\x1b[17~", F(6)},          // kf6
    {"screen-256color", "\x1b[18~", F(7)},          // kf7
    {"screen-256color", "\x1b[19~", F(8)},          // kf8
    {"screen-256color", "\x1b[20~", F(9)},          // kf9
    {"screen-256color", "\x1b[1~", kHome},          // khome
    {"screen-256color", "\x1b[2~", kIns},           // kich1
    {"screen-256color", "\x1b[6~", kPgDn},          // knp
    {"screen-256color", "\x1b[5~", kPgUp},          // kpp
    {"linux", "\x1b[G", kUnknownKey},               // kb2
    {"linux", "\x1b[D", kLeft},                     // kcub1
    {"linux", "\x1b[B", kDown},                     // kcud1
    {"linux", "\x1b[C", kRight},                    // kcuf1
    {"linux", "\x1b[A", kUp},                       // kcuu1
    {"linux", "\x1b[3~", kDel},                     // kdch1
    {"linux", "\x1b[4~", kEnd},                     // kend
    {"linux", "\x1b[[A", F(1)},                     // kf1
    {"linux", "\x1b[21~", F(10)},                   // kf10
    {"linux", "\x1b[23~", F(11)},                   // kf11
    {"linux", "\x1b[24~", F(12)},                   // kf12
    {"linux", "\x1b[25~", kUnknownKey},             // kf13
    {"linux", "\x1b[26~", kUnknownKey},             // kf14
    {"linux", "\x1b[28~", kUnknownKey},             // kf15
    {"linux", "\x1b[29~", kUnknownKey},             // kf16
    {"linux", "\x1b[31~", kUnknownKey},             // kf17
    {"linux", "\x1b[32~", kUnknownKey},             // kf18
    {"linux", "\x1b[33~", kUnknownKey},             // kf19
    {"linux", "\x1b[[B", F(2)},                     // kf2
    {"linux", "\x1b[34~", kUnknownKey},             // kf20
    {"linux", "\x1b[[C", F(3)},                     // kf3
    {"linux", "\x1b[[D", F(4)},                     // kf4
    {"linux", "\x1b[[E", F(5)},                     // kf5
    {"linux", "\x1b[17~", F(6)},                    // kf6
    {"linux", "\x1b[18~", F(7)},                    // kf7
    {"linux", "\x1b[19~", F(8)},                    // kf8
    {"linux", "\x1b[20~", F(9)},                    // kf9
    {"linux", "\x1b[1~", kHome},                    // khome
    {"linux", "\x1b[2~", kIns},                     // kich1
    {"linux", "\x1b[6~", kPgDn},                    // knp
    {"linux", "\x1b[5~", kPgUp},                    // kpp
    {"vt220", "\x1b[D", kLeft},                     // kcub1
    {"vt220", "\x1b[B", kDown},                     // kcud1
    {"vt220", "\x1b[C", kRight},                    // kcuf1
    {"vt220", "\x1b[A", kUp},                       // kcuu1
    {"vt220", "\x1b[3~", kDel},                     // kdch1
    {"vt220", "\x1bOP", F(1)},                      // kf1
    {"vt220", "\x1b[21~", F(10)},                   // kf10
    {"vt220", "\x1b[23~", F(11)},                   // kf11
    {"vt220", "\x1b[24~", F(12)},                   // kf12
    {"vt220", "\x1b[25~", kUnknownKey},             // kf13
    {"vt220", "\x1b[26~", kUnknownKey},             // kf14
    {"vt220", "\x1b[31~", kUnknownKey},             // kf17
    {"vt220", "\x1b[32~", kUnknownKey},             // kf18
    {"vt220", "\x1b[33~", kUnknownKey},             // kf19
    {"vt220", "\x1bOQ", F(2)},                      // kf2
    {"vt220", "\x1b[34~", kUnknownKey},             // kf20
    {"vt220", "\x1bOR", F(3)},                      // kf3
    {"vt220", "\x1bOS", F(4)},                      // kf4
    {"vt220", "\x1b[17~", F(6)},                    // kf6
    {"vt220", "\x1b[18~", F(7)},                    // kf7
    {"vt220", "\x1b[19~", F(8)},                    // kf8
    {"vt220", "\x1b[20~", F(9)},                    // kf9
    {"vt220", "\x1b[2~", kIns},                     // kich1
    {"vt220", "\x1b[6~", kPgDn},                    // knp
    {"vt220", "\x1b[5~", kPgUp},                    // kpp
};

}  // namespace

TEST(KeyDecoder, EveryKeyOfTheTerminalDescriptionsGivesItsPcCode) {
    // The same bytes recur under several terminals, such as ESC [3~ for all five, and must decode
    // the same way each time.
    for (const TermCase& c : kTermCases) {
        std::string bytes = c.bytes;
        // bytes.substr(1) drops the leading ESC, so the failure message prints only visible
        // characters.
        EXPECT_EQ(decode(bytes), std::vector<int>{c.code}) << c.term << " " << bytes.substr(1);
        // Byte by byte, as a slow line delivers them, the key is the same.
        KeyDecoder d = terminal_decoder();
        // This checks that partial state survives between feeds and that no key comes out early.
        // next is called after every byte, as a reader of a slow line would.
        std::vector<int> keys;
        for (char b : bytes) {
            d.feed(std::string(1, b));
            while (int k = d.next()) keys.push_back(k);
        }
        while (int k = d.flush()) keys.push_back(k);
        // This is the same expectation as the single feed, so splitting never changes the result.
        EXPECT_EQ(keys, std::vector<int>{c.code}) << c.term << " " << bytes.substr(1) << " byte by byte";
    }
}

// Each case is fed whole and then flushed, so the unfinished cases show what flush makes of a held
// prefix.
TEST(KeyDecoder, SequencesByTheirGrammar) {
    struct {
        // The label printed when the case fails.
        const char* what;
        std::string bytes;
        // This is the full expected list, so cases that give two keys, such as ESC then an arrow,
        // are checked for both and for their order.
        std::vector<int> keys;
    } cases[] = {
        // Keypad in application mode, as NumLock on gives it.
        {"keypad digits", "\x1bOp\x1bOq\x1bOy", {'0', '1', '9'}},
        {"keypad point minus plus", "\x1bOn\x1bOm\x1bOk", {'.', '-', '+'}},
        {"keypad times divide enter", "\x1bOj\x1bOo\x1bOM", {'*', '/', kEnter}},
        // Modifier forms of xterm.
        {"Ctrl-Right", "\x1b[1;5C", {Ctrl(kRight)}},
        {"Ctrl-Up", "\x1b[1;5A", {Ctrl(kUp)}},
        {"Ctrl-Home", "\x1b[1;5H", {Ctrl(kHome)}},
        {"Ctrl-End", "\x1b[1;5F", {Ctrl(kEnd)}},
        {"Ctrl-PgUp", "\x1b[5;5~", {Ctrl(kPgUp)}},
        {"Ctrl-PgDn", "\x1b[6;5~", {Ctrl(kPgDn)}},
        {"Alt-Down", "\x1b[1;3B", {Alt(kDown)}},
        {"Shift-F1", "\x1b[1;2P", {ShiftF(1)}},
        {"Shift-F2 (SS3 with a modifier)", "\x1bO2Q", {ShiftF(2)}},
        {"Ctrl-F5", "\x1b[15;5~", {CtrlF(5)}},
        {"Alt-F12", "\x1b[24;3~", {AltF(12)}},
        {"Shift-Up is Up, as on a PC", "\x1b[1;2A", {kUp}},
        {"Meta counts as Alt", "\x1b[1;9D", {Alt(kLeft)}},
        // rxvt's forms.
        {"rxvt Shift-Del", "\x1b[3$", {kDel}},
        {"rxvt Ctrl-F1", "\x1b[11^", {CtrlF(1)}},
        {"rxvt Ctrl-Shift-F2", "\x1b[12@", {CtrlF(2)}},
        {"rxvt Ctrl-Left", "\x1bOd", {Ctrl(kLeft)}},
        {"rxvt Shift-Right", "\x1b[c", {kRight}},
        // Alt as an ESC prefix.
        {"Alt-a",
         "\x1b"
         "a",
         {256 + 30}},
        {"Alt-X", "\x1bX", {256 + 45}},
        {"Alt-1",
         "\x1b"
         "1",
         {256 + 120}},
        {"Alt-0",
         "\x1b"
         "0",
         {256 + 129}},
        {"Alt-minus", "\x1b-", {256 + 130}},
        {"Alt-point", "\x1b.", {256 + 52}},
        {"Alt-Enter", "\x1b\r", {256 + 28}},
        {"Alt-Backspace", "\x1b\x7f", {256 + 14}},
        {"Esc, then an arrow sent with it", "\x1b\x1b[A", {kEsc, kUp}},
        {"Esc, then F1 sent with it", "\x1b\x1bOP", {kEsc, F(1)}},
        {"Alt with a character a PC has no Alt code for", "\x1b!", {kUnknownKey}},
        {"Alt with a non-ASCII character", "\x1b\xc3\xa9", {kUnknownKey}},
        {"two Esc keys", "\x1b\x1b", {kEsc, kEsc}},
        // Well-formed sequences that name no PC key: one refused key each.
        {"unassigned tilde key", "\x1b[99~", {kUnknownKey}},
        {"F13 of a VT220", "\x1b[25~", {kUnknownKey}},
        {"a report with a private marker", "\x1b[?1;2c", {kUnknownKey}},
        {"bracketed paste start", "\x1b[200~x", {kUnknownKey, 'x'}},
        {"SGR mouse report", "\x1b[<0;10;5M", {kUnknownKey}},
        {"focus in", "\x1b[I", {kUnknownKey}},
        {"an intermediate byte", "\x1b[1 q", {kUnknownKey}},
        {"SS3 with an unknown final", "\x1bOz", {kUnknownKey}},
        {"keypad 5 without NumLock", "\x1b[E", {kUnknownKey}},
        // Unfinished sequences taken at the delay's end.
        {"lone Esc", "\x1b", {kEsc}},
        {"ESC [ alone is Alt-[", "\x1b[", {256 + 26}},
        {"ESC O alone is Alt-O", "\x1bO", {256 + 24}},
        {"unfinished CSI", "\x1b[1;5", {kUnknownKey}},
        {"unfinished Linux F-key", "\x1b[[", {kUnknownKey}},
        // A control byte cannot stand inside a sequence: the sequence so far
        // is one refused key, and the control is read on its own.
        {"CR inside a CSI", "\x1b[1;\r", {kUnknownKey, kEnter}},
        {"ESC inside a CSI", "\x1b[1\x1b[B", {kUnknownKey, kDown}},
        // Sequences among typed characters.
        {"characters around keys", "1\x1b[1;5C2\x1bOM3", {'1', Ctrl(kRight), '2', kEnter, '3'}},
        {"Esc key then an arrow later", "\x1b[B\x1b", {kDown, kEsc}},
    };
    // Each case gets its own decoder through decode, so one case's leftovers never reach the next.
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, AnOverlongSequenceIsOneRefusedKey) {
    // 200 parameter digits run far past any real sequence. The z after the final tilde must still
    // come out as itself.
    std::string bytes = "\x1b[" + std::string(200, '1') + "~z";
    // How the overlong run is split into keys is left open. The checks below require only a
    // refused first key, z as the last key and nothing else.
    std::vector<int> keys = decode(bytes);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), kUnknownKey);
    EXPECT_EQ(keys.back(), 'z');
    // Every key must be either a refused key or the z, so no digit of the run leaks out as a typed
    // character.
    for (int k : keys) EXPECT_TRUE(k == kUnknownKey || k == 'z') << k;
}

// These cases need no named sequences, so each builds a bare decoder with just the options.
TEST(KeyDecoder, PlainBytes) {
    struct {
        const char* what;
        std::string bytes;
        // The only option that varies between cases: whether a lone LF is Enter or Ctrl-J's code
        // 10.
        bool line_feed_is_enter;
        std::vector<int> keys;
    } cases[] = {
        {"CR is Enter", "\r", false, {kEnter}},
        {"LF is Ctrl-J on a terminal", "\n", false, {10}},
        {"LF is Enter in plain input", "\n", true, {kEnter}},
        {"DEL and Ctrl-H are Backspace", std::string("\x7f\x08"), false, {kBackspace, kBackspace}},
        {"Tab and Ctrl-C are themselves", "\t\x03", false, {kTab, 3}},
        {"NUL is Ctrl-@", std::string(1, '\0'), false, {256 + 3}},
        {"UTF-8 e-acute", "\xc3\xa9", false, {0x82}},
        {"UTF-8 box corner", "\xe2\x95\x94", false, {0xC9}},
        {"a character code page 437 lacks", "\xe2\x82\xac", false, {kUnknownKey}},
        {"a stray continuation byte",
         "\x80"
         "a",
         false,
         {kUnknownKey, 'a'}},
        {"a lead byte without its continuation",
         "\xc3"
         "a",
         false,
         {kUnknownKey, 'a'}},
        {"a cut UTF-8 character at the end", "\xe2\x95", false, {kUnknownKey}},
    };
    for (const auto& c : cases) {
        // A bare decoder, without name_common_sequences, shows that these bytes decode by the
        // options alone.
        KeyDecoder d(DecoderOptions{.utf8 = true, .line_feed_is_enter = c.line_feed_is_enter});
        EXPECT_EQ(decode(d, c.bytes), c.keys) << c.what;
    }
    // With utf8 off, the single byte 0xE9 gives the same code 0x82 as the two-byte UTF-8 e-acute
    // case above.
    KeyDecoder latin(DecoderOptions{.utf8 = false, .line_feed_is_enter = false});
    EXPECT_EQ(decode(latin, "\xe9"), std::vector<int>{0x82});
}

// A sequence named on a decoder takes precedence over the grammar's reading of the same bytes.
TEST(KeyDecoder, TheTerminalsOwnNameComesFirst) {
    // The Linux console sends ESC Tab for Shift-Tab.
    KeyDecoder d = terminal_decoder();
    // d names ESC Tab as Shift-Tab. The next check uses a fresh decoder without that name, which
    // reads the bytes as Alt plus Tab, 256 + 165.
    d.name_sequence("\x1b\t", kShiftTab);
    EXPECT_EQ(decode(d, "\x1b\t"), std::vector<int>{kShiftTab});
    EXPECT_EQ(decode("\x1b\t"), std::vector<int>{256 + 165});  // otherwise Alt-Tab
    // A name given to a sequence that the grammar would read otherwise.
    KeyDecoder e = terminal_decoder();
    // Without this name ESC [25~ is a refused key, as the VT220 F13 case shows. With it, the bytes
    // give F5.
    e.name_sequence("\x1b[25~", F(5));
    EXPECT_EQ(decode(e, "\x1b[25~"), std::vector<int>{F(5)});
}

TEST(KeyDecoder, PatienceIsShortForALoneEscAndLongerInsideASequence) {
    KeyDecoder d = terminal_decoder();
    d.feed("\x1b");
    // A lone ESC gives nothing yet, because it may begin a sequence, so the decoder holds it and
    // reports itself incomplete.
    EXPECT_EQ(d.next(), 0);
    EXPECT_TRUE(d.incomplete());
    // The wait allowed for a lone ESC is recorded to compare with the wait once a sequence has
    // clearly begun.
    int lone = d.patience_ms();
    d.feed("[1;");
    EXPECT_EQ(d.next(), 0);
    // After ESC [1; the bytes cannot be a plain Esc key, so the decoder is willing to wait longer
    // for the rest.
    EXPECT_GT(d.patience_ms(), lone);
    d.feed("5C");
    // 5C completes the sequence: one Ctrl-Right key, and nothing is left pending.
    EXPECT_EQ(d.next(), Ctrl(kRight));
    EXPECT_FALSE(d.incomplete());
}

// Random mixes of typed characters and complete sequences, fed in random
// pieces, decode to exactly the keys put in.
TEST(KeyDecoder, RandomMixesDecodeToTheKeysPutIn) {
    struct Piece {
        // The input for exactly one key.
        std::string bytes;
        // The key those bytes must decode to.
        int key;
    };
    // Each piece decodes to one key, and none is a lone ESC. So any concatenation has only one
    // reading, and the decoded keys must equal the list of pieces.
    std::vector<Piece> pieces = {
        {"\x1bOP", F(1)},          {"\x1b[1;5C", Ctrl(kRight)},
        {"\x1b[A", kUp},           {"\x1bOB", kDown},
        {"\x1b[5~", kPgUp},        {"\x1b[6;5~", Ctrl(kPgDn)},
        {"\x1b[1;2P", ShiftF(1)},  {"\x1b[24;3~", AltF(12)},
        {"\x1bOp", '0'},           {"\x1bOn", '.'},
        {"\x1bOm", '-'},           {"\x1bOM", kEnter},
        {"\x1b[99~", kUnknownKey}, {"\x1b-", 256 + 130},
        {"\x1bx", 256 + 45},       {"\x1b[1;3B", Alt(kDown)},
        {"\x1b[[C", F(3)},         {"\x1b[Z", kShiftTab},
        {"\xc3\xa9", 0x82},        {"\r", kEnter},
        {"\x7f", kBackspace},
    };
    // Every printable ASCII character from space to tilde is added as a piece that gives its own
    // code. This makes typed characters the most common pieces.
    for (char c = ' '; c < 0x7F; ++c) pieces.push_back({std::string(1, c), c});
    // A fixed seed makes each round reproducible, and the round number appears in the failure
    // message.
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        std::vector<int> want;
        // Each round uses 1 to 40 pieces, chosen with repeats, so a sequence may follow itself,
        // such as two ESC O M giving two Enters.
        int n = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            const Piece& p = pieces[rng() % pieces.size()];
            bytes += p.bytes;
            want.push_back(p.key);
        }
        // A fresh decoder per round, so one failing round cannot disturb the next.
        KeyDecoder d = terminal_decoder();
        std::vector<int> got;
        std::size_t at = 0;
        while (at < bytes.size()) {
            // Chunks of 1 to 7 bytes cut sequences at arbitrary points, for example ESC [6 then
            // ;5~. The last chunk may reach past the end, and substr clips it.
            std::size_t len = 1 + rng() % 7;
            d.feed(std::string_view(bytes).substr(at, len));
            at += len;
            while (int k = d.next()) got.push_back(k);
        }
        while (int k = d.flush()) got.push_back(k);
        // flush has taken whatever the last chunk left pending. ASSERT_EQ stops at the first round
        // that differs.
        ASSERT_EQ(got, want) << "round " << round;
    }
}
