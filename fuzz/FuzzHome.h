#pragma once
// The working folder of a fuzz target: a temporary folder made the current directory on first use, so that
// whatever the code under test writes beside itself lands there and goes away at exit.
#include "tests/Support/TempDir.h"

namespace Fuzz
{
const Testing::TempDir& Home();
} // namespace Fuzz
