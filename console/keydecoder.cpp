// The grammar of terminal input: plain characters, UTF-8, and escape
// sequences (CSI, SS3, Alt as an ESC prefix), each read as one PC key.
#include "console/keydecoder.h"

#include <array>

#include "console/cp437.h"

namespace con {
namespace {

constexpr char kEscByte = '\x1b';
constexpr std::size_t kLongestSequence = 64;  // longer ones are one refused key
constexpr int kMaxParams = 4;

// A base key with its scan codes with Shift, Ctrl and Alt (0: none on a PC).
struct ModifiedKey {
    int scan, shift, ctrl, alt;
};

constexpr ModifiedKey kModified[] = {
    {kScanUp, kScanUp, 141, 152},
    {kScanDown, kScanDown, 145, 160},
    {kScanLeft, kScanLeft, 115, 155},
    {kScanRight, kScanRight, 116, 157},
    {kScanHome, kScanHome, 119, 151},
    {kScanEnd, kScanEnd, 117, 159},
    {kScanPgUp, kScanPgUp, 132, 153},
    {kScanPgDn, kScanPgDn, 118, 161},
    {kScanIns, kScanIns, 146, 162},
    {kScanDel, kScanDel, 147, 163},
    {kScanF11, kScanShiftF11, kScanCtrlF11, kScanAltF11},
    {kScanF12, kScanShiftF11 + 1, kScanCtrlF11 + 1, kScanAltF11 + 1},
};

// Alt with a key other than a letter or digit, as a PC keyboard gives it.
struct AltKey {
    int code, scan;
};
constexpr AltKey kAltOthers[] = {
    {'-', 130}, {'=', 131}, {'[', 26}, {']', 27},    {';', 39},        {'\'', 40},  {'`', 41}, {'\\', 43},
    {',', 51},  {'.', 52},  {'/', 53}, {kEnter, 28}, {kBackspace, 14}, {kTab, 165}, {kEsc, 1}, {kSpace, 57},
};

// The key of a CSI n ~ sequence (VT220 numbering), as a scan code, or 0.
int tilde_scan(int n) {
    switch (n) {
        case 1:
        case 7: return kScanHome;
        case 2: return kScanIns;
        case 3: return kScanDel;
        case 4:
        case 8: return kScanEnd;
        case 5: return kScanPgUp;
        case 6: return kScanPgDn;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return kScanF1 + (n - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return kScanF6 + (n - 17);
        case 23: return kScanF11;
        case 24: return kScanF12;
        default: return 0;
    }
}

// The key of a final letter of CSI 1;m X or SS3 X, as a scan code, or 0.
int letter_scan(char final) {
    switch (final) {
        case 'A': return kScanUp;
        case 'B': return kScanDown;
        case 'C': return kScanRight;
        case 'D': return kScanLeft;
        case 'H': return kScanHome;
        case 'F': return kScanEnd;
        case 'P': return kScanF1;
        case 'Q': return kScanF2;
        case 'R': return kScanF3;
        case 'S': return kScanF4;
        default: return 0;
    }
}

// A keypad key in application mode (SS3 with a final byte), as the
// character a PC keypad gives with NumLock on, or 0.
int keypad_code(char final) {
    if (final >= 'p' && final <= 'y') return '0' + (final - 'p');
    switch (final) {
        case 'n': return '.';
        case 'M': return kEnter;
        case 'k': return '+';
        case 'm': return '-';
        case 'j': return '*';
        case 'o': return '/';
        case 'l': return ',';
        case 'X': return '=';
        case 'I': return kTab;
        case ' ': return kSpace;
        default: return 0;
    }
}

// A modifier parameter of xterm's forms (1 + a sum of 1 Shift, 2 Alt,
// 4 Ctrl, 8 Meta) applied to a scan code.
int apply_modifier(int scan, int modifier) {
    int bits = modifier > 1 ? modifier - 1 : 0;
    return with_modifiers(scan, (bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0);
}

// A character key with an xterm modifier (CSI 27;m;k ~ and CSI k;m u).
int modified_character(int ch, int modifier) {
    int bits = modifier > 1 ? modifier - 1 : 0;
    if (ch <= 0 || ch > 255) return kUnknownKey;
    if (bits & (2 | 8)) return alt_of(ch);
    if (bits & 4) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return ch & 0x1F;
        return kUnknownKey;
    }
    return ch;
}

bool is_param_byte(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool is_intermediate_byte(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool is_final_byte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

// The numbers of a parameter string "1;5" (sub-parameters after ':' are
// passed over). Returns false for a private form ("<", "=", ">", "?").
bool parse_params(std::string_view p, std::array<int, kMaxParams>& out, int* count) {
    out.fill(0);
    *count = 0;
    if (!p.empty() && (p[0] == '<' || p[0] == '=' || p[0] == '>' || p[0] == '?')) return false;
    if (p.empty()) return true;
    int n = 0;
    bool sub = false;
    for (char c : p) {
        if (c == ';') {
            ++n;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9') {
            if (sub || n >= kMaxParams) continue;
            int& v = out[static_cast<std::size_t>(n)];
            if (v < 100000) v = v * 10 + (c - '0');
        } else {
            return false;
        }
    }
    *count = n + 1;
    return true;
}

// Meaning of a complete CSI sequence by xterm's and rxvt's conventions.
int interpret_csi(std::string_view params, std::string_view intermediates, char final) {
    std::array<int, kMaxParams> p{};
    int count = 0;
    if (!parse_params(params, p, &count)) return kUnknownKey;
    int modifier = count >= 2 ? p[1] : 1;
    if (!intermediates.empty()) return kUnknownKey;
    if (final == 'Z' && count <= 1) return kExtended + kScanShiftTab;
    if (letter_scan(final) != 0 && (count == 0 || p[0] <= 1)) return apply_modifier(letter_scan(final), modifier);
    switch (final) {
        case '~':
            if (p[0] == 27 && count >= 3) return modified_character(p[2], p[1]);
            if (tilde_scan(p[0]) != 0) return apply_modifier(tilde_scan(p[0]), modifier);
            return kUnknownKey;
        case 'u': return count >= 1 ? modified_character(p[0], modifier) : kUnknownKey;
        // rxvt: $ with Shift, ^ with Ctrl, @ with Ctrl and Shift.
        case '$':
            return count == 1 && tilde_scan(p[0]) ? with_modifiers(tilde_scan(p[0]), true, false, false) : kUnknownKey;
        case '^':
            return count == 1 && tilde_scan(p[0]) ? with_modifiers(tilde_scan(p[0]), false, false, true) : kUnknownKey;
        case '@':
            return count == 1 && tilde_scan(p[0]) ? with_modifiers(tilde_scan(p[0]), true, false, true) : kUnknownKey;
        // rxvt: Shift with the arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            return count == 0 ? with_modifiers(letter_scan(static_cast<char>(final - 'a' + 'A')), true, false, false)
                              : kUnknownKey;
        default: return kUnknownKey;
    }
}

// Meaning of a complete SS3 sequence: keypad keys, the cursor and F1-F4
// keys (with a modifier digit in older xterms), rxvt's Ctrl-arrows.
int interpret_ss3(int modifier, char final) {
    if (keypad_code(final) != 0) return keypad_code(final);
    if (letter_scan(final) != 0) return apply_modifier(letter_scan(final), modifier);
    if (final >= 'a' && final <= 'd')
        return with_modifiers(letter_scan(static_cast<char>(final - 'a' + 'A')), false, false, true);
    return kUnknownKey;
}

}  // namespace

int with_modifiers(int scan, bool shift, bool alt, bool ctrl) {
    if (scan >= kScanF1 && scan <= kScanF10) {
        int i = scan - kScanF1;
        if (alt) return kExtended + kScanAltF1 + i;
        if (ctrl) return kExtended + kScanCtrlF1 + i;
        if (shift) return kExtended + kScanShiftF1 + i;
        return kExtended + scan;
    }
    for (const ModifiedKey& m : kModified) {
        if (m.scan != scan) continue;
        if (alt) return kExtended + m.alt;
        if (ctrl) return kExtended + m.ctrl;
        if (shift) return kExtended + m.shift;
        return kExtended + scan;
    }
    if (scan == kScanShiftTab && !alt && !ctrl) return kExtended + scan;
    return kUnknownKey;
}

int alt_of(int code) {
    if (code >= kExtended) {
        int scan = code - kExtended;
        if ((scan >= kScanF1 && scan <= kScanF10) || scan == kScanF11 || scan == kScanF12)
            return with_modifiers(scan, false, true, false);
        for (const ModifiedKey& m : kModified)
            if (m.scan == scan) return kExtended + m.alt;
        return kUnknownKey;
    }
    if (code < 128 && alt_key(code) != 0) return alt_key(code);
    for (const AltKey& a : kAltOthers)
        if (a.code == code) return kExtended + a.scan;
    return kUnknownKey;
}

KeyDecoder::KeyDecoder(DecoderOptions options) : options_(options) {}

void KeyDecoder::name_sequence(std::string_view bytes, int code) {
    if (bytes.size() < 2 || bytes[0] != kEscByte || code <= 0) return;
    names_.emplace(std::string(bytes), code);
}

void KeyDecoder::name_common_sequences() {
    int count = 0;
    const KeyEntry* table = key_table(&count);
    for (int i = 0; i < count; ++i)
        for (std::string_view s : table[i].sequences)
            if (!s.empty()) name_sequence(s, kExtended + table[i].scan);
}

void KeyDecoder::feed(std::string_view bytes) {
    buf_.erase(0, pos_);
    pos_ = 0;
    buf_.append(bytes);
}

int KeyDecoder::named(std::string_view seq) const {
    if (names_.empty()) return 0;
    auto it = names_.find(std::string(seq));
    return it == names_.end() ? 0 : it->second;
}

void KeyDecoder::skip_overlong() {
    while (skipping_ && pos_ < buf_.size()) {
        unsigned char b = static_cast<unsigned char>(buf_[pos_]);
        if (is_param_byte(b) || is_intermediate_byte(b)) {
            ++pos_;
        } else {
            if (is_final_byte(b)) ++pos_;
            skipping_ = false;
        }
    }
}

int KeyDecoder::next() {
    for (;;) {
        skip_overlong();
        if (pos_ >= buf_.size()) return 0;
        Scan s = scan(std::string_view(buf_).substr(pos_), false);
        if (!s.complete) return 0;
        pos_ += s.length;
        skipping_ = s.overlong;
        if (s.code != 0) return s.code;
    }
}

int KeyDecoder::flush() {
    skipping_ = false;
    while (pos_ < buf_.size()) {
        Scan s = scan(std::string_view(buf_).substr(pos_), true);
        pos_ += s.length;
        if (s.code != 0) return s.code;
    }
    return 0;
}

int KeyDecoder::patience_ms() const {
    std::size_t held = buf_.size() - pos_;
    return held <= 1 ? 25 : 100;
}

KeyDecoder::Scan KeyDecoder::scan(std::string_view in, bool at_end) const {
    if (in[0] != kEscByte) return scan_plain(in, at_end);
    if (in.size() == 1) return at_end ? Scan{true, 1, kEsc} : Scan{};
    if (in[1] == '[') return scan_csi(in, at_end);
    if (in[1] == 'O') return scan_ss3(in, at_end);
    // Another ESC: the first is the Esc key, and what follows is a key of
    // its own (Esc and an arrow typed quickly arrive together; terminals of
    // today send Alt with an arrow as CSI 1;3 A, not with an ESC prefix).
    if (in[1] == kEscByte) return Scan{true, 1, kEsc};
    // ESC and one character: Alt with that key (a terminal's own name for the
    // pair, such as ESC Tab for Shift-Tab, comes first).
    Scan inner = scan_plain(in.substr(1), at_end);
    if (!inner.complete) return inner;
    int code = named(in.substr(0, 1 + inner.length));
    return Scan{true, 1 + inner.length, code != 0 ? code : alt_of(inner.code)};
}

KeyDecoder::Scan KeyDecoder::scan_plain(std::string_view in, bool at_end) const {
    unsigned char b = static_cast<unsigned char>(in[0]);
    if (b < 0x80) {
        switch (b) {
            case 0x7F: return Scan{true, 1, kBackspace};
            case '\r': return Scan{true, 1, kEnter};
            case '\n': return Scan{true, 1, options_.line_feed_is_enter ? kEnter : '\n'};
            case 0: return Scan{true, 1, kExtended + 3};  // Ctrl-@ (Ctrl-2 on a PC)
            default: return Scan{true, 1, b};
        }
    }
    if (!options_.utf8) {
        int code = unicode_to_cp437(b);
        return Scan{true, 1, code > 0 ? code : kUnknownKey};
    }
    // UTF-8: a character that code page 437 has becomes its code; any other
    // character, and a malformed byte, is one refused key.
    std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (need == 0 || b >= 0xF8) return Scan{true, 1, kUnknownKey};
    char32_t cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < need; ++i) {
        if (i >= in.size()) return at_end ? Scan{true, i, kUnknownKey} : Scan{};
        unsigned char c = static_cast<unsigned char>(in[i]);
        if ((c & 0xC0) != 0x80) return Scan{true, i, kUnknownKey};
        cp = (cp << 6) | (c & 0x3F);
    }
    int code = unicode_to_cp437(cp);
    return Scan{true, need, code > 0 ? code : kUnknownKey};
}

KeyDecoder::Scan KeyDecoder::scan_csi(std::string_view in, bool at_end) const {
    // The Linux console's F1-F5: ESC [ [ and one letter.
    if (in.size() >= 3 && in[2] == '[') {
        if (in.size() < 4) return at_end ? Scan{true, 3, kUnknownKey} : Scan{};
        int code = named(in.substr(0, 4));
        if (code == 0) code = in[3] >= 'A' && in[3] <= 'E' ? kExtended + kScanF1 + (in[3] - 'A') : kUnknownKey;
        return Scan{true, 4, code};
    }
    std::size_t i = 2;
    std::size_t params_end = 0;
    for (; i < in.size() && i < kLongestSequence; ++i) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        if (is_param_byte(b) && params_end == 0) continue;
        if (params_end == 0) params_end = i;
        // rxvt ends its shifted keys with '$' right after the parameters.
        if (b == '$' && i == params_end && i > 2) {
            int code = named(in.substr(0, i + 1));
            if (code == 0) code = interpret_csi(in.substr(2, params_end - 2), {}, '$');
            return Scan{true, i + 1, code};
        }
        if (is_intermediate_byte(b)) continue;
        if (is_final_byte(b)) {
            int code = named(in.substr(0, i + 1));
            if (code == 0)
                code = interpret_csi(in.substr(2, params_end - 2), in.substr(params_end, i - params_end),
                                     static_cast<char>(b));
            return Scan{true, i + 1, code};
        }
        // A byte that cannot stand in a sequence ends it unfinished: what came
        // before is one refused key, and the byte is read on its own.
        return Scan{true, i, kUnknownKey};
    }
    if (i >= kLongestSequence) return Scan{true, i, kUnknownKey, true};
    // ESC [ alone at the end of the delay is Alt-[.
    if (at_end) return Scan{true, in.size(), in.size() == 2 ? alt_of('[') : kUnknownKey};
    return Scan{};
}

KeyDecoder::Scan KeyDecoder::scan_ss3(std::string_view in, bool at_end) const {
    std::size_t i = 2;
    int modifier = 0;
    while (i < in.size() && i < 6 && in[i] >= '0' && in[i] <= '9') modifier = modifier * 10 + (in[i++] - '0');
    if (i < in.size()) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        if (is_final_byte(b) || b == ' ') {
            int code = named(in.substr(0, i + 1));
            if (code == 0) code = interpret_ss3(modifier, static_cast<char>(b));
            return Scan{true, i + 1, code};
        }
        if (i == 2) return Scan{true, 2, alt_of('O')};  // ESC O and a control: Alt-O, then the control
        return Scan{true, i, kUnknownKey};
    }
    if (at_end) return Scan{true, in.size(), in.size() == 2 ? alt_of('O') : kUnknownKey};
    return Scan{};
}

}  // namespace con
