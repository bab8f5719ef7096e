#include "engine/core/Application.h"

namespace engine {
namespace {
bool quitRequested = false;
}

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }

}  // namespace engine
