// The printed sheets of the problem-sheet utility: every sheet's printer
// lines for a fresh start, the one random sequence running on from sheet to
// sheet, and the word-problem sheet's redraw rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvr3problem/kvr3problem.h"
#include "tests/harness.h"

namespace {

using Lines = std::vector<std::string>;
using Sheet = void (*)();

// Runs the sheets one after the other from a fresh random source.
Lines print_fresh(Harness& h, std::initializer_list<Sheet> sheets) {
    // Resetting the seed first makes every call start the same random sequence, and running all
    // the sheets inside one run lets each sheet take its draws where the previous one stopped.
    kvr3problem::seed = 0;
    EXPECT_EQ(h.run([&] {
        for (Sheet s : sheets) s();
    }),
              -1);
    // The printer lines of the whole run come back in print order, so a list of two sheets returns
    // both headings and both bodies one after the other.
    return h.printer_lines();
}

// Each sheet's printer output opens with these three lines, the title between two blank lines.
const Lines kHeading = {"", "V O Z I D I V O III Problem solving(v2.0)", ""};

// Puts the shared heading in front of a sheet's body; the addition body of 23 lines, for example,
// gives 26 expected lines.
Lines with_heading(const Lines& body) {
    Lines all = kHeading;
    all.insert(all.end(), body.begin(), body.end());
    return all;
}

struct SheetCase {
    const char* name;
    Sheet sheet;
    // The name is only used by SCOPED_TRACE, to say which sheet a failure belongs to.
    Lines body;  // the printer lines after the heading
};

// Expected output with the seed at 0 and the sheet run alone; the fractions and base-conversion
// sheets print the same text whatever the seed, while the others show drawn values.
const SheetCase kFreshSheets[] = {
    {"addition",
     kvr3problem::ADDPROB,
     {"Addition problems",
      "",
      "1. Add   0 and  56",
      "",
      "2. Add  29 and  76",
      "",
      "3. Add 386 and  17",
      "",
      "4. Add  85 and   3",
      "",
      "5. Add  95 and  96",
      "",
      "6. Add  74 and  16",
      "",
      "7. Add  56 and - 29",
      "",
      "8. Add - 17 and 386",
      "",
      "9. Add  76 and  74",
      "",
      "10. Add  85 and   0",
      "",
      ""}},
    {"subtraction",
     kvr3problem::SUBPROB,
     {"Subtraction problems",
      "",
      "1. Subtract   0 and  56",
      "",
      "2. Subtract  29 and  76",
      "",
      "3. Subtract 386 and  17",
      "",
      "4. Subtract  85 and   3",
      "",
      "5. Subtract  95 and  96",
      "",
      "6. Subtract  74 and  16",
      "",
      "7. Subtract  56 and - 29",
      "",
      "8. Subtract  17 and  85",
      "",
      "9. Subtract  76 and  74",
      "",
      "10. Subtract  85 and   0",
      "",
      ""}},
    {"multiplication",
     kvr3problem::MULTPROB,
     {"Multiplication problems",
      "",
      "1. Multiply  0 and  56",
      "",
      "2. Multiply  29 and   6",
      "",
      "3. Multiply 386 and  17",
      "",
      "4. Multiply   5 and   3",
      "",
      "5. Multiply  95 and  96",
      "",
      "6. Multiply   4 and   6",
      "",
      "7. Multiply  56 and - 29",
      "",
      "8. Multiply  17 and 386",
      "",
      "9. Multiply   6 and   4",
      "",
      "10. Multiply   5 and   0",
      "",
      ""}},
    {"fractions",
     kvr3problem::FRACPROB,
     {"Problems using fractions",
      "",
      "1. What is 1/2 + 3/4 ? ",
      "",
      "2. What is the decimal equivalent of 1/4 ?",
      "",
      "3. What is 5/5 - 3/4 ? ",
      "",
      "4. What is (4/7 + 3/9) - (1/6 + 4/8) ? ",
      "",
      "5. What is 4/5 * 3/4 ?",
      "",
      "6. What is 9/11 - 2/3 ?",
      "",
      "7. What is the decimal equivalent of 7/8 ?",
      "",
      "8. What is 5/6 - 3/11 + 4/5 + (6/7 - 8/15) ?",
      "",
      "9. What is 4/5 - 9/67 + (42/124 - 321/1032) ?",
      "",
      "10. What is the common denominator for the fractions :",
      "     3/4, 2/8, 4/16 and 9/128 ? ",
      "",
      ""}},
    {"linear equations",
     kvr3problem::LINEPROB,
     {"Linear Equation problems", "", "1. Given y =  1x - 29, find the value of y at x = 5, x = 3.2 ", "",
      "2. Given 3.2y - 8.2 = 1.21x +   0, what is the final equation when",
      "   evaluated in the slop-intercept form(ie. y = mx + b) ?", "",
      "3. Given   0y =  1x + 29 what is the value of y at x = 3.22 ?", "", "", ""}},
    {"quadratic equations",
     kvr3problem::QUADPROB,
     {"Quadratic Equation problems", "", "1. Given the values of A =  0 B =  6 and C = 4.5, find ",
      "   the roots of the equation, using the Quadratic Formula.", "", "",
      "2. Given  1x^2 -  0x + 3.1, find the roots of the equation.", "", "",
      "3. Given 2.1x^2 -  4 find the roots of the equation.", "", ""}},
    {"base conversion",
     kvr3problem::BASE_CONV,
     {"Decimal-Hex-Binary-Octal base conversion problems",
      "",
      "1. Convert 45322 (Decimal) to an Octal equivalent.",
      "",
      "2. Convert ACB(Hex) to a Binary equivalent, then to a Decimal equivalent.",
      "",
      "3. What are the Decimal equivalents for A,B,C,D,E and F(Hex) ?",
      "",
      "4. Convert 1010100111011101(Binary) to an Decimal equivalent.",
      "",
      "5. Convert 5ACBD4F(Hex) to an Octal value.",
      "",
      "6. Convert 7453212(Octal) to its Hex equivalent.",
      "",
      "7. Convert 010010010010(Binary) to a Octal equivalent.",
      "",
      "8. Convert 4563421(Decimal) to its Binary equivalent, then to Octal.",
      "",
      "9. Explain the four bases(Dec,Hex,Binary,Octal) and how to ",
      "   convert from one base to another base.",
      "",
      "10. Convert F322ABDF(Hex) to a Decimal equivalent.",
      "",
      ""}},
    // The first draw is j = 0, so the first four values are drawn again.
    {"word problems",
     kvr3problem::WORD_PROBLEMS,
     {"Word problems",
      "",
      "Problem # 1:",
      "Johnny has  86 marbles and Tom has  17 marbles.",
      "If Johnny were to give Tom one-half of the marbles he has, how",
      "many marbles would Tom get ? How many marbles would Johnny have ",
      "left ? How about Tom ? ",
      "answer(s):_______________________________________",
      "",
      "",
      "Problem # 2:",
      "Fred lives on an apple farm and has harvested(picked)  17",
      "apples. If Fred were to eat two of these apples, throw away ",
      "at least half of his apples, because they were rotten and then",
      "give Elliot, his best friend, one-third of what was left, how",
      "many apples did Elliot get ? How many apples did Fred finally",
      "end up with ?",
      "answer(s):_______________________________________",
      "",
      "",
      "Problem # 3:",
      "Sue has a very interesting collection of coins from around the",
      "world. She has 385 coins, to be exact !",
      "Now Sue wants to sell half of her coins to Joe, a local coin",
      "collector. Joe has told Sue that he will pay an average price of",
      "34.5 cents for each coin, with a maximum total payment to Sue of",
      "$18.50. Will Sue meet this criteria with her coins ? What is the",
      "total price of her collection, based on 34.5 cents per coin ? ",
      "answer(s):______________________________________"}},
};

TEST(Sheets, EachSheetPrintsItsLinesForAFreshStart) {
    // A new Harness for each sheet keeps one sheet's printer lines and screen from reaching the
    // next check.
    for (const SheetCase& c : kFreshSheets) {
        SCOPED_TRACE(c.name);
        Harness h;
        EXPECT_EQ(print_fresh(h, {c.sheet}), with_heading(c.body));
        // The five-second notice came and went; nothing else is on the screen.
        EXPECT_EQ(h.keys.delayed_ms, 5000);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.row(r), "") << "row " << r;
        // No keys are queued for these runs, so the sheets finish without waiting on the keyboard.
        EXPECT_EQ(h.keys.pending(), 0u);
    }
}

