#pragma once
// The phase a monster is in and the change out of it: the phase number (0 the base configuration, 1 to 3 the
// phases), the phase byte A, name and stance letter its table row gives it; the transition into the next phase
// (kind, value, timer and animation) with the body a transition waits to load; and what a hit's phase change
// reads: its mode (the hit points' ratio, or a count of hits), the shield mode, the phase to change to, the
// threshold (an HP ratio in 1/10000 or a count of hits left), the animation of the hits before it and that of the
// change itself, which a delayed change plays once its delay has run out (in the local simulation), and the motion
// a hit's phase change plays. The character owns one; the monster changes the phase.
#include <cstdint>
#include <string>

class CMoverEx;

class CharacterPhase
{
public:
    explicit CharacterPhase(CMoverEx& owner) : m_owner(owner) {}

    // ---- the phase ----
    uint8_t GetPhase() const { return m_phase; }
    void SetPhase(uint8_t phase) { m_phase = phase; }
    uint8_t GetPhaseA() const { return m_phaseA; }
    const std::string& GetName() const { return m_name; }
    uint8_t GetStanceLetter() const { return m_stanceLetter; }
    // The phase byte A, the name and the stance letter of the phase entered.
    void SetLooks(uint8_t phaseA, std::string name, uint8_t stanceLetter);

    // ---- the transition out of the phase ----
    // Kinds 3 and 5 wait: their value is a time in milliseconds, which the timer takes in seconds.
    void ArmTransition(uint8_t kind, int32_t value, std::string animation);
    // No transition out: the last phase of the chain.
    void ClearTransition();
    // A transition of kind 5 or 6 out of phase 2 starts the chain again from the base configuration.
    void RestartAfterSecondPhase();
    uint8_t GetTransitionKind() const { return m_transitionKind; }
    int32_t GetTransitionValue() const { return m_transitionValue; }
    float GetTransitionTimer() const { return m_transitionTimer; }
    const std::string& GetTransitionAnimation() const { return m_transitionAnim; }
    // An animation name of one character counts as none.
    bool HasTransitionAnimation() const { return m_transitionAnim.size() > 1; }
    // The parts id whose body the transition motion's end loads; 0 for none. Taking it leaves none.
    void SetPendingActionData(uint32_t partsId) { m_pendingActionDataId = partsId; }
    bool HasPendingActionData() const { return m_pendingActionDataId != 0; }
    uint32_t TakePendingActionData();

    // ---- the phase change a hit brings ----
    // Mode 1 changes the phase once the hit points' ratio falls to the threshold; modes 4 and 6 count hits down.
    uint8_t GetHitKind() const { return m_hitKind; }
    void SetHitKind(uint8_t kind) { m_hitKind = kind; }
    bool IsHPRatioMode() const { return m_hitKind == 1; }
    bool CountsHits() const { return m_hitKind == 4 || m_hitKind == 6; }
    // Mode 1: the shield's points stand before the phase change.
    uint8_t GetShieldHitMode() const { return m_shieldHitMode; }
    void SetShieldHitMode(uint8_t mode) { m_shieldHitMode = mode; }
    bool IsShieldMode() const { return m_shieldHitMode == 1; }
    uint8_t GetPendingPhase() const { return m_pendingPhase; }
    uint32_t GetHitThreshold() const { return m_hitThreshold; }
    // One hit of the counted modes: a count left above 0 goes down by one.
    void CountHit();
    const std::string& GetHitAnimation() const { return m_hitAnim; }
    // The animation the change plays, at once or when its delay has run out.
    const std::string& GetChangeAnimation() const { return m_changeAnim; }
    // A change that waits the delay (seconds) before it plays the animation.
    void DelayChange(std::string animation, float delay);
    float GetChangeDelay() const { return m_changeDelay; }
    // Counts the delay down by dt; true when it was running and has now run out (it is then 0).
    bool RunChangeDelay(float dt);
    // The motion the phase change of a hit chose; -1 for none.
    int16_t GetSpecialHitMotion() const { return m_specialHitMotion; }
    void SetSpecialHitMotion(int16_t motion) { m_specialHitMotion = motion; }

    // ---- on the character ----
    // 1 when a hit plays the phase's own hit motion (or that motion plays already), else 0; a hit that ends the
    // shield or reaches the threshold changes the phase.
    int32_t CheckPhaseHitMotion(uint8_t grade);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_phase = 0;
    uint8_t m_phaseA = 0;
    std::string m_name;
    uint8_t m_stanceLetter = 0;
    uint8_t m_transitionKind = 0;
    int32_t m_transitionValue = 0;
    float m_transitionTimer = 0.0f;
    std::string m_transitionAnim;
    uint32_t m_pendingActionDataId = 0;
    uint8_t m_hitKind = 0;
    uint8_t m_shieldHitMode = 0;
    uint8_t m_pendingPhase = 0;
    uint32_t m_hitThreshold = 0;
    std::string m_hitAnim;
    std::string m_changeAnim;
    float m_changeDelay = 0.0f;
    int16_t m_specialHitMotion = -1;
};
