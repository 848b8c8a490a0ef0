// adslstat: prints what the panel's pages show, from the terminal.
//
//   adslstat                    one reading as text
//   adslstat --json             one reading as JSON
//   adslstat --watch [SECONDS]  a reading every SECONDS (default 1), in place

#include "ReadingCommand.h"

int main(int argc, char** argv) {
    return adslstat::runReading(argc, argv);
}
