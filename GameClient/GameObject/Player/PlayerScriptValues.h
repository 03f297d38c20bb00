#pragma once
// The values scripts read and write on a player: experience, gold, attack speed, team, ready mark and gender.
// Only the client's copy changes, nothing is sent; the experience and the gold are also what the server's
// messages last gave.
#include <cstdint>

class CharacterStats;

class PlayerScriptValues
{
public:
    uint32_t GetExp() const { return m_exp; }
    void SetExp(uint32_t exp) { m_exp = exp; }
    uint64_t GetGold() const { return m_gold; }
    void SetGold(uint64_t gold) { m_gold = gold; }
    float GetAttackSpeed() const { return m_attackSpeed; }
    // Also the character's attack-speed percent.
    void SetAttackSpeed(float speed, CharacterStats& stats);
    uint8_t GetTeam() const { return m_team; }
    void SetTeam(uint8_t team) { m_team = team; }
    uint8_t GetReady() const { return m_ready; }
    void SetReady(uint8_t ready) { m_ready = ready; }
    uint8_t GetGender() const { return m_gender; }
    void SetGender(uint8_t gender) { m_gender = gender; }

private:
    uint32_t m_exp = 0;
    uint64_t m_gold = 0;
    float m_attackSpeed = 1.0f;
    uint8_t m_team = 2;
    uint8_t m_ready = 0;
    uint8_t m_gender = 0;
};
