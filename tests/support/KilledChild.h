#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/services/Prefs.h"

// Plays `play` in a child process on the store in `dataDir`, as the game would run until it is
// killed where `play` calls raise(SIGKILL). The store is closed around the child's life, since the
// child must open its own, and open again afterwards. True when the child died by the kill.
inline bool KilledInChild(const std::string& dataDir, const std::function<void()>& play) {
    engine::Prefs::Close();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!engine::Prefs::Open(dataDir)) _exit(1);
        play();
        _exit(2);
    }
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    engine::Prefs::Open(dataDir);
    return waited && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
