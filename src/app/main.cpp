/*
 * Hands the command line to RunProgram and returns its result as the exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return fc::RunProgram(argc, argv); }
