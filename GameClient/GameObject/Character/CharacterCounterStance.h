#pragma once
// The counter stance an action can open: while it is open, a hit the stance's chance admits is answered with the
// stance's counter animation when the attacker stands inside the stance's area. It closes when its time runs out,
// when the counter plays, or when another motion begins. The character owns one; the operations that take the
// character try and play the counter.
#include <cstddef>
#include <cstdint>
#include <string>

class CMoverEx;

class CharacterCounterStance
{
public:
    explicit CharacterCounterStance(CMoverEx& owner) : m_owner(owner) {}

    // The animation name is kept to this many characters.
    static constexpr size_t kMaxAnimationLength = 127;
    // The chance is given in 1/10000.
    static constexpr int32_t kChanceScale = 10000;

    // Opens the stance with its three area values, the counter's animation (none when null or empty), the chance
    // and the time.
    void SetCounterStance(float value1, float value2, float value3, const char* animation, int32_t chance, float time);
    // The counter window of the action data: its flag as given and its time; area, animation and chance stay.
    void SetWindow(uint8_t open, float time);
    // Closes the stance; its time ends.
    void Close();
    // Counts the open stance's time down by dt and closes it once the time has run out.
    void RunDown(float dt);

    bool IsOpen() const { return m_open != 0; }
    uint8_t GetOpen() const { return m_open; }
    float GetTime() const { return m_time; }
    bool HasTime() const { return m_time > 0.0f; }
    // Whether a roll of 0 to 9999 falls inside the chance.
    bool Admits(int32_t roll) const { return roll <= m_chance; }
    int32_t GetChance() const { return m_chance; }

    // The area of the counter: its height (from the first value to the second) and its third value.
    float GetValue1() const { return m_value1; }
    float GetValue2() const { return m_value2; }
    float GetValue3() const { return m_value3; }
    float GetAreaHeight() const { return m_value2 - m_value1; }

    // The animation the counter plays; empty for none.
    const std::string& GetAnimation() const { return m_animation; }

    // ---- on the character ----
    // Whether the open stance admits a counter on the last attacker: the chance rolled, the attacker in the area.
    bool TryCounterAttack() const;
    // The stance closes and the counter's animation plays.
    void PlayCounterAttack();

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_open = 0;
    float m_value1 = 0.0f;
    float m_value2 = 0.0f;
    float m_value3 = 0.0f;
    std::string m_animation;
    int32_t m_chance = 0;
    float m_time = 0.0f;
};
