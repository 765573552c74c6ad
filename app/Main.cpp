/*
 * Passes the process's arguments on and returns the resulting exit status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return RunSlashbound(argc, argv); }
