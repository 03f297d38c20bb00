/*
 * Turns each condition into one bit, with Bit yielding 0 for positions outside the word.
 */
#include "GameClient/GameObject/Character/ParticleConditionMask.h"

namespace
{
uint32_t Bit(int32_t position)
{
    return position >= 0 && position < 32 ? 1u << position : 0u;
}
} // namespace

ParticleConditionMask BuildParticleConditionMask(int32_t index, int32_t characterClass, int32_t phase, int32_t grade)
{
    ParticleConditionMask mask;
    if (index > 0) mask.first |= Bit(index - 1);
    if (characterClass >= 0) mask.first |= Bit(24 + characterClass);
    if (phase >= 0) mask.first |= Bit(16 + phase);
    // Grade 5 sets bit 4, grade 203 sets bit 18, and grade 100 gives -1 and sets nothing.
    if (grade > 0) mask.second |= Bit(grade >= 200 ? grade % 100 + 15 : grade % 100 - 1);
    return mask;
}
