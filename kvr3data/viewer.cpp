// The text-file viewer: any file, page by page, 21 lines of at most 78
// characters under the file-name line. It only reads the file.
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "kvr3data/kvr3data.h"

namespace kvr3data {

std::string read_text_line(numbers::Reader& in, std::size_t keep) {
    std::string text;
    for (;;) {
        int c = in.peek();
        if (c < 0 || c == 26) break;  // the end of the text; Ctrl-Z stays unread
        in.get();
        if (c == 13) {
            if (in.peek() == 10) in.get();
            break;
        }
        if (text.size() < keep) text += static_cast<char>(c);
    }
    return text;
}

void VIEWFILES() {
    con::window(1, 1, 80, 25);  // text mode again, which clears the screen
    con::clrscr();

    std::string name;
    numbers::Reader in;
    for (;;) {
        con::clrscr();
        write(" Enter the name of the file to view : ");
        name = con::read_line(80);
        if (name.empty()) return;
        if (in.open_file(con::cp437_to_utf8(name), con::check_signals)) break;
        line();
        line("Cannot find file " + name);
        line();
        write("Press any key to continue");
        wait_key();
    }

    con::clrscr();
    line("From the data file: " + name);
    line();
    int row = 2;
    while (!in.at_end()) {
        std::string text = read_text_line(in, 78);
        con::gotoxy(1, row);
        line(text);
        if (++row > 22) {
            con::gotoxy(1, 23);
            write("Press any key to continue");
            wait_key();
            for (int r = 2; r <= 23; ++r) {
                con::gotoxy(1, r);
                con::clreol();
            }
            row = 2;
        }
    }
    line();
    write("Press any key to return to the main menu");
    wait_key();
    in.close();
}

}  // namespace kvr3data
