#pragma once
// The engine's string hash: keys of scenes, panels and timers are made from names with it. The same text
// always gives the same value, in every run and on every machine.
#include <cstdint>

class VHashString
{
public:
    // Byte-wise and case-sensitive; null hashes as the empty text.
    static uint32_t GetHash(const char* text);
};
