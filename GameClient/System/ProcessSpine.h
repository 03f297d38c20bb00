#pragma once
// The spine of the process: start-up brings everything up in one fixed order, the frame loop runs until it
// is told to stop, shutdown releases what start-up made in roughly the reverse order and puts back what it
// changed on the desktop. Any failing start-up step ends the process with -1, after one line on standard error
// that says why.
#include <functional>
#include <string>

// The process entry: start-up, the frame loop, shutdown; returns the exit code (0, or -1 after a failed start
// or a run that ended on an engine fatal error).
int WinMain();
// True when the frame loop may run.
bool StartUp();
// True when it returned at once because start-up stopped early (another client, failed tables).
bool ShutDown();

// Receives the name of every start-up and shutdown step as it runs, in order; tests watch the order with it.
using SpineStepObserver = std::function<void(const std::string& step)>;
void SetSpineStepObserver(SpineStepObserver observer);

// The start word the loading splash program expects after its name.
constexpr const char* kSplashProgram = "QMLoading.exe";
constexpr const char* kSplashStartWord = "QMClientStart";
