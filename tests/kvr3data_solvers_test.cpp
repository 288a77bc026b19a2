// kvr3data's solvers: the run frame (printer question, file-name prompt,
// "Cannot find file " and the way back, the file-name line, one screen per
// problem, the counter, the pause), the quadratic, linear and derivative
// result blocks on the screen and on the printer, and the run-time errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "kvr3data/kvr3data.h"
#include "tests/harness.h"
#include "tests/kvr3data_testfiles.h"

namespace {

using Lines = std::vector<std::string>;

// Compares rows from to from + n - 1 with the given texts and names the row on a mismatch; rows
// after the list are not checked.
void expect_rows(const Harness& h, int from, const Lines& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(h.row(from + static_cast<int>(i)), rows[i]) << "row " << from + static_cast<int>(i);
}

// Runs a solver with the keys given (the answer to the printer question,
// then the file name and Enter, then the pause keys) and returns its status.
int run(Harness& h, void (*solver)(), const std::string& keys) {
    // Each character is queued as one key, and "\n" serves as Enter for the file name, as the
    // tests below use it.
    h.keys.text(keys);
    return h.run(solver);
}

// ---------------------------------------------------------------- run frame

TEST(Kvr3dataFrame, QuadIntroductionQuestionAndPrompt) {
    Harness h;
    // With no keys the run stops at the printer question, so the introduction and the question can
    // be read as drawn.
    EXPECT_EQ(h.run(kvr3data::QUAD), -2);
    expect_rows(h, 1,
                {"Quadratic Equations", "", "The format of the data file should be as(on each line):",
                 "   a b c (note that there should be a single space between each value)",
                 " Using the general quadratic equation format of ax^2 + bx + c = 0",
                 " The program will use the quadratic formula to solve for the two roots.",
                 " Use the sample data file QUAD.DAT as an example.", "",
                 "Do you want the results to be printed to your printer(y/n) ?", "", ""});
    // The question is 60 characters long, so the cursor waits just past it at column 61 of row 9.
    EXPECT_EQ(h.screen().cursor_column(), 61);
    EXPECT_EQ(h.screen().cursor_row(), 9);
    // Keys other than y and n are ignored without echo; n then shows the prompt.
    Harness k;
    // q, x, 1, the blank and Enter are all refused by the question, so it stays alone on row 9 and
    // no prompt appears on row 11.
    EXPECT_EQ(run(k, kvr3data::QUAD, "qx1 \n"), -2);
    EXPECT_EQ(k.row(9), "Do you want the results to be printed to your printer(y/n) ?");
    EXPECT_EQ(k.row(11), "");
    Harness n;
    EXPECT_EQ(run(n, kvr3data::QUAD, "n"), -2);
    EXPECT_EQ(n.row(9), "Do you want the results to be printed to your printer(y/n) ?");
    EXPECT_EQ(n.row(10), "");
    EXPECT_EQ(n.row(11), "Enter the name of the data file:");
    // The prompt is 32 characters long; column 34 shows that one blank follows the colon, which
    // row() leaves out.
    EXPECT_EQ(n.screen().cursor_column(), 34);
    EXPECT_EQ(n.screen().cursor_row(), 11);
    // Answering n sends nothing to the printer.
    EXPECT_TRUE(n.printed.empty());
}

// LINEAR and DERIV put the prompt on the row right below the question, while QUAD leaves row 10
// blank between them; upper case N is taken like n.
TEST(Kvr3dataFrame, LinearAndDerivQuestionAndPromptRows) {
    Harness l;
    EXPECT_EQ(run(l, kvr3data::LINEAR, "N"), -2);
    expect_rows(l, 1,
                {"Linear Equations", "", "The format of the data file should be as(on each line):",
                 "   a d m x b (note that there should be a single space between each value)",
                 "The general equation, in modified slope-intercept form, is ay + d = mx + b",
                 "You can test for any value of x and that value will be calculated.",
                 "The program will use the slope-intercept form to solve for the x and y.",
                 " Use the file LINE.DAT as an example.", "",
                 "Do you want the results to be printed to your printer(y/n) ?", "Enter the name of the data file:"});
    Harness d;
    EXPECT_EQ(run(d, kvr3data::DERIV, "N"), -2);
    expect_rows(d, 1,
                {"Solving for first and second derivatives of polynomials", "",
                 "The format of the data file should be as(on each line):",
                 "a b c d e f x (note that there should be a single space between each value)",
                 "The general equation, is ax^5 + bx^4 + cx^3 + dx^2 + ex + f",
                 "You can test for any value of x and that value will be calculated.",
                 "The program will use the power rule to calculate the derivatives.",
                 "This rule can be stated as if f(x) = ax^b, then f'(x) = abx^(b-1)",
                 "Use the sample data file DRIV.DAT as an example.", "",
                 "Do you want the results to be printed to your printer(y/n) ?", "Enter the name of the data file:"});
}

TEST(Kvr3dataFrame, YesSendsTheHeaderEvenWhenTheNameIsEmpty) {
    struct Case {
        void (*solver)();
        const char* title;
    } cases[] = {
        {kvr3data::QUAD, "Quadratic Equation solving, using the Quadratic formula."},
        {kvr3data::LINEAR, "Linear Equation solving, using the slope-intercept form of a line."},
        {kvr3data::DERIV, "First and second derivative solving, using the power rule."},
    };
    for (const Case& c : cases) {
        Harness h;
        // An empty name, Enter alone, returns to the menu at once, but the header has already gone
        // out, because y was answered before the name was read.
        EXPECT_EQ(run(h, c.solver, "y\n"), -1);  // back to the menu at once
        EXPECT_EQ(h.printer_lines(), (Lines{"", "KOVRENTA III v2.00", c.title, ""}));
        // printed holds the raw text the printer got: a line end, the program line, the solver's
        // title and a blank line.
        EXPECT_EQ(h.printed, std::string("\nKOVRENTA III v2.00\n") + c.title + "\n\n");
    }
}

TEST(Kvr3dataFrame, CannotFindFileAndTheWayBack) {
    TempDir dir;
    const std::string missing = dir.path() + "/no such.dat";
    Harness h;
    // The name is echoed after the prompt, the message takes the next row, then comes a blank row
    // and the pause, with the cursor at column 27 just past its 26 characters.
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + missing + "\n"), -2);
    EXPECT_EQ(h.row(11), "Enter the name of the data file: " + missing);
    EXPECT_EQ(h.row(12), "Cannot find file " + missing);
    EXPECT_EQ(h.row(13), "");
    EXPECT_EQ(h.row(14), "Press any key to continue.");
    EXPECT_EQ(h.screen().cursor_column(), 27);
    // A key clears the screen and shows the prompt again, alone on its row.
    Harness k;
    // The final blank answers the pause: every row but 11 is cleared, and the prompt is drawn
    // again on row 11, the row it had before.
    EXPECT_EQ(run(k, kvr3data::QUAD, "N" + missing + "\n "), -2);
    for (int r = 1; r <= 25; ++r) {
        if (r != 11) {
            EXPECT_EQ(k.row(r), "") << r;
        }
    }
    EXPECT_EQ(k.row(11), "Enter the name of the data file:");
    // Enter on the new prompt goes back to the menu.
    Harness e;
    // A second Enter with no name returns to the menu (-1), and every key, the pause key included,
    // was used.
    EXPECT_EQ(run(e, kvr3data::QUAD, "N" + missing + "\n \n"), -1);
    EXPECT_EQ(e.keys.pending(), 0u);
}

