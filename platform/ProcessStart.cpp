/*
 * Starts a program with posix_spawn from an argv built over the caller's strings, closing every
 * descriptor above standard error in the child, and returns the pid or the spawn error.
 * waitForProcess blocks in waitpid until the child ends.
 */
#include "ProcessStart.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

ProcessStart startProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // Room for the program name as argv[0], the arguments and the closing null.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program gets none of our files: lock files and sockets stay ours.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    ProcessStart start;
    pid_t pid = 0;
    const int result =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        start.error = result;
        return start;
    }
    start.pid = pid;
    return start;
}

int waitForProcess(pid_t pid) {
    int status = 0;
    // A wait interrupted by a signal is retried; any other failure, such as a pid that is not our
    // child, gives -1.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

} // namespace platform
