// Benchmarks of the hot paths: writing a full screen through the model,
// rendering a changed screen to a terminal (a pseudo-terminal here), a form
// refresh, and the data-file token reader.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "console/console.h"
#include "console/scripted.h"
#include "console/terminal.h"
#include "kvr3/frame.h"
#include "kvr3/quad.h"
#include "numbers/token_reader.h"

namespace {

// The Console made here becomes the current one that the con:: calls act on; nothing in the loop
// calls present, so each pass measures writes to the screen model only.
void BM_WriteFullScreen(benchmark::State& state) {
    con::ScriptedBackend keys;
    con::Console console(keys);
    std::string line(80, 'x');
    for (auto _ : state) {
        con::window(1, 1, 80, 25);
        for (int r = 1; r <= 25; ++r) {
            con::gotoxy(1, r);
            // The bottom row gets 79 characters, so the write stops one cell short of the
            // bottom-right corner.
            con::cputs(std::string_view(line.data(), r == 25 ? 79 : 80));
        }
        benchmark::DoNotOptimize(console.screen.at(1, 1));
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WriteFullScreen);

// Renders a whole screen whose every cell changed, then a screen where one
// row changed, through the curses back end on a pseudo-terminal.
void render(benchmark::State& state, bool whole) {
    int master = -1, slave = -1;
    struct winsize ws {
        25, 80, 0, 0
    };
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    std::atomic<bool> done{false};
    std::atomic<long> drained{0};
    // The drain thread keeps reading the master side so the back end's output cannot fill the
    // pseudo-terminal's buffer and block present; drained totals those bytes for the counter
    // below.
    std::thread drain([&] {
        char buf[65536];
        while (!done) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            drained += n;
        }
    });
    setenv("TERM", "xterm-256color", 0);
    // Each stream gets its own duplicate of the slave descriptor, so closing both streams still
    // leaves slave itself to be closed.
    FILE* out = fdopen(dup(slave), "w");
    FILE* in = fdopen(dup(slave), "r");
    std::string error;
    {
        auto backend = con::TerminalBackend::open("bench", &error, out, in);
        if (!backend) {
            state.SkipWithError(error.c_str());
        } else {
            con::Console console(*backend);
            int i = 0;
            for (auto _ : state) {
                // The fill letter cycles from a to z, so each pass differs from the frame before
                // and present has cells to send.
                char fill = static_cast<char>('a' + (i++ % 26));
                con::window(1, 1, 80, 25);
                if (whole) {
                    for (int r = 1; r <= 24; ++r) {
                        con::gotoxy(1, r);
                        con::cputs(std::string(80, fill));
                    }
                } else {
                    con::gotoxy(1, 12);
                    con::cputs(std::string(80, fill));
                }
                backend->present(console.screen);
            }
            // Averages the bytes drained so far over the passes; finish runs after this, so its
            // output is not counted.
            state.counters["bytes_per_frame"] =
                benchmark::Counter(static_cast<double>(drained.load()) / static_cast<double>(state.iterations()));
            backend->finish(console.screen);
        }
    }
    // Once every slave descriptor is closed, a read on the master fails on Linux, so the drain
    // loop ends even if it is blocked in read.
    done = true;
    fclose(out);
    fclose(in);
    close(slave);
    close(master);
    drain.join();
}
void BM_RenderWholeScreenChanged(benchmark::State& state) { render(state, true); }
void BM_RenderOneRowChanged(benchmark::State& state) { render(state, false); }
BENCHMARK(BM_RenderWholeScreenChanged);
BENCHMARK(BM_RenderOneRowChanged);

void BM_QuadRefresh(benchmark::State& state) {
    con::ScriptedBackend keys;
    con::Console console(keys);
    kvr3::paint_borders();
    kvr3::initialize_quad_form();
    kvr3::draw_quad_template();
    // The three fields get fixed values once, so every timed refresh redraws the same contents;
    // each write into a buffer is limited to 7 bytes.
    std::snprintf(kvr3::quad_page[0].buffer, 7, "%s", "1");
    std::snprintf(kvr3::quad_page[1].buffer, 7, "%s", "-3.5");
    std::snprintf(kvr3::quad_page[2].buffer, 7, "%s", "2");
    for (auto _ : state) kvr3::quad_refresh_fields();
}
BENCHMARK(BM_QuadRefresh);

void BM_TokenReader(benchmark::State& state) {
    std::string text;
    // Each line holds three values in 15 bytes, so the text is 150000 bytes and 30000 values, the
    // counts reported below.
    for (int i = 0; i < 10000; ++i) text += "1.5 -2 3.25e2\r\n";
    con::ScriptedBackend keys;
    con::Console console(keys);
    for (auto _ : state) {
        numbers::Reader r;
        r.open_text(text);
        long double sum = 0;
        while (!r.at_end()) sum += r.read_value();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
    state.SetItemsProcessed(state.iterations() * 30000);
}
BENCHMARK(BM_TokenReader);

}  // namespace

BENCHMARK_MAIN();