TEST(Kvr3dataFrame, DirectoriesAndBadPathsAreNotFound) {
    TempDir dir;
    std::string file = dir.file("q.dat", "1 0 -4");
    // An existing directory, a path through a regular file, a path in a missing directory and
    // /dev/null are each reported as not found, here on row 13 because DERIV's prompt is on row
    // 12.
    for (const std::string& name :
         {dir.path(), file + "/x", std::string("/nonexistent/dir/q.dat"), std::string("/dev/null")}) {
        Harness h;
        EXPECT_EQ(run(h, kvr3data::DERIV, "N" + name + "\n"), -2);
        EXPECT_EQ(h.row(13), "Cannot find file " + name);
        EXPECT_EQ(h.row(15), "Press any key to continue.");
    }
}

TEST(Kvr3dataFrame, NamesWithBlanksAndNonAsciiCharacters) {
    TempDir dir;
    dir.file("my data.dat", "1 0 -4");
    dir.file("\xc3\xa9t\xc3\xa9.dat", "1 0 -9");  // UTF-8 name on disk
    Harness h;
    // The blank inside the name is kept, so the whole typed line is the file name; 1 0 -4 gives
    // the roots 2 and -2.
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + dir.path() + "/my data.dat\n"), -2);
    EXPECT_EQ(h.row(1), "From the data file: " + dir.path() + "/my data.dat");
    EXPECT_EQ(h.row(9), "The roots are    2.000");
    Harness u;
    u.keys.key('Y');
    u.keys.text(dir.path() + "/");
    // Key 0x82 is typed twice inside the name; the file is found under its UTF-8 name on disk, and
    // that UTF-8 text is shown in the file-name line and sent to the printer. 1 0 -9 gives the
    // roots 3 and -3.
    u.keys.key(0x82);  // e acute, code page 437
    u.keys.key('t');
    u.keys.key(0x82);
    u.keys.text(".dat\n");
    EXPECT_EQ(u.run(kvr3data::QUAD), -2);
    EXPECT_EQ(u.row(1), "From the data file: " + dir.path() + "/\xc3\xa9t\xc3\xa9.dat");
    EXPECT_EQ(u.row(9), "The roots are    3.000");
    // Index 4 is the printer line right after the four header lines.
    EXPECT_EQ(u.printer_lines()[4], "From the data file: " + dir.path() + "/\xc3\xa9t\xc3\xa9.dat");
}

