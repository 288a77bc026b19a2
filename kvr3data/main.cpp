// The entry point of kvr3data (its screens are not built yet).
#include "console/app.h"
#include "console/console.h"

namespace {

const char kHelp[] = "Usage: kvr3data\n";

void body() {}

}  // namespace

int main(int argc, char** argv) {
    return con::run_program(argc, argv, con::ProgramInfo{"kvr3data", "2.00", kHelp}, body);
}
