// The help texts: one per screen, lines separated by CR LF, every line
// starting with a space and at most 76 characters long.
#include "kvr3/help_texts.h"

namespace kvr3 {

// Each text is printed with cprintf through "%s", so no character in it is read as a format. CR LF
// starts the next row of the help text area, which is 76 columns wide and 19 rows tall (rows 5 to
// 23 of the screen), so a text must fit in 19 lines. This one has 17 and no CR LF after its last
// line.
const char* const main_help =
    " Welcome to the Main Menu of KOVRENTA III v2.00 ! -\r\n"
    " \r\n"
    " The main menu is the central screen to which you will be returned\r\n"
    " to after exiting each module of KOVRENTA III. \r\n"
    " \r\n"
    " To enter a particular module, you can either move the highlighted\r\n"
    " line to the desired module and press RETURN. Or, you can enter\r\n"
    " the module by entering the capital letter to the left of the\r\n"
    " module. For example, to enter the Decimal- Binary - Hex - Octal\r\n"
    " base conversion module, you would enter an \"A\". There is no need to\r\n"
    " press the return key.\r\n"
    " \r\n"
    " You can exit to DOS(ie. C>) by entering the letter \"X\" or moving the\r\n"
    " highlighted line to the 'Exit Kovrenta III' line and pressing the RETURN\r\n"
    " key.\r\n"
    " Note: the \"^\" symbol refers to an exponential(power) function. For\r\n"
    " example, 2x^3, means that 'x' is being raised to the third(3) power.";

// conv_help: the base-conversion module's text.
const char* const conv_help =
    " Decimal-Binary-Hex-Octal Conversions -\r\n"
    " \r\n"
    " You are to enter the appropriate value in the desired field to get the\r\n"
    " resulting conversion in the other base(s).\r\n"
    " \r\n"
    " To move from one base to another, use the Up and Down arrow keys. \r\n"
    " To clear the fields, press the SPACE key(bar). \r\n"
    " \r\n"
    " To exit back to the main menu, enter the letter \"X\" at any time, in any\r\n"
    " field.\r\n"
    " Remember(HEX = DEC), A = 10, B = 11, C = 12, D = 13, E = 14, F = 15.\r\n"
    " Also, remember that base conversions are based on exponents (powers).\r\n"
    " \r\n"
    " The DECIMAL base, is of base 10. The BINARY base is of base 2. The\r\n"
    " HEXIDECIMAL base, is of base 16. The OCTAL base, is of base 8.\r\n";

// quad_help: the quadratic module's text.
const char* const quad_help =
    " Quadratic Functions - \r\n"
    " \r\n"
    " You are to enter the A,B and C values of a quadratic function, that \r\n"
    " can be represented by the function f(x) = Ax^2 + Bx + C = 0.\r\n"
    " \r\n"
    " Example, given 3x^2 - 2x + 4 = 0, is the function, then the A value would\r\n"
    " be '3', B would be '-2' and the C value would be '4'. For negative\r\n"
    " values as 'B' was above, enter the \"-\" sign before the numeric value, to\r\n"
    " let KOVRENTA III know that this is a negative value.\r\n"
    " \r\n"
    " The discriminant, is the value of (b^2 - 4ac), and will be displayed.\r\n"
    " \r\n"
    " Use the Up and Down arrow keys to move from one field to another.\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any field.\r\n";

// inter_help: the polynomial-intersection module's text.
const char* const inter_help =
    " Polynomial Intersection -\r\n"
    " \r\n"
    " You are to enter the A,B,C and D values for a polynomial equation in the\r\n"
    " form Ax^3 + Bx^2 + Cx + D.  This module will allow you to enter two\r\n"
    " independent polynomial equations and will solve for each equation,\r\n"
    " at a given x value. For example, given f(x) = 3x^2 - 2.5x + 4 and\r\n"
    " f(x) = 4x - 5, then the A,B,C and D values for the first equation\r\n"
    " would be 0,3,-2.5 and 4 respectively. The A,B,C and D values for\r\n"
    " the second equation would be 0,0,4 and -5, respectively.\r\n"
    " \r\n"
    " The Minimum value can be set to what you need as the starting test range\r\n"
    " of the test values to be. The Increment value, is what the step value you\r\n"
    " want the function to test at. For example, to test at every other x value,\r\n"
    " starting at x = 2, then your Minimum value would be '2' and the Increment\r\n"
    " value would be '2'.\r\n"
    " \r\n"
    " Use the Up and Down arrow keys to move from one field to another. To exit\r\n"
    " back to the main menu, enter the letter \"X\" at any time, in any field.";

// deriv_help: the derivatives module's text.
const char* const deriv_help =
    " First and Second Derivatives for Polynomials -\r\n"
    " \r\n"
    " You are to enter the A,B,C,D,E and F values of a polynomial function, \r\n"
    " represented as f(x) = Ax^5 + Bx^4 + Cx^3 + Dx^2 + Ex + F\r\n"
    " \r\n"
    " For example, given the polynomial f(x) = 3x^2 - 2x + 14, A is '0',\r\n"
    " the B value would be '0', the C value would be '0', the D value would be\r\n"
    " '3', the E value would be '-2' and the F value would be '14'. Enter the\r\n"
    " values exactly as stated above.\r\n"
    " \r\n"
    " The Minimum value can be set to what you need as the starting test range\r\n"
    " of the test values to be. The Increment value, is what the step value you\r\n"
    " want the function to test at. For example, to test at every other x value,\r\n"
    " starting at x = 2, then your Minimum value would be '2' and the Increment\r\n"
    " value would be '2'.\r\n"
    " \r\n"
    " Use the Up and Down arrow keys to move from one field to another.\r\n"
    " To exit back to the main menu, enter the letter \"X\" at any time, in any\r\n"
    " field.";

// points_help: the two-points module's text.
const char* const points_help =
    " Find the Equation of a Line(Given 2 points) -\r\n"
    " \r\n"
    " You are to enter the x1,y1,x2,y2 values of two points on a line, given\r\n"
    " the two points as (x1,y1) and (x2,y2).\r\n"
    " \r\n"
    " The Slope(rise/run), or ((y2 - y1) / (x2 - x1)) will be calculated, along\r\n"
    " with the y-intercept(the point at which the line intercepts the y-axis),\r\n"
    " equation of the line in SLOPE-INTERCEPT form(y = mx + b) and the distance\r\n"
    " between the two points, using the distance formula of SQRT((x2 - x1)^2) +\r\n"
    " (y2 - y1)^2)).  Note: SQRT = Square root of.\r\n"
    " \r\n"
    " You can move from one field to another by using the Up and Down arrow keys.\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any field.\r\n";

// trig_help: the trigonometric-table module's text.
const char* const trig_help =
    " Solution of y = A [sin|cos|tan] Bx^C -\r\n"
    " \r\n"
    " You are to enter the A,B and C values of the equation in the general form\r\n"
    " y = A [] Bx^C, where [] can be either sine,cosine or tangent trigonometric\r\n"
    " functions.  All angles are in degrees.\r\n"
    " \r\n"
    " This module will calculate all three(sine,cosine and tangent) trig\r\n"
    " functions of the equation. For example, given y = 4 sin -3.4x^3,\r\n"
    " then A would be '4', B would be '-3.4' and C would be '3'. You are\r\n"
    " to enter each value as stated above in their respective fields.\r\n"
    " \r\n"
    " The x value filed, is the starting x value that you want to start testing\r\n"
    " at. The Increment, is the step or difference in x values that you want to\r\n"
    " test at. For example given y = 4 sin -3.4x^3, solve for x in the range\r\n"
    " of 4 to 20, testing at every other x value. Then, the x value would be\r\n"
    " '4' and the increment would be '2'.\r\n"
    " You can move from one field to another by using the Up and Down arrow keys.\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any field.";

// linear_help: the two-lines module's text.
const char* const linear_help =
    " Linear Equation Solving -\r\n"
    " \r\n"
    " You are to enter the A,D,M and B values for a Linear equation in the form\r\n"
    " Ay + D = Mx + B. This is a modified form of the SLOPE-INTERCEPT form of \r\n"
    " a linear equation(y = mx + b). For example, given an equation,\r\n"
    " 3y - 2  = 4x - 8, then the A value would be '3', the D value would be\r\n"
    " '-2', the M(or slope) would be '4' and the B value would be '-8'.\r\n"
    " \r\n"
    " You can enter two Linear equations and test to see if they actual ever\r\n"
    " intersect or which equation is greater or less at a particular x value.\r\n"
    " The Minimum value can be set to what you need as the starting test range\r\n"
    " of the test values to be. The Increment value, is what the step value you\r\n"
    " want the function to test at. For example, to test at every other x value,\r\n"
    " starting at x = 2, then your Minimum value would be '2' and the Increment\r\n"
    " value would be '2'.\r\n"
    " \r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any\r\n"
    " field. Use the Up and Down arrow keys to move from one field to another.";

// cramer2_help: the two-variable Cramer module's text.
const char* const cramer2_help =
    " Two Variable Linear Equations -\r\n"
    " \r\n"
    " This section uses Cramer's rule to solve for the x and y values. \r\n"
    " You are to enter the a1,b1,c1,a2,b2 and c2 values of two Linear equations,\r\n"
    " in the form a1x + b1y = c1 and a2x + b2y = c2.\r\n"
    " \r\n"
    " For example, given 3x - 4y = 8 and 5x + 7y = 14, then the a1 value would\r\n"
    " be '3', the b1 value '-4', the c1 value '8', the a2 value would be '5',\r\n"
    " the b2 value would be '7' and the c2 value would be '14' and would be\r\n"
    " entered as such in their respective fields.\r\n"
    " \r\n"
    " You can move from one field to another, by using the Up and Down arrow keys\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any field.\r\n"
    " To see the result in determinant form, press the PgDn key, to return to\r\n"
    " the first screen, press the PgUp key.";

// cramer3_help: the three-variable Cramer module's text.
const char* const cramer3_help =
    " Three Variable Linear Equations -\r\n"
    " \r\n"
    " This section uses Cramer's rule to solve for the x,y and z values of three\r\n"
    " linear equations. You are to enter the a1,b1,c1,d1,a2,b2,c2,d2,a3,b3,c3\r\n"
    " and d3 values of three linear equations in the general form\r\n"
    " a1x + b1y + c1z = d1.\r\n"
    " \r\n"
    " For example, given 2x - 4y + 4z = 5 and -4x + 8.5y + 14z = 2.3 and \r\n"
    " 5.3x - 6.7y + 3z = -13.4, then you will get the following values :\r\n"
    " a1 = 2, b1 = -4, c1 = 4, d1 = 5, a2 = -4, b2 = 8.5, c2 = 14, d2 = 2.3,\r\n"
    " a3 = 5.3, b3 = -6.7, c3 = 3 and d3 = -13.4.\r\n"
    " \r\n"
    " You would enter each value as stated in each of their respective fields.\r\n"
    " \r\n"
    " Use the Up and Down arrow keys to move from one field to another.\r\n"
    " Use the PgDn key to see the result in determinant form. Use the PgUp key\r\n"
    " to see the first screen. To exit to the main menu, enter the letter \"X\"\r\n"
    " at any time, in any field.";

// chain_help: the chain-rule module's text.
const char* const chain_help =
    " Chain Rule -\r\n"
    " \r\n"
    " You are to enter the A,B,C,D,E,F and G values of the equation \r\n"
    " f(x) = A(Bx^C + Dx^E + F)^G .\r\n"
    " \r\n"
    " The chain rule would do the following :\r\n"
    " \r\n"
    " f(x) = A(Bx^C + Dx^E + F)^G  then \r\n"
    " f'(x) = (AG(Bx^C + Dx^E + F)^(G-1)) * (BCx^(C-1) + DEx^(E-1))\r\n"
    " \r\n"
    " For example, given 4(3x^2 - 8)^2, then using the chain rule, you would get\r\n"
    " f'(x) = ((4*2)(3x^2 -8)^(2-1)) * ((3*2)x^(2-1))\r\n"
    " \r\n"
    " You can move from one field to another by using the Up and Down arrow keys.\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time, in any field.\r\n";

// stat_help: the statistics module's text.
const char* const stat_help =
    " Statistical Functions -\r\n"
    " \r\n"
    " This module offers the user the Sum, Mean, Variance and Standard Deviation\r\n"
    " of up to 200 individual real numbers. You are to enter the value and the\r\n"
    " resulting Sum, Mean, Variance and Standard Deviation will be calculated. \r\n"
    " \r\n"
    " In the lower portion of the screen, you can see up to the last 10 values\r\n"
    " that have been entered. The term \"UNDEFINED\" indicates that no value\r\n"
    " has either been calculated or that no value for that entry has been made.\r\n"
    " \r\n"
    " For example, if you only have entered 4 values, then the lower portion of\r\n"
    " the screen will indicate that Entries 5 through 10 are 'UNDEFINED'.\r\n"
    " \r\n"
    " Use the BACKSPACE key to review a past entry or to move backwards in the\r\n"
    " the set. Use the RETURN key to advance one entry in the set.\r\n"
    " To exit to the main menu, enter the letter \"X\" at any time.";

// wordp_help: the word-problem module's text.
const char* const wordp_help =
    " Word Problems -\r\n"
    " \r\n"
    " You are to try to solve the problem given and determine what the \r\n"
    " resulting solution(s) are going to be. \r\n"
    " \r\n"
    " Enter your results in the appropriate field. A prompt will tell\r\n"
    " you if the answer you entered is either too high or too low, or\r\n"
    " exactly correct.\r\n"
    " \r\n"
    " You can move from one field to another by using the Up and Down\r\n"
    " arrow keys. To exit to the main menu, enter the letter \"X\" at any\r\n"
    " time, in any field.";

}  // namespace kvr3
