// The two opening screens: the box with the program's name and the welcome
// page, each written with stream output and left on the first key.
#include "kvr3/intro.h"

#include <string>

#include "kvr3/frame.h"

namespace kvr3 {
namespace {

void wait_any_key() {
    while (rawio() == 0) {}
}

// One row of the opening box: 18 blanks, then the corner or side characters
// around 43 fill characters.
std::string box_rule(char left, char fill, char right) {
    return std::string(18, ' ') + left + std::string(43, fill) + right + "\n";
}

}  // namespace

void intro() {
    con::clrscr();
    std::string box = "\n\n\n\n\n";
    box += box_rule('\xC9', '\xCD', '\xBB');
    box += "                  \xBA             Kovrenta III v2.00            \xBA\n";
    box += "                  \xBA                 \t\t\t      \xBA\n";
    box += "                  \xBA                 \t\t\t      \xBA\n";
    box += box_rule('\xC7', '\xC4', '\xB6');
    box += "                  \xBA         Press Any Key To Continue         \xBA\n";
    box += box_rule('\xC8', '\xCD', '\xBC');
    con::stream_write(box);
    wait_any_key();
}

void info_2() {
    con::clrscr();
    con::stream_write(
        "\n"
        "\tWelcome to KOVRENTA III (V2.00) !\n"
        " KOVRENTA III v2.00 fixes several bugs found in earlier versions\n"
        "and also adds more specific context sensitive help screens.\n"
        "\n"
        " KOVRENTA III v2.00 offers very fast execution, automatic 80x87 math co-\n"
        "processor support(or emulation without) and addresses a good majority of the\n"
        "major mathematical problems faced in schools and colleges.\n"
        "\n"
        " Thank you for using KOVRENTA III. Press any key to continue.\n"
        "\n");
    wait_any_key();
}

}  // namespace kvr3