TEST(Kvr3dataFrame, OneScreenPerProblemWithRowsTwoToTwentyThreeCleared) {
    TempDir dir;
    // Three problems on three lines; each blank after the name's Enter answers one pause.
    std::string path = dir.file("q.dat", "1 0 -4\n0 1 1\n1 2 5");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + path + "\n"), -2);
    EXPECT_EQ(h.row(1), "From the data file: " + path);
    EXPECT_EQ(h.row(2), "In the general form of ax^2 + bx + c = 0");
    EXPECT_EQ(h.row(3), "For equation # 1");
    EXPECT_EQ(h.row(4), "");
    // The first problem's six result rows fill rows 5 to 10, so its pause lands on row 11.
    EXPECT_EQ(h.row(11), "Press any key to continue.");
    // Second problem: a = 0, the pause on row 20, nothing left of the first.
    Harness k;
    // The a = 0 message is on row 5, the pause on row 20, and rows 6 to 19 are empty: each problem
    // clears rows 2 to 23, so nothing of the first problem's results remains.
    EXPECT_EQ(run(k, kvr3data::QUAD, "N" + path + "\n "), -2);
    expect_rows(k, 1,
                {"From the data file: " + path, "In the general form of ax^2 + bx + c = 0", "For equation # 2", "",
                 "Cannot solve for this equation, because a = 0."});
    for (int r = 6; r <= 19; ++r) EXPECT_EQ(k.row(r), "") << r;
    EXPECT_EQ(k.row(20), "Press any key to continue.");
    EXPECT_EQ(k.screen().cursor_column(), 27);
    EXPECT_EQ(k.screen().cursor_row(), 20);
    // Third, then the end of the data: back to the menu with no message.
    Harness e;
    EXPECT_EQ(run(e, kvr3data::QUAD, "N" + path + "\n  "), -2);
    EXPECT_EQ(e.row(3), "For equation # 3");
    Harness f;
    // The third pause key meets the end of the data, and the run returns to the menu with no
    // further screen.
    EXPECT_EQ(run(f, kvr3data::QUAD, "N" + path + "\n   "), -1);
}

TEST(Kvr3dataFrame, TheCounterRestartsInEveryRun) {
    TempDir dir;
    std::string path = dir.file("q.dat", "1 0 -4 1 0 -1");
    Harness h;
    // The menu is gone through twice: A, N, the name and Enter, then two pause keys that finish
    // both problems on the file's single line and return to the menu; the second run gets one
    // pause key and shows equation 2, not 4. Both problems are read from one line, so values are
    // taken in order whatever the line breaks.
    EXPECT_EQ(run(h, kvr3data::MENU, "AN" + path + "\n  AN" + path + "\n "), -2);
    EXPECT_EQ(h.row(3), "For equation # 2");
    // The second problem, 1 0 -1, has the roots 1 and -1.
    EXPECT_EQ(h.row(10), "and             -1.000");
}

TEST(Kvr3dataFrame, EmptyFilesReturnAtOnceAfterTheFileNameLine) {
    TempDir dir;
    // An empty file, a file of byte 26 alone and one with byte 26 before a valid line are each
    // read as having no problem, so byte 26 ends the data even when more text follows.
    for (const char* content : {"", "\x1a",
                                "\x1a"
                                "1 2 3\n"}) {
        std::string path = dir.file("empty.dat", content);
        Harness h;
        // Y shows that the file-name line and a blank line still reach the printer when no problem
        // follows, while row 2 of the screen stays empty.
        EXPECT_EQ(run(h, kvr3data::QUAD, "Y" + path + "\n"), -1);
        EXPECT_EQ(h.row(1), "From the data file: " + path);
        EXPECT_EQ(h.row(2), "");
        EXPECT_EQ(h.printer_lines(),
                  (Lines{"", "KOVRENTA III v2.00", "Quadratic Equation solving, using the Quadratic formula.", "",
                         "From the data file: " + path, ""}));
    }
}

