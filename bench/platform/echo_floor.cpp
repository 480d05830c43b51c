// The floor of the terminal benchmarks: the least that an ncurses program does to start on a full
// screen and echo what is typed. q ends it.
#include <ncurses.h>

int main() {
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    for (int row = 0; row < LINES; ++row) {
        mvprintw(row, 0, "%-79s", row == 0 ? "ready" : "");
    }
    move(2, 10);
    refresh();
    for (int typed = getch(); typed != 'q' && typed != ERR; typed = getch()) {
        if (typed == KEY_BACKSPACE || typed == 0x7F || typed == 0x08) {
            int row = 0;
            int column = 0;
            getyx(stdscr, row, column);
            mvaddch(row, column - 1, ' ');
            move(row, column - 1);
        } else {
            addch(static_cast<chtype>(typed));
        }
        refresh();
    }
    endwin();
    return 0;
}
