#include "engine/core/Application.h"

namespace engine {
namespace {
bool quitRequested = false;
int restingFrameRate = 0;
}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }
void Application::SetRestingFrameRate(int framesPerSecond) { restingFrameRate = framesPerSecond; }
int Application::RestingFrameRate() { return restingFrameRate; }

}  // namespace engine
