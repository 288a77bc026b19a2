// libFuzzer target: any bytes through the data-file token reader end either
// in values or in the run-time error report (106 or 205), never in a crash,
// a hang or a value outside the real type's range.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "console/scripted.h"
#include "console/utilnum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    con::ScriptedBackend keys;
    con::Console console(keys);
    util::Reader reader;
    reader.open_text(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        std::size_t values = 0;
        while (!reader.at_end()) {
            long double v = reader.read_value();
            if (!(v <= util::kRealMax && v >= -util::kRealMax)) std::abort();
            // Every value needs at least one byte of the input.
            if (++values > size + 1) std::abort();
        }
    } catch (const con::ProgramExit& e) {
        if (e.status != util::kInvalidNumericFormat && e.status != util::kFloatingPointOverflow) std::abort();
    }
    return 0;
}
