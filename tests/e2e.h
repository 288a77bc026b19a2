// End-to-end harness: runs a built program in a tmux pane of a private tmux
// server, sends keys and reads the screen back (text and attributes).
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

inline std::string run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

inline std::string program(const char* name) { return std::string(KVR3_BUILD_DIR) + "/" + name; }

class Pane {
public:
    // Starts command in a fresh tmux server of the given size; the shell line
    // after it prints the exit status and waits, so the final screen and the
    // status can be read. The pane's folder holds the server's socket too,
    // so that nothing of the pane is left once the folder goes.
    Pane(const std::string& command, int width = 80, int height = 25, const std::string& env = "") {
        dir_ = run("mktemp -d /tmp/kvr3e2e.XXXXXX");
        while (!dir_.empty() && dir_.back() == '\n') dir_.pop_back();
        socket_ = dir_ + "/tmux";
        std::string inner = "cd " + quote(dir_) +
                            " && env LANG=C.UTF-8 LC_ALL=C.UTF-8 KVR3_PRINTER=" + quote(dir_ + "/printer.txt") + " " +
                            env + " " + command + "; echo \"EXIT=$?\"; sleep 600";
        run(tmux() +
            " -f /dev/null start-server \\; set-option -g default-terminal tmux-256color \\; new-session -d -s main "
            "-x " +
            std::to_string(width) + " -y " + std::to_string(height) + " " + quote(inner) + " 2>&1");
    }
    ~Pane() {
        // A program still running is asked to end while its terminal is
        // still there, so that it leaves as it would for a user (a sanitizer
        // build then also finishes its leak check), before the pane goes.
        int pid = program_pid();
        if (pid > 0 && kill(pid, SIGTERM) == 0) {
            for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i) {
                if (run("ps -o stat= -p " + std::to_string(pid)).rfind('Z', 0) == 0) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        run(tmux() + " kill-server >/dev/null 2>&1");
        if (pid > 0 && kill(pid, 0) == 0 && run("ps -o stat= -p " + std::to_string(pid)).rfind('Z', 0) != 0)
            kill(pid, SIGKILL);
        if (!dir_.empty() && dir_.rfind("/tmp/kvr3e2e.", 0) == 0) run("rm -rf " + quote(dir_));
    }
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    std::string tmux() const { return "tmux -u -S " + quote(socket_); }
    const std::string& dir() const { return dir_; }

    // Keys in tmux's send-keys names (F1, Up, PPage, NPage, Escape, BSpace, Enter, or text with -l).
    void keys(const std::string& names) { run(tmux() + " send-keys -t main " + names); }
    void text(const std::string& s) { run(tmux() + " send-keys -t main -l -- " + quote(s)); }
    void resize(int w, int h) {
        run(tmux() + " resize-window -t main -x " + std::to_string(w) + " -y " + std::to_string(h) + " 2>&1");
    }

    // The pane's rows as text.
    std::vector<std::string> screen() const {
        std::vector<std::string> rows;
        std::istringstream in(run(tmux() + " capture-pane -p -t main"));
        std::string line;
        while (std::getline(in, line)) rows.push_back(line);
        return rows;
    }
    std::string row(int r) const {
        auto rows = screen();
        return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1] : std::string();
    }
    // The pane with escape sequences for attributes.
    std::string screen_with_attributes() const { return run(tmux() + " capture-pane -p -e -t main"); }
    std::string all() const {
        std::string s;
        for (auto& r : screen()) s += r + "\n";
        return s;
    }
    // Waits up to timeout for text to appear anywhere on the screen (its
    // trailing blanks are not compared: the pane's rows come without them).
    bool wait_for(std::string text, int timeout_ms = 5000) const {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (std::chrono::steady_clock::now() < until) {
            if (all().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }
    // The process id of the program in the pane (the shell's child).
    int program_pid() const {
        std::string shell = run(tmux() + " display-message -p -t main '#{pane_pid}'");
        std::string child = run("pgrep -P " + shell);
        return std::atoi(child.c_str());
    }
    std::string read_file(const std::string& name) const {
        std::ifstream f(dir_ + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

private:
    std::string dir_;
    std::string socket_;
};

}  // namespace e2e
