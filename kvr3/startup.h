// Start-up and the main loop of the main program.
#pragma once

namespace kvr3 {

// The program's body, which main() runs on the console: the opening screens,
// the frame, then the main menu and the chosen entry's action for ever; the
// program ends only through the exit entry.
void kvr3_main();

// Puts the program's run-wide state as a fresh start finds it: the menu's
// highlight on its first entry, no help text, an empty statistics list and
// no word problem drawn. (The pages need nothing: every module builds its
// page afresh on entry.) Start-up begins with it, and so does every test.
void reset_program_state();

}  // namespace kvr3
