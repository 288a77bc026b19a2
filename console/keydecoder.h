// Terminal input decoded into PC key codes.
//
// Bytes are read by the grammar of escape sequences, so that every complete
// sequence gives exactly one key whether or not any table names it:
//   ESC alone (nothing follows within the short delay)   Esc (27)
//   ESC [ params intermediates final                      one key (CSI)
//   ESC O [digits] final                                  one key (SS3)
//   ESC [ [ letter                                        one key (Linux console F1-F5)
//   ESC followed by a character                           that character with Alt
//   ESC followed by ESC                                   Esc, then the next key
// A sequence is named first by the table given to the decoder (the
// terminal's own key definitions and the common sequences), then by the
// xterm conventions for keys with modifiers (CSI 1;m X, CSI n;m ~, rxvt's
// $ ^ @ forms, SS3 keypad keys). A well-formed sequence that names no PC key
// is one refused key (kUnknownKey); an unfinished one taken at the end of the
// delay is one refused key too. Nothing inside a sequence ever comes out as
// a typed character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "console/keys.h"

namespace con {

struct DecoderOptions {
    // Bytes 0x80 and above are UTF-8; otherwise each is a Latin-1 character.
    bool utf8 = true;
    // A line feed is Enter (plain input, where lines end with LF); on a
    // terminal it is Ctrl-J, code 10, and Enter is CR.
    bool line_feed_is_enter = false;
};

class KeyDecoder {
public:
    explicit KeyDecoder(DecoderOptions options = {});

    // Names a sequence that starts with ESC as a key; the first name given to
    // a sequence stands.
    void name_sequence(std::string_view bytes, int code);
    // Names every sequence of the common table (keys.cpp).
    void name_common_sequences();

    // Adds bytes read from the terminal.
    void feed(std::string_view bytes);
    // The next complete key, or 0 when the bytes held are none or only the
    // start of a key that more bytes may complete.
    int next();
    // True when bytes are held that more bytes may complete.
    bool incomplete() const { return skipping_ || pos_ < buf_.size(); }
    // How long to wait for the rest of an incomplete key, in milliseconds:
    // short for a lone Esc, longer once a sequence has begun.
    int patience_ms() const;
    // Takes what is held as it stands (the delay has passed): a lone Esc is
    // Esc, ESC and one character is Alt with it, an unfinished sequence is one
    // refused key. Returns 0 when nothing is held.
    int flush();

private:
    struct Scan {
        bool complete = false;
        std::size_t length = 0;
        int code = 0;
        bool overlong = false;  // the rest of the sequence is still to come
    };
    // Passes over the rest of an overlong sequence, up to its final byte.
    void skip_overlong();
    Scan scan(std::string_view in, bool at_end) const;
    Scan scan_plain(std::string_view in, bool at_end) const;
    Scan scan_csi(std::string_view in, bool at_end) const;
    Scan scan_ss3(std::string_view in, bool at_end) const;
    int named(std::string_view seq) const;

    DecoderOptions options_;
    std::string buf_;
    std::size_t pos_ = 0;
    bool skipping_ = false;
    std::unordered_map<std::string, int> names_;
};

// The PC code of a key with modifiers: Alt, Ctrl and Shift applied to a base
// extended key (F1-F12, arrows, Home, End, PgUp, PgDn, Ins, Del), as a PC
// keyboard gives them. Shift alone leaves the cursor keys as they are.
// Returns kUnknownKey for a combination a PC keyboard does not give.
int with_modifiers(int scan, bool shift, bool alt, bool ctrl);
// The PC code of a key pressed with Alt: the letter and digit keys keep
// their scan codes; other keys a PC keyboard names; anything else is
// kUnknownKey.
int alt_of(int code);

}  // namespace con
