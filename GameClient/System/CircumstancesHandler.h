#pragma once
// The battle situation that steers a district's music cue: how hard players and monsters are fighting near the
// local player. The world manager owns the one handler; damage frames report their hits to it.
#include <cstdint>

class CMover;

class CircumstancesHandler
{
public:
    // What the local player is doing: fighting normally, bound by status flag 2, or resting in a safe area.
    static constexpr int32_t kSituationNormal = 0;
    static constexpr int32_t kSituationBound = 2;
    static constexpr int32_t kSituationSafeArea = 3;
    // Hits involving player characters, and hits on or by monsters.
    static constexpr int32_t kBattlePlayers = 1;
    static constexpr int32_t kBattleMonsters = 2;
    static constexpr float kFullIntensity = 6.0f;

    // 1 while the current district plays a music cue; only then do the battles steer the music.
    void SetMusicCueMode(int32_t mode) { m_musicCueMode = mode; }
    int32_t GetMusicCueMode() const { return m_musicCueMode; }
    bool IsEnabled() const { return m_musicCueMode != 0; }
    void SetSituation(int32_t situation) { m_situation = situation; }
    int32_t GetSituation() const { return m_situation; }

    // A hit of the kind raises its intensity to the full value, except while bound or in a safe area.
    void OnBattleHit(const CMover* mover, int32_t kind);
    // The intensity of the kind (1 or 2); 0 for any other kind.
    float GetBattleIntensity(int32_t kind) const;
    void ResetBattleIntensities() { m_playerBattle = 0.0f, m_monsterBattle = 0.0f; }

private:
    int32_t m_musicCueMode = 0;
    int32_t m_situation = kSituationNormal;
    float m_playerBattle = 0.0f;
    float m_monsterBattle = 0.0f;
};