TEST(Kvr3dataFrame, AFinalLineEndGivesOneMoreProblemOfZeros) {
    TempDir dir;
    // The line end after the last value lets one more problem start; its values read as zeros, so
    // QUAD reports a = 0 for equation 2.
    std::string q = dir.file("q.dat", "1 0 -4\n");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + q + "\n "), -2);
    EXPECT_EQ(h.row(3), "For equation # 2");
    EXPECT_EQ(h.row(5), "Cannot solve for this equation, because a = 0.");
    Harness z;
    // Ending the file with byte 26 instead gives no extra problem: the one pause key returns to
    // the menu.
    EXPECT_EQ(run(z, kvr3data::QUAD, "N" + dir.file("z.dat", "1 0 -4\x1a") + "\n "), -1);

    // A CR LF line end does the same for LINEAR, and the extra problem's a = 0 brings up its y/n
    // question on row 11.
    std::string l = dir.file("l.dat", "2 1 3 4 5\r\n");
    Harness lh;
    EXPECT_EQ(run(lh, kvr3data::LINEAR, "N" + l + "\n "), -2);
    EXPECT_EQ(lh.row(3), "For equation # 2");
    EXPECT_EQ(lh.row(11), "Since a = 0, then are you implying that there is no y in the equation(y/n) ?");

    // For DERIV the extra problem is all zeros with x = 0, so f(x) and both derivatives are 0.
    std::string d = dir.file("d.dat", "1 0 0 0 0 0 2\n");
    Harness dh;
    EXPECT_EQ(run(dh, kvr3data::DERIV, "N" + d + "\n "), -2);
    EXPECT_EQ(dh.row(3), "For equation # 2");
    EXPECT_EQ(dh.row(12), "The f(x) would be      0.000, at x =    0.000");
    EXPECT_EQ(dh.row(13), "Then the first derivative(f'(x)) would be      0.000");
    EXPECT_EQ(dh.row(15), "Then the second derivative(f''(x)) would be      0.000");
}

// ---------------------------------------------------------------- QUAD

TEST(Kvr3dataQuad, RealRootsOnTheScreenAndThePrinter) {
    TempDir dir;
    // The discriminant is b^2 - 4ac = 0 - 4 * 1 * -4 = 16, and the roots are (0 + 4)/2 = 2 and (0
    // - 4)/2 = -2; each value is printed 8 wide with three decimals, as in "   1.000".
    std::string path = dir.file("q.dat", "1 0 -4");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "y" + path + "\n"), -2);
    expect_rows(h, 1,
                {"From the data file: " + path, "In the general form of ax^2 + bx + c = 0", "For equation # 1", "",
                 "For a =    1.000", "For b =    0.000", "For c =   -4.000", "The discriminant has a value of   16.000",
                 "The roots are    2.000", "and             -2.000", "Press any key to continue.", ""});
    EXPECT_EQ(h.screen().cursor_column(), 27);
    EXPECT_EQ(h.screen().cursor_row(), 11);
    // On the printer a problem starts with the general form, a blank line and the equation number,
    // then the screen's value lines, without the screen's blank row 4 or its pause.
    EXPECT_EQ(
        h.printer_lines(),
        (Lines{"", "KOVRENTA III v2.00", "Quadratic Equation solving, using the Quadratic formula.", "",
               "From the data file: " + path, "", "In the general form of ax^2 + bx + c = 0", "", "For equation # 1",
               "For a =    1.000", "For b =    0.000", "For c =   -4.000", "The discriminant has a value of   16.000",
               "The roots are    2.000", "and             -2.000", "", "", ""}));
    // The problem's lines reach the printer before the pause.
    EXPECT_EQ(h.printed.substr(h.printed.size() - 5), "0\n\n\n\n");
}

TEST(Kvr3dataQuad, ImaginaryRoots) {
    TempDir dir;
    // 1 2 5: the discriminant is 4 - 20 = -16, the real part is -b/(2a) = -1, and for a = 1 the
    // imaginary part is shown as -2.000.
    std::string path = dir.file("q.dat", "1 2 5\n");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "Y" + path + "\n"), -2);
    expect_rows(h, 5,
                {"For a =    1.000", "For b =    2.000", "For c =    5.000", "The discriminant has a value of  -16.000",
                 "The two imaginary roots are   -1.000 +   -2.000i", "and                           -1.000 -   -2.000i",
                 "Press any key to continue."});
    Lines p = h.printer_lines();
    // The same 18 printer lines as in the real-root case, with the two root lines at indices 13
    // and 14.
    ASSERT_EQ(p.size(), 18u);
    EXPECT_EQ(p[13], "The two imaginary roots are   -1.000 +   -2.000i");
    EXPECT_EQ(p[14], "and                           -1.000 -   -2.000i");
}

