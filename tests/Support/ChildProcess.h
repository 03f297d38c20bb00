#pragma once
// Runs a piece of a test in a forked child process, for behaviour that ends a process (fatal signals) or
// changes it for good (its command line), and runs a program of the build as a child process.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Testing
{
struct ChildResult
{
    bool exited = false;
    int exitCode = -1;
    bool signalled = false;
    int signal = 0;
};

// The child ends with exit code 0 when the body returns.
ChildResult RunInChild(const std::function<void()>& body);

struct ProgramRun
{
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
    // Set in the child's environment, on top of this process's.
    std::vector<std::pair<std::string, std::string>> environment;
    // The child and everything it started are killed when it has not ended by then.
    double timeoutSeconds = 60.0;
    // Standard error goes into the pipe of standard output, as "2>&1" sends it, so that the two keep the order
    // in which the program wrote them; the result's standard error then stays empty.
    bool errorIntoOutput = false;
    // When set, this signal goes to the child (as a user's Ctrl-C or a service manager would send it) once either
    // of its streams has shown the text and the delay has passed after that.
    int signal = 0;
    std::string signalAfterText;
    double signalDelaySeconds = 0.0;
};

struct ProgramResult
{
    ChildResult status;
    bool timedOut = false;
    std::string standardOutput;
    std::string standardError;
    // How long the child took to end after the signal went; negative when no signal went.
    double secondsAfterSignal = -1.0;
};

// Runs the program to its end (or its time-out) and always reaps it.
ProgramResult RunProgram(const ProgramRun& run);

// Makes this process adopt the orphans of its children (programs a crashing child started), so that
// WaitForOrphans can wait until they are all done.
void AdoptOrphans();
void WaitForOrphans();

// Faults for a child to die of. They are the signal a crash handler must see, so the undefined-behaviour checks of
// a sanitizer build leave these two alone.
void WriteThroughNull();
void DivideByZero();
// Two threads write through null at the same moment; each runs prepare first.
void FaultOnTwoThreadsAtOnce(void (*prepare)() = nullptr);
} // namespace Testing
