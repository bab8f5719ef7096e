#pragma once
#include <string>

class SimSession;

// The state of a simulated level as one line of JSON: state, moves, score, stars, goals, the board
// row by row from the top, the host messages sent so far and the simulated time.
std::string SimStateLine(const SimSession& session, int tapIndex);
