// The three-variable Cramer module beyond the standard module declarations:
// the determinant page and its save area for the first page.
#pragma once
#include <cstdint>

// The first page's main-window cells while the determinant page is shown;
// separate from the help window's save area, so help can open over the
// determinant page.
extern std::uint8_t cramer3_video_buf[4000];

// Shows the determinant page over the saved first page until PgUp, then
// restores the first page and shows the cursor.
void cramer3_det_form();
