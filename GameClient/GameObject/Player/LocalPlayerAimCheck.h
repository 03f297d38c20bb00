#pragma once
// What the aim check keeps: when the screen centre was last asked whether it aims at a monster in reach, its
// answer (asked again at most every 0.05 s), and what the HUD cross-hair was last told. The player casts the
// ray and tells the HUD.
#include <cstdint>

class LocalPlayerAimCheck
{
public:
    static constexpr float kCheckSeconds = 0.05f;
    // The last answer holds from its time for 0.05 s; a clock set back before it asks again.
    bool IsAnswerFresh(float now) const;
    bool GetAnswer() const { return m_answer; }
    // A check asked at now answers no until it finds a monster.
    void Begin(float now);
    void SetAnswer(bool aimed) { m_answer = aimed; }
    // The cross-hair's aim type (1 at a monster, 0 not); true when it changed and the HUD must hear of it.
    bool ChangeCrossHair(int32_t aimType);
    int32_t GetCrossHairAimType() const { return m_crossHairAimType; }

private:
    float m_time = -1.0f;
    bool m_answer = false;
    int32_t m_crossHairAimType = 0;
};
