// Code page 437: the character set of the emulated screen, and its mapping
// to Unicode for the terminal and for text dumps.
#pragma once
#include <cstdint>
#include <string>

namespace con {

// The Unicode code point shown for a code-page-437 byte (0x00 and 0xFF: blank).
char32_t cp437_to_unicode(std::uint8_t code);

// The code-page-437 byte for a code point, or -1 when the set has none.
int unicode_to_cp437(char32_t cp);

// A plain-ASCII stand-in for a byte, used where the locale cannot show Unicode.
char cp437_to_ascii(std::uint8_t code);

// Appends the UTF-8 encoding of a code point.
void append_utf8(std::string& out, char32_t cp);

// Converts a string of code-page-437 bytes to UTF-8.
std::string cp437_to_utf8(const std::string& text);

}  // namespace con