TEST(Kvr3dataQuad, ZeroRealPartHasNoMinusSignAndNegativeAFlipsTheImaginaryPart) {
    TempDir dir;
    // Two problems, x^2 + 4 and -x^2 - 4, both with discriminant -16 and a zero real part.
    std::string path = dir.file("q.dat", "1 0 4 -1 0 -4");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + path + "\n"), -2);
    EXPECT_EQ(h.row(8), "The discriminant has a value of  -16.000");
    // The real part -b/(2a) with b = 0 is printed as 0.000, with no minus sign.
    EXPECT_EQ(h.row(9), "The two imaginary roots are    0.000 +   -2.000i");
    EXPECT_EQ(h.row(10), "and                            0.000 -   -2.000i");
    Harness k;
    EXPECT_EQ(run(k, kvr3data::QUAD, "N" + path + "\n "), -2);
    // With a = -1 the shown imaginary part is 2.000, the opposite sign of the a = 1 case.
    EXPECT_EQ(k.row(9), "The two imaginary roots are    0.000 +    2.000i");
}

TEST(Kvr3dataQuad, AZeroOnThePrinterAndMixedProblems) {
    TempDir dir;
    // 0 1 1 gives the a = 0 message; after the pause key, 2 -3 1 gives the discriminant 9 - 8 = 1
    // and the roots (3 + 1)/4 = 1 and (3 - 1)/4 = 0.5.
    std::string path = dir.file("q.dat", "0 1 1\n2 -3 1");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "Y" + path + "\n "), -2);
    EXPECT_EQ(h.row(9), "The roots are    1.000");
    EXPECT_EQ(h.row(10), "and              0.500");
    // The a = 0 problem's printer block is its heading, the message and two blank lines, after
    // which the next problem's block starts.
    EXPECT_EQ(h.printer_lines(), (Lines{"",
                                        "KOVRENTA III v2.00",
                                        "Quadratic Equation solving, using the Quadratic formula.",
                                        "",
                                        "From the data file: " + path,
                                        "",
                                        "In the general form of ax^2 + bx + c = 0",
                                        "",
                                        "For equation # 1",
                                        "Cannot solve for this equation, because a = 0.",
                                        "",
                                        "",
                                        "In the general form of ax^2 + bx + c = 0",
                                        "",
                                        "For equation # 2",
                                        "For a =    2.000",
                                        "For b =   -3.000",
                                        "For c =    1.000",
                                        "The discriminant has a value of    1.000",
                                        "The roots are    1.000",
                                        "and              0.500",
                                        "",
                                        "",
                                        ""}));
}

TEST(Kvr3dataQuad, WideValuesWidenTheirLines) {
    TempDir dir;
    // Values wider than 8 characters are printed in full and push the rest of their line to the
    // right.
    std::string path = dir.file("q.dat", "1 -123456 -1e-2");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "N" + path + "\n"), -2);
    EXPECT_EQ(h.row(6), "For b = -123456.000");
    EXPECT_EQ(h.row(7), "For c =   -0.010");
    // b^2 is 15241383936, and 4ac adds 0.04, which the shown discriminant does not have.
    EXPECT_EQ(h.row(8), "The discriminant has a value of 15241383936.000");
    EXPECT_EQ(h.row(9), "The roots are 123456.000");
    // The roots multiply to c/a = -0.01, so the second is about -8.1e-8; it rounds to zero but
    // keeps its minus sign.
    EXPECT_EQ(h.row(10), "and             -0.000");
}

// ---------------------------------------------------------------- LINEAR

TEST(Kvr3dataLinear, WorkedExampleOnTheScreenAndThePrinter) {
    TempDir dir;
    // With a d m x b = 2 1 3 4 5, y = (m x + b - d)/a = (12 + 5 - 1)/2 = 8.
    std::string path = dir.file("l.dat", "2 1 3 4 5");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::LINEAR, "Y" + path + "\n"), -2);
    expect_rows(h, 1,
                {"From the data file: " + path, "In the general form of ay + d = mx + b", "For equation # 1", "",
                 "For a =    2.000", "For d =    1.000", "For x =    4.000", "For b =    5.000", "",
                 "The y value, with x =    4.000 would be    8.000",
                 "The slope-intercept form of the line would be y =    3.000x +    5.000",
                 "The point at which the line intersects the x-axis, is    2.000",
                 "The slope of the line(m) is    3.000", "", "Press any key to continue.", ""});
    // Rows 10 to 13 hold the four results, row 14 is blank and the pause is on row 15.
    EXPECT_EQ(h.screen().cursor_row(), 15);
    // In LINEAR's printer block the general form follows the file-name line with no blank line
    // between them, while the blank line before the results is kept.
    EXPECT_EQ(h.printer_lines(),
              (Lines{"", "KOVRENTA III v2.00", "Linear Equation solving, using the slope-intercept form of a line.", "",
                     "From the data file: " + path, "In the general form of ay + d = mx + b", "", "For equation # 1",
                     "For a =    2.000", "For d =    1.000", "For x =    4.000", "For b =    5.000", "",
                     "The y value, with x =    4.000 would be    8.000",
                     "The slope-intercept form of the line would be y =    3.000x +    5.000",
                     "The point at which the line intersects the x-axis, is    2.000",
                     "The slope of the line(m) is    3.000", ""}));
}

