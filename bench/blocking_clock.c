/* A clock screen that blocks until a key or the clock's next second: the least
 * a program that shows the time of day can wake. The benchmark scripts compile
 * it into a temporary directory and run it in its own pseudo-terminal beside
 * the program they measure, in the same time windows.
 *
 * It draws the time at the top right once a second, echoes each key it reads
 * on row 3 with one write, and ends on X, x or q (or when the terminal hangs
 * up).
 */
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

static void put(const char* text, size_t length) {
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, text, length);
        if (n <= 0) return;
        text += n;
        length -= (size_t)n;
    }
}

/* Draws the clock; returns the second it shows. */
static time_t draw_clock(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    char line[32];
    int n = snprintf(line, sizeof line, "\x1b[1;72H%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    put(line, (size_t)n);
    return now.tv_sec;
}

int main(void) {
    struct termios saved;
    int have_saved = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (have_saved) {
        struct termios raw = saved;
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    static const char title[] = "\x1b[2J\x1b[1;1Hblocking clock (X ends)";
    put(title, sizeof title - 1);
    time_t shown = draw_clock();
    for (;;) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        /* A millisecond past the next second, so that it has surely turned. */
        int wait_ms = 1001 - (int)(now.tv_nsec / 1000000);
        struct pollfd in = {STDIN_FILENO, POLLIN, 0};
        int r = poll(&in, 1, wait_ms);
        if (r > 0) {
            char keys[64];
            ssize_t n = read(STDIN_FILENO, keys, sizeof keys);
            if (n <= 0) break;
            if (memchr(keys, 'X', (size_t)n) || memchr(keys, 'x', (size_t)n) || memchr(keys, 'q', (size_t)n)) break;
            char echo[16];
            int e = snprintf(echo, sizeof echo, "\x1b[3;1Hkey %3u", (unsigned char)keys[n - 1]);
            put(echo, (size_t)e);
        }
        clock_gettime(CLOCK_REALTIME, &now);
        if (now.tv_sec != shown) shown = draw_clock();
    }
    if (have_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    put("\r\n", 2);
    return 0;
}
