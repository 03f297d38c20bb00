#include "Platform/OS/Random.h"

namespace OS
{
namespace
{
uint32_t g_randState = 1;
}

int32_t Rand()
{
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int32_t>((g_randState >> 16) & kRandMax);
}

void SeedRand(uint32_t seed)
{
    g_randState = seed;
}
} // namespace OS
