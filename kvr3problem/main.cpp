// The entry point of kvr3problem (its screens are not built yet).
#include "console/app.h"
#include "console/console.h"

namespace {

const char kHelp[] = "Usage: kvr3problem\n";

void body() {}

}  // namespace

int main(int argc, char** argv) {
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3problem", "2.00", kHelp}, body);
}
