// The utilities in a real terminal (a tmux pane at 80 x 25), and without one.
#include <fstream>

#include "tests/e2e.h"

namespace {

using e2e::Pane;

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(EndToEndChecker, ReportStaysOnTheScreenAfterExit) {
    Pane p(e2e::program("kvr3tf"));
    write_file(p.dir() + "/data.dat", "1 2 3\r\n4 A 5\r\n");
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("data.dat");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
    std::string all = p.all();
    EXPECT_NE(all.find("Now checking file: data.dat"), std::string::npos) << all;
    EXPECT_NE(all.find("Found illegal character A"), std::string::npos) << all;
    EXPECT_NE(all.find("Read 14 characters from file: data.dat"), std::string::npos) << all;
    EXPECT_NE(all.find("Total of 1 illegal characters out of 14"), std::string::npos) << all;
}

TEST(EndToEndChecker, BackspaceEditsTheNameAndAMissingFileIsReported) {
    Pane p(e2e::program("kvr3tf"));
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("nofileX");
    p.keys("BSpace");
    ASSERT_TRUE(p.wait_for("Enter the file to check:nofile"));
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("File nofile not found."));
    ASSERT_TRUE(p.wait_for("Press any key to exit."));
    p.keys("F1");  // an extended key is a key like any other
    ASSERT_TRUE(p.wait_for("EXIT=0"));
}

TEST(EndToEndChecker, WorksWithoutATerminal) {
    std::string dir = e2e::run("mktemp -d /tmp/kvr3e2e.XXXXXX");
    dir.pop_back();
    write_file(dir + "/ok.dat", "1 2 3\r\n");
    std::string out = e2e::run("cd " + dir + " && printf 'ok.dat\\n' | timeout 5 " + e2e::program("kvr3tf") + "; echo \"EXIT=$?\"");
    EXPECT_NE(out.find("ok.dat checks out to have no non-numeric data"), std::string::npos) << out;
    EXPECT_NE(out.find("EXIT=0"), std::string::npos) << out;
    e2e::run("rm -rf " + dir);
}

TEST(EndToEndChecker, CtrlCInterruptsALongScan) {
    Pane p(e2e::program("kvr3tf"));
    // Every character illegal: each one pauses 75 ms in a terminal.
    write_file(p.dir() + "/letters.txt", std::string(5000, 'A'));
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("letters.txt");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Found illegal character A"));
    p.keys("C-c");
    ASSERT_TRUE(p.wait_for("EXIT=130", 2000));
    EXPECT_TRUE(p.wait_for("Now checking file: letters.txt"));
}

}  // namespace
