// A library with one start entry for the rundll32 tests: it writes what it
// was called with to the file named by RECORDING_ENTRY_OUT.

#include "hosts/rundll32/StartEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" START_ENTRY_EXPORT void Record(void* window, void* instance, const char* commandLine,
                                          int show) {
    const char* path = std::getenv("RECORDING_ENTRY_OUT");
    if (!path) {
        return;
    }
    if (std::FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "window=%s instance=%s show=%d line=[%s]\n", window ? "set" : "null",
                     instance ? "set" : "null", show, commandLine ? commandLine : "(null)");
        std::fclose(out);
    }
}
