#pragma once
// A character's alpha fades and its invisibility, as state and timing: the body fade, the weapon fade by its
// parts (the main entities and the promotion sub entity), the invisibility's flags and end, and the one fade back
// in after a cancel. The character owns one and applies the alpha it gives to its mesh, its shadows and its items.
#include <cstdint>

class CItem;
class CMover;
class CMoverEx;
class VDynamicMesh;

class CharacterFade
{
public:
    explicit CharacterFade(CMoverEx& owner) : m_owner(owner) {}

    // One straight run from one alpha to another. A duration of 0 runs at the rate of one second.
    struct Run
    {
        float elapsed = 0.0f;
        float progress = 0.0f;
        float duration = 0.0f;
        float rate = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
    };

    // ---- the body ----
    bool IsBodyFadeRunning() const { return m_bodyFading; }
    const Run& GetBodyRun() const { return m_body; }
    // A running body fade to the same target that ends no later than one of the duration is kept.
    bool KeepsBodyFade(float to, float duration) const;
    void StartBodyFade(float from, float to, float duration);
    // Advances the body fade by dt and gives the alpha it reaches; at its end it gives the target, stops and sets
    // `ended`.
    float StepBodyFade(float dt, bool& ended);
    void StopBodyFade();

    // ---- the weapon ----
    // The weapon's fade kinds fade its main entities, its sub entity or both; any other kind fades the body.
    static constexpr int32_t kFadeWeaponMain = 6;
    static constexpr int32_t kFadeWeaponSub = 7;
    static constexpr int32_t kFadeWeaponBoth = 8;
    bool IsWeaponMainFading() const { return m_weaponMain; }
    bool IsWeaponSubFading() const { return m_weaponSub; }
    bool IsWeaponFading() const { return m_weaponMain || m_weaponSub; }
    void StartWeaponFade(float from, float to, float duration, bool main, bool sub);
    // Advances the weapon fade by dt and gives the alpha it reaches; at its end it gives the target and stops
    // both parts. The weapon counts as seen while the alpha stays above 0.
    float StepWeaponFade(float dt);
    void StopWeaponFade();
    bool IsWeaponAlphaVisible() const { return m_weaponAlphaVisible; }
    void SetWeaponAlphaVisible(bool visible) { m_weaponAlphaVisible = visible; }

    // ---- invisibility ----
    // The end modes: after a time (the parameter in milliseconds), once the hit points fall to a share of the
    // maximum (the parameter per mille; a monster counts its summons' deaths with it instead), and the one the
    // local player sees itself half transparent in.
    static constexpr int32_t kEndModeTimed = 0;
    static constexpr int32_t kEndModeHitPoints = 1;
    static constexpr int32_t kEndModeHalfTransparent = 4;
    // The bit of the invisibility's flags that still shows an invisible character's effects.
    static constexpr int32_t kInvisibleEffectsShown = 0x2;
    void BeginInvisibility(int32_t flags, int32_t endMode, int32_t param);
    void EndInvisibility();
    int32_t GetInvisibleFlags() const { return m_invisibleFlags; }
    int32_t GetInvisibleEndMode() const { return m_invisibleEndMode; }
    // Whether the character is invisible and its invisibility ends in the half-transparent mode (4).
    bool IsInvisibleMode4(const CMover& mover) const;
    float GetInvisibleTime() const { return m_invisibleTime; }
    int32_t GetInvisibleHPPerMille() const { return m_invisibleHPPerMille; }
    // Counts the timed invisibility down by dt; true once its time has run out.
    bool RunInvisibleTime(float dt);
    // Whether the hit points have fallen to the hit-point mode's threshold; false without a maximum.
    bool IsHitPointThresholdReached(float hp, float maxHp) const;
    // One count of the hit-point mode's parameter used up; true once it has run below 0.
    bool UseInvisibleCount() { return --m_invisibleHPPerMille < 0; }

    // ---- the fade back after a cancel ----
    // A body an action faded out comes back once, at the first cancel that finds no action running: true that
    // time only.
    bool TakeCancelFadeBack();
    bool HasFadedBackAfterCancel() const { return m_cancelFadeBack; }

    // ---- on the character ----
    // A fade of the body or of the weapon (by the weapon's kinds), and its frame; the alpha applied at once.
    void SetAlphaFade(float from, float to, float duration, int32_t kind);
    void UpdateAlphaFade(float dt);
    int32_t GetBodyFadeKind() const;
    void ResetAlphaFade();
    void RestoreVisibility();
    void ApplyAlpha(float alpha);
    void ApplyItemAlpha(CItem* item, float alpha, int32_t castShadows, int32_t part);
    static void ApplyMeshTransparency(VDynamicMesh* mesh, float alpha);
    void SetInvisible(int32_t on, int32_t flags, int32_t endMode, int32_t param);
    void UpdateInvisibility(float dt);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    Run m_body;
    Run m_weapon;
    bool m_bodyFading = false;
    bool m_weaponMain = false;
    bool m_weaponSub = false;
    bool m_weaponAlphaVisible = true;
    int32_t m_invisibleFlags = 0;
    float m_invisibleTime = 0.0f;
    int32_t m_invisibleEndMode = 0;
    int32_t m_invisibleHPPerMille = 0;
    bool m_cancelFadeBack = false;
};
