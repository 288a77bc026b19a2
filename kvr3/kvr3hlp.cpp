// The help texts: one per screen, lines separated by CR LF, every line
// starting with a space and at most 76 characters long.
#include "kvr3/kvr3.h"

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
const char* const conv_help = "";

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
const char* const inter_help = "";

// deriv_help: the derivatives module's text.
const char* const deriv_help = "";

// points_help: the two-points module's text.
const char* const points_help = "";

// trig_help: the trigonometric-table module's text.
const char* const trig_help = "";

// linear_help: the two-lines module's text.
const char* const linear_help = "";

// cramer2_help: the two-variable Cramer module's text.
const char* const cramer2_help = "";

// cramer3_help: the three-variable Cramer module's text.
const char* const cramer3_help = "";

// chain_help: the chain-rule module's text.
const char* const chain_help = "";

// stat_help: the statistics module's text.
const char* const stat_help = "";

// wordp_help: the word-problem module's text.
const char* const wordp_help = "";
