// The two opening screens, each left on the first key.
#pragma once

namespace kvr3 {

// The box with the program's name and version.
void intro();
// The welcome page.
void info_2();

}  // namespace kvr3
