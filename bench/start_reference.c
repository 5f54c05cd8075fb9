/* The reference of the start-up figures (scripts/bench-table): a program
 * that starts, binds the C library and ends, built with the game's own
 * flags. A process start costs different time on different machines; the
 * game's start is given as a ratio to this one's in the same run. */
int main(void) { return 0; }
