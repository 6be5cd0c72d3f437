// The game program; everything it does is in app/lib (Program.h) so tests
// can drive it without starting a process.
#include <iostream>

#include "Program.h"

int main(int argc, char** argv) { return app::Main(argc, argv, std::cout, std::cerr); }
