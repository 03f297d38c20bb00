#pragma once
// The timed window of an action's hold attack: for the window's length one attack key is watched, and how long
// the player holds it before letting go chooses one of two follow-up attacks, a short hold the first, a long hold
// the second. The action data's junction entry opens it; when its end comes the choice (if any) is the attack to
// play next. The local player owns one and checks it every frame.
#include <cstdint>

class AttackJunctionTrigger;

class HoldAttackWindow
{
public:
    // The window kinds: 1 watches the default attack key, 5 the special attack key.
    static constexpr int32_t kWatchDefaultAttack = 1;
    static constexpr int32_t kWatchSpecialAttack = 5;

    // Opens the window of the entry for its duration from now; a window still open is replaced.
    void Open(int32_t kind, const AttackJunctionTrigger& record, float now, float duration);
    bool IsOpen() const { return m_record && m_kind > 0; }
    int32_t GetKind() const { return m_kind; }
    float GetEndTime() const { return m_endTime; }
    // One frame of the watched key: the first frame it is held starts the hold; letting it go measures the hold
    // and, while this kind's choice is still empty, chooses the long hold's attack when it reaches the long
    // threshold (and names one), else the short hold's when it reaches the short threshold.
    void Watch(bool held, float now);
    // The attacks chosen so far (0 none): the first for the default attack's kind, the second for the other.
    int32_t GetChoice(int32_t kind) const { return kind == kWatchSpecialAttack ? m_secondChoice : m_firstChoice; }
    bool IsDue(float now) const { return IsOpen() && now >= m_endTime; }
    // The window ends: answers the chosen attack (the first choice when it has one, else the second; 0 for none)
    // and forgets everything.
    int32_t Close();

private:
    const AttackJunctionTrigger* m_record = nullptr;
    int32_t m_kind = 0;
    float m_endTime = 0.0f;
    // When the watched key went down; below 0 while it is up.
    float m_holdStart = -1.0f;
    float m_heldTime = 0.0f;
    int32_t m_firstChoice = 0;
    int32_t m_secondChoice = 0;
};