TEST(Kvr3dataLinear, AZeroAsksAQuestionWhoseAnswerChangesNothing) {
    TempDir dir;
    // Two problems; the first has a = 0, the second is the worked example.
    std::string path = dir.file("l.dat", "0 1 3 4 5 2 1 3 4 5");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::LINEAR, "Y" + path + "\n"), -2);
    expect_rows(h, 5,
                {"For a =    0.000", "For d =    1.000", "For x =    4.000", "For b =    5.000", "", "",
                 "Since a = 0, then are you implying that there is no y in the equation(y/n) ?", ""});
    EXPECT_EQ(h.screen().cursor_column(), 77);
    EXPECT_EQ(h.screen().cursor_row(), 11);
    // While the question waits, the printer holds only the header and the heading of equation 1.
    EXPECT_EQ(h.printer_lines(),
              (Lines{"", "KOVRENTA III v2.00", "Linear Equation solving, using the slope-intercept form of a line.", "",
                     "From the data file: " + path, "In the general form of ay + d = mx + b", "", "For equation # 1"}));
    // Other keys are ignored; y or n ends the problem with no pause.
    for (const char* answer : {"zqy", "N"}) {
        Harness k;
        // z and q are refused; y, or N in upper case, answers, and the next problem appears at
        // once, since no pause key is queued.
        EXPECT_EQ(run(k, kvr3data::LINEAR, std::string("Y") + path + "\n" + answer), -2);
        EXPECT_EQ(k.row(3), "For equation # 2") << answer;
        // The second problem is the worked example, so y is 8 again.
        EXPECT_EQ(k.row(10), "The y value, with x =    4.000 would be    8.000");
        EXPECT_EQ(k.keys.pending(), 0u);
    }
}

TEST(Kvr3dataLinear, ValuesRoundedToTheRealType) {
    TempDir dir;
    // y = (1 * 1 + 0 - 0)/3 = 0.333..., shown as 0.333.
    std::string path = dir.file("l.dat", "3 0 1 1 0");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::LINEAR, "N" + path + "\n"), -2);
    EXPECT_EQ(h.row(10), "The y value, with x =    1.000 would be    0.333");
    EXPECT_EQ(h.row(12), "The point at which the line intersects the x-axis, is    0.000");
}

// ---------------------------------------------------------------- DERIV

TEST(Kvr3dataDeriv, WorkedExampleOnTheScreenAndThePrinter) {
    TempDir dir;
    // f(x) = x^5 at x = 2 is 32, f'(x) = 5x^4 = 80 and f''(x) = 20x^3 = 160.
    std::string path = dir.file("d.dat", "1 0 0 0 0 0 2");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::DERIV, "Y" + path + "\n"), -2);
    expect_rows(h, 1,
                {"From the data file: " + path, "In the general form of f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + f",
                 "For equation # 1", "", "For a =    1.000", "For b =    0.000", "For c =    0.000", "For d =    0.000",
                 "For e =    0.000", "For f =    0.000", "", "The f(x) would be     32.000, at x =    2.000",
                 "Then the first derivative(f'(x)) would be     80.000", "",
                 "Then the second derivative(f''(x)) would be    160.000", "", "Press any key to continue.", ""});
    // The pause is on row 17, after the blank row 16.
    EXPECT_EQ(h.screen().cursor_row(), 17);
    // On the printer the second-derivative line follows the first directly, without the blank line
    // the screen has on row 14.
    EXPECT_EQ(h.printer_lines(), (Lines{"",
                                        "KOVRENTA III v2.00",
                                        "First and second derivative solving, using the power rule.",
                                        "",
                                        "From the data file: " + path,
                                        "In the general form of f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + f",
                                        "",
                                        "For equation # 1",
                                        "For a =    1.000",
                                        "For b =    0.000",
                                        "For c =    0.000",
                                        "For d =    0.000",
                                        "For e =    0.000",
                                        "For f =    0.000",
                                        "",
                                        "The f(x) would be     32.000, at x =    2.000",
                                        "Then the first derivative(f'(x)) would be     80.000",
                                        "Then the second derivative(f''(x)) would be    160.000",
                                        "",
                                        ""}));
}

TEST(Kvr3dataDeriv, AllTermsAndNegativeX) {
    TempDir dir;
    // f(x) = x^5 - 2x^4 + 3x^3 - 4x^2 + 5x - 6 at x = -1.5
    std::string path = dir.file("d.dat", "1 -2 3 -4 5 -6 -1.5");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::DERIV, "N" + path + "\n"), -2);
    // At -1.5 the terms are -7.59375, -10.125, -10.125, -9, -7.5 and -6, summing to -50.34375,
    // shown as -50.344.
    EXPECT_EQ(h.row(12), "The f(x) would be    -50.344, at x =   -1.500");
    EXPECT_EQ(h.row(13), "Then the first derivative(f'(x)) would be     89.563");  // .5625: away from 0
    // f''(x) = 20x^3 - 24x^2 + 18x - 8 = -67.5 - 54 - 27 - 8 = -156.5.
    EXPECT_EQ(h.row(15), "Then the second derivative(f''(x)) would be   -156.500");
}

