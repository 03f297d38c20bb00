/*
 * Reports a broken property on stderr and ends the process abnormally.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzz
{
void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    // abort skips the atexit handlers, so a handler that exits with 0 cannot hide the failure.
    std::abort();
}
} // namespace Fuzz
