#pragma once
// A marking skill's marks: the time left to mark, how many marks it takes, the distances a mark must lie
// between, and the ids marked so far in the order the server hears them. The player finds what the screen
// centre passes over, shows the markers and sends the list.
#include <cstdint>
#include <vector>

class LocalPlayerMarking
{
public:
    // The action type of a marking skill.
    static constexpr uint8_t kMarkingActionType = 6;

    // A marking begins with its skill's hold time, count and range; the marks stay until the skill ends.
    void Start(float seconds, int32_t maxMarks, float minRange, float maxRange);
    float GetTimeLeft() const { return m_timeLeft; }
    int32_t GetMaxMarks() const { return m_maxMarks; }
    bool IsRunning() const { return m_timeLeft > 0.0f; }
    // The time runs down by dt; true when it has now run out.
    bool Run(float dt);
    // Marking ends; what was marked stays for the list sent and the markers taken off at the skill's end.
    void Stop() { m_timeLeft = 0.0f; }

    bool IsFull() const { return static_cast<int32_t>(m_marked.size()) >= m_maxMarks; }
    bool IsMarked(uint32_t objectId) const;
    // An object not marked yet whose distance lies within the range (both ends in it) is marked; true when it
    // was.
    bool Mark(uint32_t objectId, float distance);
    const std::vector<uint32_t>& GetMarked() const { return m_marked; }
    // The skill's end: nothing marked and no time left.
    void Clear();

private:
    float m_timeLeft = 0.0f;
    std::vector<uint32_t> m_marked;
    int32_t m_maxMarks = 1;
    float m_minRange = 10.0f;
    float m_maxRange = 1000.0f;
};
