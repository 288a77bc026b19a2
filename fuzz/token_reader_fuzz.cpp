// libFuzzer target: any bytes through the data-file token reader end either
// in values or in a run-time error (106 or 205), never in a crash, a hang or
// a value outside the real type's range. It needs the numbers library only.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numbers/real.h"
#include "numbers/token_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    numbers::Reader reader;
    reader.open_text(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        std::size_t values = 0;
        while (!reader.at_end()) {
            long double v = reader.read_value();
            if (!(v <= numbers::kRealMax && v >= -numbers::kRealMax)) std::abort();
            // Every value needs at least one byte of the input.
            if (++values > size + 1) std::abort();
        }
    } catch (const numbers::RuntimeError& e) {
        if (e.number() != numbers::kInvalidNumericFormat && e.number() != numbers::kFloatingPointOverflow) std::abort();
    }
    return 0;
}
