// Test harness: a Console on the scripted back end, with the printer captured
// in memory, and helpers to run program code until its keys run out.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/scripted.h"
#include "console/signals.h"

struct Harness {
    con::ScriptedBackend keys;
    con::Console console{keys};
    std::string printed;

    Harness() {
        console.printer.capture_to(&printed);
        con::clear_pending_signal();
    }

    const con::Screen& screen() const { return console.screen; }
    // A screen row as UTF-8 with trailing blanks removed.
    std::string row(int r) const { return console.screen.row_trimmed(r); }
    // A stretch of a row: columns from..to (1-based, inclusive), as UTF-8.
    std::string cells(int r, int from, int to) const {
        std::string out;
        for (int c = from; c <= to; ++c) out += cell_text(c, r);
        return out;
    }
    std::string cell_text(int c, int r) const;
    // A row of the main window (screen columns 2 to 79 of screen row r + 3),
    // trailing blanks trimmed.
    std::string main_row(int r) const {
        std::string out = cells(r + 3, 2, 79);
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
    std::uint8_t attr(int c, int r) const { return console.screen.at(c, r).attr; }

    // What run returns when the program did not end: fn returned, or it
    // polled for a key after the last one. Exit statuses are 0 to 255, so
    // neither can be taken for one.
    static constexpr int kReturned = -1;
    static constexpr int kKeysRanOut = -2;

    // Runs fn until it returns, ends the program, or the keys run out.
    // Returns the exit status, kReturned or kKeysRanOut.
    int run(const std::function<void()>& fn) {
        try {
            fn();
            return kReturned;
        } catch (const con::ProgramExit& e) {
            return e.status;
        } catch (const con::InputClosed&) {
            return kKeysRanOut;
        }
    }

    // Printer output split into lines (the final line end removed).
    std::vector<std::string> printer_lines() const;
};

inline std::string Harness::cell_text(int c, int r) const {
    std::string s;
    con::append_utf8(s, con::cp437_to_unicode(console.screen.at(c, r).ch));
    return s;
}

inline std::vector<std::string> Harness::printer_lines() const {
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : printed) {
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}
