#pragma once
// The circumstances that steer the background music: inside a district with a music cue, how hard players and
// monsters fight near the local player (the cue's "District6_Parameters"), and the boss tune that takes over
// when a boss enters the world and gives way when the boss sector is cleared. The world manager owns the one
// handler and registers it on the safe-area, sector and cut-scene callbacks; damage frames report their hits.
#include <cstdint>
#include <string>

#include "Platform/Engine/VisCallback.h"

class CMover;

class CircumstancesHandler : public IVisCallbackHandler_cl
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
    // The intensity outside safe areas without battle.
    static constexpr float kOutsideIntensity = 3.0f;
    // Seconds from a boss's arrival to its tune.
    static constexpr float kBossDelay = 3.0f;
    static constexpr const char* kMusicParameter = "District6_Parameters";

    ~CircumstancesHandler() override;

    // The safe-area, sector-event and cut-scene-event callbacks, in that order.
    void RegisterCallbacks();
    void DeregisterCallbacks();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // Once a frame while a local player exists: the boss timer, then, in music-cue mode, the battle decay.
    void Update(float dt);

    // 1 while the current district plays a music cue; only then do the battles steer the music.
    void SetMusicCueMode(int32_t mode) { m_musicCueMode = mode; }
    int32_t GetMusicCueMode() const { return m_musicCueMode; }
    bool IsEnabled() const { return m_musicCueMode != 0; }
    void SetSituation(int32_t situation) { m_situation = situation; }
    int32_t GetSituation() const { return m_situation; }
    bool IsInSafeArea() const { return m_inSafeArea != 0; }

    // A hit of the kind raises its intensity to the full value, except while bound or in a safe area.
    void OnBattleHit(const CMover* mover, int32_t kind);
    // The intensity of the kind (1 or 2); 0 for any other kind.
    float GetBattleIntensity(int32_t kind) const;
    void ResetBattleIntensities() { m_playerBattle = 0.0f, m_monsterBattle = 0.0f; }

    // ---- boss music ----
    void SetBossBGMInfo(const std::string& areaBGM, const std::string& bossBGM);
    // A boss stands in a boss sector: its tune follows after 3 s (not in music-cue mode, not twice).
    void OnBossEnter();
    void ChangeBossBGM();
    void RestoreMazeBGM();
    float GetBossTimer() const { return m_bossTimer; }
    bool IsBossBGMActive() const { return m_bossBGMActive != 0; }

private:
    void OnSafeArea(int32_t entered);
    void OnCutsceneEvent(int32_t state);
    void OnSectorEvent(const class VSectorEventDataObject_cl& data);
    void UpdateSituation();
    void DecayBattle(float dt);

    int32_t m_musicCueMode = 0;
    int32_t m_inSafeArea = 0;
    int32_t m_bossBGMActive = 0;
    int32_t m_hasBossBGM = 0;
    std::string m_areaBGM;
    std::string m_bossBGM;
    float m_bossTimer = 0.0f;
    float m_playerBattle = 0.0f;
    float m_monsterBattle = 0.0f;
    int32_t m_situation = kSituationNormal;
    bool m_registered = false;
};
