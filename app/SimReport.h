#pragma once
#include <string>

class SimSession;

// The state of a simulated level as one line of JSON: state, moves, score, stars, goals, the board
// row by row from the top, the host messages sent so far and the simulated time.
std::string SimStateLine(const SimSession& session, int tapIndex);
// Writes SimStateLine to standard output; a reader that stopped reading leaves the line unfinished
// once a stop signal comes.
void PrintSimState(const SimSession& session, int tapIndex);
