#pragma once
// A player's looping motion as state: the names of its start, loop and end animations and of the special idle
// played while it loops, the stage it is in, whether it runs, and whether it has been asked to end. The player
// plays the animations and moves through the stages.
#include <array>
#include <cstdint>
#include <string>

class PlayerLoopMotion
{
public:
    static constexpr uint8_t kStart = 0;
    static constexpr uint8_t kLoop = 1;
    static constexpr uint8_t kEnd = 2;

    // New names (empty for none); nothing runs until a stage is entered.
    void SetNames(const std::string& start, const std::string& loop, const std::string& end,
                  const std::string& specialIdle);
    // The name of a stage (start, loop or end); empty beyond the end.
    const std::string& GetName(uint8_t stage) const;
    const std::string& GetSpecialIdle() const { return m_names[kIdleName]; }

    // The stage's animation plays: the motion runs in it.
    void Enter(uint8_t stage);
    bool IsActive() const { return m_active; }
    uint8_t GetStage() const { return m_stage; }
    // A stop while the motion is still before its end goes on from the loop; false when it is already ending.
    bool StopAtLoop();
    bool IsEnding() const { return m_ending; }
    void MarkEnding() { m_ending = true; }
    // Nothing runs and nothing is asked to end; the names stay.
    void Reset();

private:
    static constexpr size_t kIdleName = 3;

    std::array<std::string, 4> m_names;
    uint8_t m_stage = kStart;
    bool m_active = false;
    bool m_ending = false;
};
