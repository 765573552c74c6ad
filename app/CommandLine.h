#pragma once
// The slashbound program: parses the command line and runs the chosen front end.
int RunSlashbound(int argc, char** argv);
