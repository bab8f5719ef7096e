/*
 * Keeps run-wide settings in file-local variables that the static methods set and read; Quit only
 * raises a flag, which stays up until ClearQuitRequest lowers it, and stops nothing by itself.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {
bool quitRequested = false;
int restingFrameRate = 0;
bool picturesWanted = true;
}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }
void Application::SetRestingFrameRate(int framesPerSecond) { restingFrameRate = framesPerSecond; }
int Application::RestingFrameRate() { return restingFrameRate; }
void Application::SetPicturesWanted(bool wanted) { picturesWanted = wanted; }
bool Application::PicturesWanted() { return picturesWanted; }

}  // namespace engine