// Typed halves round away from zero whether the real holds them a little
// below or a little above; the expected texts are the typed decimals rounded
// by hand.
TEST(Kvr3dataDeriv, TypedHalvesRoundAlikeOnTheScreenAndThePrinter) {
    TempDir dir;
    std::string path = dir.file("d.dat", "2.0005 10.0005 -3.0005 0.0035 123.4565 -0.0005 0");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::DERIV, "Y" + path + "\n"), -2);
    // At x = 0: f(x) = f, f'(x) = e and f''(x) = 2d = 0.007.
    const Lines block = {"For a =    2.001",
                         "For b =   10.001",
                         "For c =   -3.001",
                         "For d =    0.004",
                         "For e =  123.457",
                         "For f =   -0.001",
                         "",
                         "The f(x) would be     -0.001, at x =    0.000",
                         "Then the first derivative(f'(x)) would be    123.457"};
    expect_rows(h, 5, block);
    EXPECT_EQ(h.row(15), "Then the second derivative(f''(x)) would be      0.007");
    Lines p = h.printer_lines();
    // Twenty printer lines: the four header lines, the file-name line, the general form, its blank
    // line and the equation number come first, so indices 8 to 16 match the screen's nine rows,
    // the blank one included.
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(Lines(p.begin() + 8, p.begin() + 17), block);
    // On the printer f'' comes right after f', at index 17.
    EXPECT_EQ(p[17], "Then the second derivative(f''(x)) would be      0.007");
}

TEST(Kvr3dataLinear, TypedHalvesRoundAlikeOnTheScreenAndThePrinter) {
    TempDir dir;
    // y = m x = 1.0005 * -11.0005 = -11.00600025.
    std::string path = dir.file("l.dat", "1 0 1.0005 -11.0005 0");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::LINEAR, "Y" + path + "\n"), -2);
    const Lines block = {"For a =    1.000",
                         "For d =    0.000",
                         "For x =  -11.001",
                         "For b =    0.000",
                         "",
                         "The y value, with x =  -11.001 would be  -11.006",
                         "The slope-intercept form of the line would be y =    1.001x +    0.000",
                         "The point at which the line intersects the x-axis, is    0.000",
                         "The slope of the line(m) is    1.001"};
    expect_rows(h, 5, block);
    Lines p = h.printer_lines();
    ASSERT_EQ(p.size(), 18u);
    // As in DERIV, the nine printer lines from index 8 match screen rows 5 to 13.
    EXPECT_EQ(Lines(p.begin() + 8, p.begin() + 17), block);
}

// ---------------------------------------------------------------- errors

// The report is written at the cursor and ends with a line end; the screen
// keeps its content.
TEST(Kvr3dataErrors, TheReportIsWrittenAtTheCursorAndKeepsTheScreen) {
    // Both error numbers are reported the same way.
    for (int number : {106, 205}) {
        Harness h;
        // The window is set to the full 80 by 25 screen, then two lines are written directly, so
        // the report's row can be checked against text already there.
        con::window(1, 1, 80, 25);
        con::cputs("From the data file: x\r\nIn the general form\r\n");
        int status = h.run([&] { kvr3data::end_with_runtime_error(numbers::RuntimeError(number)); });
        // The run returns the error number itself as its status, not -1 or -2.
        EXPECT_EQ(status, number);
        EXPECT_EQ(h.row(1), "From the data file: x");
        EXPECT_EQ(h.row(2), "In the general form");
        EXPECT_EQ(h.row(3), "Runtime error " + std::to_string(number) + " at 0000:0000.");
        // The report's line end leaves the cursor at column 1 of row 4.
        EXPECT_EQ(h.screen().wherey(), 4);
        EXPECT_EQ(h.screen().wherex(), 1);
    }
}

TEST(Kvr3dataErrors, MalformedNumberEndsTheProgramWith106) {
    TempDir dir;
    // The first problem is valid and its printer lines go out; the x in the second problem ends
    // the program after its heading.
    std::string path = dir.file("q.dat", "1 0 -4\n1 2 x\n");
    Harness h;
    EXPECT_EQ(run(h, kvr3data::QUAD, "Y" + path + "\n "), 106);
    // The pause key clears the screen for problem 2; the file-name line and the general form are
    // drawn again, and the error lands on row 3, before any equation number.
    expect_rows(h, 1,
                {"From the data file: " + path, "In the general form of ax^2 + bx + c = 0",
                 "Runtime error 106 at 0000:0000.", "", ""});
    // The printer keeps what it had, up to the second problem's general form.
    Lines p = h.printer_lines();
    // The printer keeps everything sent before the error, ending with the second problem's general
    // form.
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[18], "In the general form of ax^2 + bx + c = 0");
    EXPECT_EQ(p[19], "");
}

