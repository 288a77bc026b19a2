// The utilities in a real terminal (a tmux pane at 80 x 25), and without one.
#include <fstream>

#include "tests/e2e.h"

namespace {

using e2e::Pane;

// Binary mode writes CR LF pairs byte for byte, so the character counts the checker reports match
// the bytes given.
void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(EndToEndChecker, ReportStaysOnTheScreenAfterExit) {
    Pane p(e2e::program("kvr3tf"));
    // Each line is five characters plus CR LF, so the file is 7 + 7 = 14 bytes. The A is the one
    // illegal character in the report's total.
    write_file(p.dir() + "/data.dat", "1 2 3\r\n4 A 5\r\n");
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("data.dat");
    p.keys("Enter");
    // The test waits for the exit first, so the whole report, which stays on the screen
    // afterwards, is there before all() is read.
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
    // BSpace must remove only the X typed last, leaving nofile shown right after the prompt.
    p.keys("BSpace");
    ASSERT_TRUE(p.wait_for("Enter the file to check:nofile"));
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("File nofile not found."));
    ASSERT_TRUE(p.wait_for("Press any key to exit."));
    p.keys("F1");  // an extended key is a key like any other
    ASSERT_TRUE(p.wait_for("EXIT=0"));
}

TEST(EndToEndChecker, WorksWithoutATerminal) {
    // The mktemp output ends with a newline, which pop_back removes before the name is used as a
    // path.
    std::string dir = e2e::run("mktemp -d /tmp/kvr3e2e.XXXXXX");
    dir.pop_back();
    write_file(dir + "/ok.dat", "1 2 3\r\n");
    std::string out =
        e2e::run("cd " + dir + " && printf 'ok.dat\\n' | timeout 5 " + e2e::program("kvr3tf") + "; echo \"EXIT=$?\"");
    EXPECT_NE(out.find("ok.dat checks out to have no non-numeric data"), std::string::npos) << out;
    EXPECT_NE(out.find("EXIT=0"), std::string::npos) << out;
    // The directory is made outside any pane, so it is removed here by hand.
    e2e::run("rm -rf " + dir);
}

TEST(EndToEndChecker, CtrlCInterruptsALongScan) {
    Pane p(e2e::program("kvr3tf"));
    // Every character illegal: each one pauses 75 ms in a terminal.
    write_file(p.dir() + "/letters.txt", std::string(5000, 'A'));
    ASSERT_TRUE(p.wait_for("Enter the file to check:"));
    p.text("letters.txt");
    p.keys("Enter");
    // Waiting for the first report line makes sure the scan is under way before Ctrl-C is sent.
    ASSERT_TRUE(p.wait_for("Found illegal character A"));
    p.keys("C-c");
    // 130 is 128 plus SIGINT's 2. Finding the checking line afterwards shows that the screen was
    // kept, not cleared.
    ASSERT_TRUE(p.wait_for("EXIT=130", 2000));
    EXPECT_TRUE(p.wait_for("Now checking file: letters.txt"));
}

// Passes the title and opening screens of a utility.
void pass_openings(Pane& p, const char* menu_text) {
    // Each Space is sent only after its prompt appears, so no key is consumed by an earlier
    // screen.
    ASSERT_TRUE(p.wait_for("Press any key to continue"));
    p.keys("Space");
    ASSERT_TRUE(p.wait_for(" Press any key to continue."));
    p.keys("Space");
    ASSERT_TRUE(p.wait_for(menu_text));
}

TEST(EndToEndDataSolver, QuadraticFileWithThePrinterOn) {
    Pane p(e2e::program("kvr3data"));
    // The first equation, 1 0 -4, has discriminant 0 - 4*1*(-4) = 16 and roots 2 and -2. The
    // second, 1 2 5, has 4 - 20 = -16, so its roots are complex with real part -1. The last line
    // has no final CR LF.
    write_file(p.dir() + "/quad.dat", "1 0 -4\r\n1 2 5");
    pass_openings(p, "Enter a letter :");
    p.text("a");
    ASSERT_TRUE(p.wait_for("Do you want the results to be printed to your printer(y/n) ?"));
    p.text("y");
    ASSERT_TRUE(p.wait_for("Enter the name of the data file: "));
    p.text("quad.dat");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("For equation # 1"));
    // Fixed rows 1, 2 and 8 to 11 pin down the layout of the results page, not just its text.
    EXPECT_EQ(p.row(1), "From the data file: quad.dat");
    EXPECT_EQ(p.row(2), "In the general form of ax^2 + bx + c = 0");
    EXPECT_EQ(p.row(8), "The discriminant has a value of   16.000");
    EXPECT_EQ(p.row(9), "The roots are    2.000");
    EXPECT_EQ(p.row(10), "and             -2.000");
    EXPECT_EQ(p.row(11), "Press any key to continue.");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("For equation # 2"));
    EXPECT_EQ(p.row(9), "The two imaginary roots are   -1.000 +   -2.000i");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Enter a letter :"));
    p.text("x");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
    // The file is read only after the exit, so the printer output is complete.
    std::string printed = p.read_file("printer.txt");
    EXPECT_NE(printed.find("\nKOVRENTA III v2.00\nQuadratic Equation solving, using the Quadratic formula.\n\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("From the data file: quad.dat\n\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("The roots are    2.000\nand             -2.000\n\n\n\n"), std::string::npos) << printed;
    // The printer copy must hold the results only, never the screen's key prompts.
    EXPECT_EQ(printed.find("Press any key"), std::string::npos) << printed;
}

