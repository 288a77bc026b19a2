// Three-variable linear systems by Cramer's rule, with a second page that
// shows the determinants as matrices.
#pragma once
#include <cstdint>

#include "kvr3/form.h"

namespace kvr3 {

extern entry_field cramer3_page[];
void initialize_cramer3_form();
void draw_cramer3_template();
void cramer3_refresh_fields();
// The module's main function, the action of its menu entry: runs the form
// until X and returns 0.
int cramer3();

// The first page's main-window cells while the determinant page is shown;
// separate from the help window's save area, so help can open over the
// determinant page.
extern std::uint8_t cramer3_video_buf[4000];

// Shows the determinant page over the saved first page until PgUp, then
// restores the first page and shows the cursor.
void cramer3_det_form();

}  // namespace kvr3