TEST(Kvr3dataErrors, EachMalformedFormGives106) {
    TempDir dir;
    int n = 0;
    // Each text is a malformed number: letters, two points, a lone sign, an exponent with no
    // digits or with a blank after its sign, a point with no digits, non-ASCII bytes, and a comma
    // as the decimal point.
    for (const char* bad : {"1 2 abc", "1.2.3", "-", "+ 1 2", "1e", "1e+ 2 3", "1 .", "1 2 3e-", "\xff\xfe", "1,5"}) {
        std::string path = dir.file("b" + std::to_string(n++) + ".dat", bad);
        Harness h;
        // DERIV reads its values before the equation number is shown, so every case, even 1 2 abc,
        // is reported on row 3.
        EXPECT_EQ(run(h, kvr3data::DERIV, "N" + path + "\n"), 106) << bad;
        EXPECT_EQ(h.row(3), "Runtime error 106 at 0000:0000.") << bad;
    }
}

TEST(Kvr3dataErrors, OverflowEndsTheProgramWith205) {
    TempDir dir;
    {  // a value read
        Harness h;
        // A value of 1e39 fails as it is read, so the error is on row 3, before any heading.
        EXPECT_EQ(run(h, kvr3data::QUAD, "N" + dir.file("a.dat", "1 1e39 1") + "\n"), 205);
        EXPECT_EQ(h.row(3), "Runtime error 205 at 0000:0000.");
    }
    {  // a result: the discriminant
        Harness h;
        // b = 1e20 reads fine, but b^2 = 1e40 overflows; the error is on row 5, right after the
        // heading and before the given values.
        EXPECT_EQ(run(h, kvr3data::QUAD, "N" + dir.file("b.dat", "1 1e20 1") + "\n"), 205);
        EXPECT_EQ(h.row(3), "For equation # 1");
        EXPECT_EQ(h.row(5), "Runtime error 205 at 0000:0000.");
    }
    {  // a result of LINEAR: after the given values
        Harness h;
        // y = (m x + b - d)/a = 1e20/1e-30 = 1e50 overflows after the four given values are shown,
        // so the error is on row 10.
        EXPECT_EQ(run(h, kvr3data::LINEAR, "N" + dir.file("c.dat", "1e-30 0 1e10 1e10 0") + "\n"), 205);
        EXPECT_EQ(h.row(8), "For b =    0.000");
        EXPECT_EQ(h.row(10), "Runtime error 205 at 0000:0000.");
    }
    {  // a term of DERIV: x^5 in extended is fine, stored it is not
        Harness h;
        // x = 1e8 makes x^5 = 1e40; the six coefficients are shown first, and the error is on row
        // 12.
        EXPECT_EQ(run(h, kvr3data::DERIV, "Y" + dir.file("d.dat", "1 0 0 0 0 0 1e8") + "\n"), 205);
        EXPECT_EQ(h.row(10), "For f =    0.000");
        EXPECT_EQ(h.row(12), "Runtime error 205 at 0000:0000.");
        EXPECT_EQ(h.printer_lines().back(), "");
        // The printer keeps the header through the coefficient lines, 15 lines ending with an
        // empty one.
        EXPECT_EQ(h.printer_lines().size(), 15u);
    }
}

TEST(Kvr3dataErrors, AnyBytesEndInResultsOrTheError) {
    TempDir dir;
    // Every single byte, alone and between numbers.
    for (int b = 0; b < 256; ++b) {
        // Byte b is placed as a third item between 1 2 and 3 4; LINEAR needs five values per
        // problem.
        std::string content = "1 2 " + std::string(1, static_cast<char>(b)) + " 3 4";
        std::string path = dir.file("x.dat", content);
        Harness h;
        h.keys.text("N" + path + "\n");
        // Five pause keys and an n cover every pause and a = 0 question these files can raise, so
        // each run either returns to the menu (-1) or ends with 106.
        for (int i = 0; i < 5; ++i) h.keys.key(' ');
        h.keys.key('n');
        int status = h.run(kvr3data::LINEAR);
        // Bytes up to the blank, except 26, separate values and leave 1 2 3 4; a digit makes a
        // fifth value; 26 ends the data after 1 2; every other byte is a malformed number.
        bool separator = b <= 32 && b != 26;
        bool number = b >= '0' && b <= '9';
        EXPECT_EQ(status, separator || number || b == 26 ? -1 : 106) << b;
    }
}

}  // namespace
