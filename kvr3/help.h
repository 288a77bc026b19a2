// The help window: F1 in the main menu and in every form opens a framed box
// over the main window with the help text of the current screen; Esc closes
// it and puts the screen back exactly.
#pragma once
#include <cstdint>

#include "console/console.h"

namespace kvr3 {

// The help text of the current screen (one of help_texts.h); each module
// sets its own on entry, start-up and the main loop the main menu's.
extern const char* help_text;

// The active window and cursor position when the help window opened.
struct saved_window {
    con::Rect window;
    int x, y;
};
// The main window's cells while the help window covers them.
extern std::uint8_t screen_buf[4000];
extern saved_window screen_at_entry;

// Shows help_text until Esc; returns with the screen, the active window and
// the cursor position as they were, and the cursor hidden.
void help();
// The steps of help: save the main window and draw the box, put it back,
// and draw the box's border.
void activate_help_window();
void deactivate_help_window();
void border_help_window();

}  // namespace kvr3
