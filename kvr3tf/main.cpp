// The entry point of kvr3tf (its screens are not built yet).
#include "console/app.h"
#include "console/console.h"

namespace {

const char kHelp[] = "Usage: kvr3tf\n";

void body() {}

}  // namespace

int main(int argc, char** argv) {
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3tf", "2.00", kHelp}, body);
}
