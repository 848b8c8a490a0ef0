#pragma once

// The entry points that rundll32 calls: a C function taking the owner
// window, the library's instance, the rest of the command line and the show
// command, as the start-by-name host has always called them. This host has
// no window to give and passes none; the show command is always "normal".

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*StartEntry)(void* window, void* instance, const char* commandLine, int show);

#ifdef __cplusplus
}
#endif

#define START_ENTRY_SHOW_NORMAL 1
#define START_ENTRY_EXPORT __attribute__((visibility("default")))
