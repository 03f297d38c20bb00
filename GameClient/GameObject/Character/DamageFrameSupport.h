#pragma once
// What the damage frames of players and monsters share: the attack judgment of a number in a character's own
// action data (the skill list and the frames pass the numbers the action data gives its judgments, whatever the
// character plays by the time a hit lands), the hit sound, the hit slow-down and who fights near the local player.
#include <cstdint>

class AttackJudgmentTrigger;
class CMover;
class CMoverEx;
struct tagACTION_BUFFER;

namespace DamageFrame
{
// Null without the character's action data or a judgment of that number.
const AttackJudgmentTrigger* FindOwnAttackJudgment(const CMoverEx& mover, int32_t number);
// Whether any of the first targets of the arrays took a strong hit.
bool AnyStrongHit(int32_t count);
// The hit sound of a frame: the judgment's battle material, the attacker's skill and the strong-hit flag, played
// after the delay.
tagACTION_BUFFER HitSoundEntry(const AttackJudgmentTrigger& event, const CMoverEx& attacker, bool strong,
                               float delay = 0.0f);
// The judgment's slow-down on a target, as the target's defence lets it through.
void SlowTarget(const AttackJudgmentTrigger& event, CMoverEx& target);
// The local player, or a party member of it within 3000 units, whose fight is heard in the music.
bool IsNearLocalPlayer(const CMover& mover);
} // namespace DamageFrame
