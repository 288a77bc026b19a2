// The whole main program's declarations, for the tests and benchmarks: one
// header per unit, all in namespace kvr3. The program's own units include
// only the headers they use.
//
//   main.cpp        main(): options, then kvr3_main on the console
//   startup         start-up and the main loop (kvr3_main)
//   intro           the two opening screens
//   main_menu       the main menu and the exit entry
//   frame           the screen frame, its windows, the clock and key hints
//   help            the help window;  help_texts: every screen's text
//   form            the form engine every solver module runs on
//   cramer          what the two Cramer modules share
//   two_functions   the table that inter and linear share
//   x_range         the Minimum and Increment fields of four modules
//   conv quad inter deriv points trig linear cramer2 cramer3 chain stat
//   wordp           the twelve solver modules
#pragma once

#include "kvr3/chain.h"
#include "kvr3/conv.h"
#include "kvr3/cramer.h"
#include "kvr3/cramer2.h"
#include "kvr3/cramer3.h"
#include "kvr3/deriv.h"
#include "kvr3/form.h"
#include "kvr3/frame.h"
#include "kvr3/help.h"
#include "kvr3/help_texts.h"
#include "kvr3/inter.h"
#include "kvr3/intro.h"
#include "kvr3/linear.h"
#include "kvr3/main_menu.h"
#include "kvr3/points.h"
#include "kvr3/quad.h"
#include "kvr3/startup.h"
#include "kvr3/stat.h"
#include "kvr3/trig.h"
#include "kvr3/two_functions.h"
#include "kvr3/wordp.h"
#include "kvr3/x_range.h"
