#pragma once
// The local player's interaction gauge, its death and its revival, acting on its player: a cancel of
// the gauge tells the server (with `send`) and ends the HUD's circle, its completion asks for the interaction
// (run here in the test-client mode); death shows on the HUD and opens the revival (or what the maze's kind asks
// for); the revival stands the player up with full hit points. Kept here: the revivals of the character's own
// allowance, as the server counts them (used so far and in all).
#include <cstdint>

class CMyPlayer;

class LocalPlayerDeath
{
public:
    explicit LocalPlayerDeath(CMyPlayer& owner) : m_owner(owner) {}

    void CancelInteractionGauge(bool send);
    void CompleteInteractionGauge();
    void OnMyPlayerDie();
    void Revive();
    void StartRevivalSkill();
    void ResetDamageDisplay();
    void UpdateHp(float hp);
    float GetDieFadeTime() const;
    void OnReviveDirectingMessage();

    void SetRevivalAllowance(int32_t used, int32_t total);
    int32_t GetRevivalAllowanceUsed() const { return m_revivalAllowanceUsed; }
    int32_t GetRevivalAllowanceTotal() const { return m_revivalAllowanceTotal; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    int32_t m_revivalAllowanceUsed = 0;
    int32_t m_revivalAllowanceTotal = 0;
};
