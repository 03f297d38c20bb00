/*
 * Folds each byte into the hash by xor, then a multiply that wraps at 32 bits.
 */
#include "Platform/Engine/VHashString.h"

uint32_t VHashString::GetHash(const char* text)
{
    // 32-bit FNV-1a.
    uint32_t hash = 2166136261u;
    for (const char* p = text ? text : ""; *p; ++p)
    {
        // The cast keeps bytes above 127 from sign-extending where char is signed.
        hash ^= static_cast<unsigned char>(*p);
        hash *= 16777619u;
    }
    return hash;
}
