#pragma once

// Starting a program and waiting for it to end, without a shell.

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct ProcessStart {
    pid_t pid = 0; // 0 when the program could not be started
    int error = 0; // errno of the failed start
    bool started() const { return pid > 0; }
};

// Starts the program (a path, not searched for) with the arguments, this
// process's environment and current directory, and none of its open files but
// standard input, output and error.
ProcessStart startProcess(const std::string& program, const std::vector<std::string>& arguments);

// Waits, with no time limit, until the started process has ended; its
// wait(2) status, or -1 when it cannot be waited for.
int waitForProcess(pid_t pid);

} // namespace platform