TEST(EndToEndDataSolver, MalformedNumberEndsWithError106AndTheScreenKept) {
    Pane p(e2e::program("kvr3data"));
    // x5 is the malformed token, on the second line. Equation 1 is still shown before Enter makes
    // the reader reach it.
    write_file(p.dir() + "/bad.dat", "1 2 3\r\n4 x5 6\r\n");
    pass_openings(p, "Enter a letter :");
    p.text("a");
    ASSERT_TRUE(p.wait_for("(y/n) ?"));
    p.text("n");
    p.text("bad.dat");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("For equation # 1"));
    p.keys("Enter");
    // Status 106, the run-time error text and the still-visible results page together show that
    // the error ends the program without clearing the screen.
    ASSERT_TRUE(p.wait_for("EXIT=106"));
    EXPECT_TRUE(p.wait_for("Runtime error 106 at "));
    EXPECT_TRUE(p.wait_for("From the data file: bad.dat"));
}

TEST(EndToEndDataSolver, MissingFileIsReportedAndEnterGoesBack) {
    Pane p(e2e::program("kvr3data"));
    pass_openings(p, "Enter a letter :");
    p.text("c");
    ASSERT_TRUE(p.wait_for("(y/n) ?"));
    p.text("n");
    ASSERT_TRUE(p.wait_for("Enter the name of the data file: "));
    p.text("no such file.dat");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Cannot find file no such file.dat"));
    p.keys("Down");  // an extended key: 0 and its scan code, both keys
    ASSERT_TRUE(p.wait_for("Enter the name of the data file: "));
    // An empty name at this prompt leads back to the menu.
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Enter a letter :"));
    p.keys("Up");  // scan code 72 is the letter H: the help page
    ASSERT_TRUE(p.wait_for("KOVRENTA III v2.00 Data file help screen"));
}

TEST(EndToEndProblemSheets, AdditionSheetGoesToThePrinterFile) {
    Pane p(e2e::program("kvr3problem"));
    pass_openings(p, "Enter a letter :");
    p.text("c");
    ASSERT_TRUE(p.wait_for("Printing will start in roughly 5 seconds..."));
    // The wait allows up to 8 seconds because the printout's notice says it starts in roughly 5.
    ASSERT_TRUE(p.wait_for("Enter a letter :", 8000));
    bool cleared = false;
    // This polls up to 100 times at 100 ms, about ten seconds in all, for the notice to leave the
    // screen.
    for (int i = 0; i < 100 && !cleared; ++i) {
        cleared = p.all().find("Printing will start") == std::string::npos;
        if (!cleared) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(cleared);
    p.text("x");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
    std::string printed = p.read_file("printer.txt");
    // rfind from position 0 returns 0 only when the printout begins with this header and first
    // problem.
    EXPECT_EQ(
        printed.rfind("\nV O Z I D I V O III Problem solving(v2.0)\n\nAddition problems\n\n1. Add   0 and  56\n", 0),
        0u)
        << printed;
    EXPECT_NE(printed.find("7. Add  56 and - 29\n"), std::string::npos) << printed;
}

TEST(EndToEndProblemSheets, TrigonometricTableOnTheScreen) {
    Pane p(e2e::program("kvr3problem"));
    pass_openings(p, "Enter a letter :");
    p.keys("PPage");  // scan code 73 is the letter I: the table
    ASSERT_TRUE(p.wait_for("(s/p) ?"));
    p.text("s");
    ASSERT_TRUE(p.wait_for("Enter the minimum angle: "));
    // Only the minimum-angle prompt is shown above. The 30.0000 row checked below carries sine
    // 0.5000, cosine 0.8660 and tangent 0.5774.
    p.text("0");
    p.keys("Enter");
    p.text("90");
    p.keys("Enter");
    p.text("30");
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Press any key to return to main menu."));
    std::string all = p.all();
    EXPECT_NE(all.find("|       0.0000           0.0000          1.0000          0.0000        |"), std::string::npos)
        << all;
    EXPECT_NE(all.find("|      30.0000           0.5000          0.8660          0.5774        |"), std::string::npos)
        << all;
    p.keys("Enter");
    ASSERT_TRUE(p.wait_for("Enter a letter :"));
    // An uppercase X ends the program just as the lowercase one does in the other tests.
    p.text("X");
    ASSERT_TRUE(p.wait_for("EXIT=0"));
}

}  // namespace
