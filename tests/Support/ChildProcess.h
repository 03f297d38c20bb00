#pragma once
// Runs a piece of a test in a forked child process, for behaviour that ends a process (fatal signals) or
// changes it for good (its command line).
#include <functional>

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

// Makes this process adopt the orphans of its children (programs a crashing child started), so that
// WaitForOrphans can wait until they are all done.
void AdoptOrphans();
void WaitForOrphans();

// Faults for a child to die of.
void WriteThroughNull();
// Two threads write through null at the same moment; each runs prepare first.
void FaultOnTwoThreadsAtOnce(void (*prepare)() = nullptr);
} // namespace Testing
