#pragma once
// The C runtime's rand() as the client knew it: a linear congruential sequence from 0 to 32767 (kRandMax).
// One sequence serves the main thread; tests seed it to make chance repeatable.
#include <cstdint>

namespace OS
{
constexpr int32_t kRandMax = 0x7FFF;
int32_t Rand();
void SeedRand(uint32_t seed);
} // namespace OS
