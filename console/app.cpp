// The program runner shared by the four programs.
#include "console/app.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/plain.h"
#include "console/signals.h"
#ifdef __EMSCRIPTEN__
#include "console/web.h"
#else
#include "console/terminal.h"
#endif

namespace con {

int run_program(int argc, char** argv, const ProgramInfo& info, void (*body)()) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(info.help, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", info.name, info.version);
            return 0;
        }
        // Any other argument is ignored: the programs take none.
    }
    std::setlocale(LC_ALL, "");
    install_signal_handlers();

    std::unique_ptr<Backend> backend;
#ifdef __EMSCRIPTEN__
    // In a web page: the page's screen, keyboard and printer panel.
    auto web = std::make_unique<WebBackend>(info.interrupt_key_ends);
    std::string* printed = web->printer_sink();
    backend = std::move(web);
#else
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        std::string error;
        backend = TerminalBackend::open(info.name, &error, stdout, stdin, info.interrupt_key_ends);
        if (!backend) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    } else {
        backend = std::make_unique<PlainBackend>();
    }
#endif

    int status = 0;
    {
        Console console(*backend);
#ifdef __EMSCRIPTEN__
        console.printer.capture_to(printed);
#endif
        try {
            body();
        } catch (const ProgramExit& e) {
            status = e.status;
        } catch (const InputClosed&) {
            status = 0;
        } catch (const std::exception& e) {
            console.printer.finish();
            backend->finish(console.screen);
            std::fprintf(stderr, "%s: %s\n", info.name, e.what());
            return 70;
        }
        // The last print job goes to its command, whose outcome can still
        // be reported before the back end leaves.
        console.printer.finish();
        backend->finish(console.screen);
    }
    return status;
}

}  // namespace con
