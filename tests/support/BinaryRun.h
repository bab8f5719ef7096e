#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// One run of the built game binary, as a player or a tool starts it from a shell.
struct BinaryRun {
    int exitCode = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;

    // Runs `meadowpop <arguments>`; standard error goes through a file under `scratchDir`.
    static BinaryRun Of(const std::string& arguments, const std::string& scratchDir) {
        return OfProgram(MEADOWPOP_BINARY, arguments, scratchDir);
    }

    // The same for another program, such as an installed copy of the game.
    static BinaryRun OfProgram(const std::string& program, const std::string& arguments,
                               const std::string& scratchDir) {
        const std::string errFile = scratchDir + "/stderr.txt";
        const std::string command = program + " " + arguments + " 2>" + errFile;
        BinaryRun run;
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Lines(out);
        std::ifstream err(errFile);
        run.err = Lines(std::string(std::istreambuf_iterator<char>(err), {}));
        return run;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};