// The twelve operands of an arithmetic sheet, read back from problems 1 to 6.
std::vector<int> operands(const Lines& lines) {
    // Only the operands of problems 1 to 6 are read, which is twelve values on the arithmetic
    // sheets.
    std::vector<int> k;
    for (const std::string& l : lines) {
        // Problem "10." fails the '.' test at index 1 and lines such as "7. Add  56 and - 29" fail
        // the digit range, so neither adds operands.
        if (l.size() < 3 || l[0] < '1' || l[0] > '6' || l[1] != '.') continue;
        // Every run of digits after the problem's number.
        for (std::size_t i = 2; i < l.size();) {
            // With "1. Add   0 and  56" the run at index 2 is empty, so nothing is pushed there;
            // later runs push 0 and then 56.
            std::size_t end = l.find_first_not_of("0123456789", i);
            if (end == std::string::npos) end = l.size();
            if (end > i) k.push_back(std::stoi(l.substr(i, end - i)));
            // Stepping one past the end skips the character that stopped the run, which is never a
            // digit.
            i = end + 1;
        }
    }
    return k;
}

// The sheets in before are run first, then sheet is run from the same generator state, and k holds
// its twelve operands.
struct SequenceCase {
    const char* what;
    std::vector<Sheet> before;
    Sheet sheet;
    std::vector<int> k;
};

