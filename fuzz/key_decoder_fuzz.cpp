// libFuzzer target for the key decoder: any bytes, cut into any pieces,
// decode to valid PC key codes, the same keys however the bytes are cut,
// and nothing is left held after the delay's end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/keydecoder.h"

namespace {

std::vector<int> decode(std::string_view bytes, std::size_t piece, bool line_feed_is_enter) {
    con::KeyDecoder d(con::DecoderOptions{.utf8 = true, .line_feed_is_enter = line_feed_is_enter});
    d.name_common_sequences();
    std::vector<int> keys;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        d.feed(bytes.substr(at, piece));
        while (int k = d.next()) keys.push_back(k);
    }
    while (int k = d.flush()) keys.push_back(k);
    if (d.incomplete()) std::abort();
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t piece = 1 + data[0] % 16;
    bool lf_enter = (data[0] & 0x80) != 0;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<int> whole = decode(bytes, bytes.size() + 1, lf_enter);
    for (int k : whole)
        if (k < 1 || k > 511) std::abort();
    // Never more keys than bytes: no byte gives two keys.
    if (whole.size() > bytes.size()) std::abort();
    if (decode(bytes, piece, lf_enter) != whole) std::abort();
    return 0;
}
