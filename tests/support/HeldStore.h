#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/services/Prefs.h"

// Opens the store in `dataDir` in a child process that then holds it, as a running game does,
// until the test kills it. The child's id once it holds the store; -1 when it could not.
inline pid_t HeldInChild(const std::string& dataDir) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const char opened = engine::Prefs::Open(dataDir) ? 'y' : 'n';
        if (write(ready[1], &opened, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char opened = 0;
    const bool held = child > 0 && read(ready[0], &opened, 1) == 1 && opened == 'y';
    close(ready[0]);
    close(ready[1]);
    if (!held && child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return held ? child : -1;
}