// One generator for the whole run: each sheet with drawn values moves it on
// by its number of draws; the fixed sheets and the test lines draw nothing.
TEST(Sheets, OneRandomSequenceRunsFromSheetToSheet) {
    // Addition after the fixed sheets matches addition run first, and multiplication after either
    // the linear or the quadratic sheet shows the same operands, so those two sheets use the same
    // number of draws.
    const SequenceCase cases[] = {
        {"addition first", {}, kvr3problem::ADDPROB, {0, 56, 29, 76, 386, 17, 85, 3, 95, 96, 74, 16}},
        {"multiplication first", {}, kvr3problem::MULTPROB, {0, 56, 29, 6, 386, 17, 5, 3, 95, 96, 4, 6}},
        {"after the fixed sheets",
         {kvr3problem::FRACPROB, kvr3problem::BASE_CONV, kvr3problem::TESTPRINT},
         kvr3problem::ADDPROB,
         {0, 56, 29, 76, 386, 17, 85, 3, 95, 96, 74, 16}},
        {"after four draws of the linear sheet",
         {kvr3problem::LINEPROB},
         kvr3problem::MULTPROB,
         {6, 17, 85, 3, 395, 96, 4, 6, 24, 6, 4, 1}},
        {"after four draws of the quadratic sheet",
         {kvr3problem::QUADPROB},
         kvr3problem::MULTPROB,
         {6, 17, 85, 3, 395, 96, 4, 6, 24, 6, 4, 1}},
        {"after eight draws of the word sheet",
         {kvr3problem::WORD_PROBLEMS},
         kvr3problem::ADDPROB,
         {95, 96, 174, 16, 124, 6, 14, 21, 15, 11, 68, 90}},
        {"second addition sheet",
         {kvr3problem::ADDPROB},
         kvr3problem::ADDPROB,
         {24, 6, 114, 21, 115, 11, 68, 90, 22, 23, 53, 96}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // The seed is reset once per case and not between the two runs, so the second run
        // continues the sequence.
        kvr3problem::seed = 0;
        h.run([&] {
            for (Sheet s : c.before) s();
        });
        // The count of lines the earlier sheets printed marks where the tested sheet's lines
        // begin; with an empty before list it is 0.
        std::size_t already = h.printer_lines().size();
        h.run(c.sheet);
        Lines all = h.printer_lines();
        // Only the tested sheet's lines are scanned, so the earlier sheets' operands cannot get
        // into the result.
        EXPECT_EQ(operands(Lines(all.begin() + static_cast<long>(already), all.end())), c.k);
    }
}

TEST(Sheets, TwoSheetsOfOneRunDiffer) {
    // The fractions and base-conversion sheets are left out because their text does not depend on
    // the draws.
    for (Sheet s : {kvr3problem::ADDPROB, kvr3problem::SUBPROB, kvr3problem::MULTPROB, kvr3problem::LINEPROB,
                    kvr3problem::QUADPROB, kvr3problem::WORD_PROBLEMS}) {
        Harness h;
        Lines both = print_fresh(h, {s, s});
        // The halves only line up when both copies print the same number of lines, so the test
        // stops here otherwise.
        ASSERT_EQ(both.size() % 2, 0u);
        Lines first(both.begin(), both.begin() + static_cast<long>(both.size() / 2));
        Lines second(both.begin() + static_cast<long>(both.size() / 2), both.end());
        // Index 3 is the sheet's title line, right after the three heading lines, and it names the
        // sheet in a failure message.
        EXPECT_NE(first, second) << first[3];
        // A second start of the program prints the first sheet again.
        Harness again;
        // A fresh seed repeats the first copy exactly, so the difference between the two copies
        // comes only from the draws running on.
        EXPECT_EQ(print_fresh(again, {s}), first);
    }
}

// An unprinted fourth value of 0 also discards the other three.
TEST(Sheets, WordProblemsDrawAgainWhenTheUnprintedValueIsZero) {
    Harness h;
    // When the fourth value comes out 0, all four values are drawn again, so only the second set
    // of four should reach the printed text.
    kvr3problem::seed = 44;  // draws j 50, t 179, s 227, u 0, then j 54, t 258, s 215, u 109
    h.run(kvr3problem::WORD_PROBLEMS);
    Lines lines = h.printer_lines();
    ASSERT_GT(lines.size(), 22u);
    // The heading fills indices 0 to 2, the title 3, a blank 4 and "Problem # 1:" 5, so index 6 is
    // Johnny's line; it shows 54 and 258 from the second draw.
    EXPECT_EQ(lines[6], "Johnny has  54 marbles and Tom has 258 marbles.");
    // Fred's harvest prints the second draw's t value, 258, and not the discarded 179.
    EXPECT_EQ(lines[14], "Fred lives on an apple farm and has harvested(picked) 258");
    // Sue's count uses the s value from the second set, 215.
    EXPECT_EQ(lines[25], "world. She has 215 coins, to be exact !");
}

}  // namespace
