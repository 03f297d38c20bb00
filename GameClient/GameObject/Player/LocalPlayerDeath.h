#pragma once
// The local player's interaction gauge, its death and its revival, acting on the player passed in: a cancel of
// the gauge tells the server (with `send`) and ends the HUD's circle, its completion asks for the interaction
// (run here in the test-client mode); death shows on the HUD and opens the revival (or what the maze's kind asks
// for); the revival stands the player up with full hit points. Kept here: the revivals of the character's own
// allowance, as the server counts them (used so far and in all).
#include <cstdint>

class CMyPlayer;

class LocalPlayerDeath
{
public:
    static void CancelInteractionGauge(CMyPlayer& me, bool send);
    static void CompleteInteractionGauge(CMyPlayer& me);
    static void OnMyPlayerDie(CMyPlayer& me);
    static void Revive(CMyPlayer& me);
    static void StartRevivalSkill(CMyPlayer& me);
    static void ResetDamageDisplay(CMyPlayer& me);
    static void UpdateHp(CMyPlayer& me, float hp);
    static float GetDieFadeTime(const CMyPlayer& me);
    static void OnReviveDirectingMessage(CMyPlayer& me);

    void SetRevivalAllowance(int32_t used, int32_t total);
    int32_t GetRevivalAllowanceUsed() const { return m_revivalAllowanceUsed; }
    int32_t GetRevivalAllowanceTotal() const { return m_revivalAllowanceTotal; }

private:
    int32_t m_revivalAllowanceUsed = 0;
    int32_t m_revivalAllowanceTotal = 0;
};
