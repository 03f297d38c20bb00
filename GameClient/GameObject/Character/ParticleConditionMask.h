#pragma once
// The condition words a character's particle effects are filed under: which effect index, character class,
// monster phase and grade they play for.
#include <cstdint>

struct ParticleConditionMask
{
    uint32_t first = 0;
    uint32_t second = 0;
};

// Index above 0 sets bit index - 1, a class of 0 or more bit 24 + class, a phase of 0 or more bit 16 + phase
// (all in the first word); a grade above 0 sets bit (grade mod 100) - 1 of the second word, or bit
// (grade mod 100) + 15 from grade 200 on. Bits that fall outside a word are left out.
ParticleConditionMask BuildParticleConditionMask(int32_t index, int32_t characterClass, int32_t phase, int32_t grade);
