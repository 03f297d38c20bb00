#pragma once
// The extra input of a character's action, as state: the block of two animation lists that further presses chain
// into the action (the loaded action data's own trigger, which outlives the action), how far each list has got,
// the window in which a press counts and when it ends, and how many presses the action allows and has had. The
// character owns one; it plays the animation this picks and moves its action on when the window ends.
#include <cstddef>
#include <cstdint>

class CMoverEx;
class SubordinationComboTrigger;

class CharacterExtraInput
{
public:
    explicit CharacterExtraInput(CMoverEx& owner) : m_owner(owner) {}

    // Each list of a block has ten entries; the second list follows the first.
    static constexpr size_t kListLength = 10;

    // Whether presses chain into the action now.
    bool IsOpen() const { return m_open; }
    const SubordinationComboTrigger* GetBlock() const { return m_block; }
    // A new action starts without the last one's block.
    void ForgetBlock() { m_block = nullptr; }
    // Another block counts its lists again (-1 for a list that offers nothing) and starts both from their first
    // entry; the block is kept and opens the input when either list has an entry. The block in force changes
    // nothing.
    void SetExtraInputData(const SubordinationComboTrigger* block);
    int32_t GetListCount(bool listA) const { return listA ? m_countA : m_countB; }
    int32_t GetListIndex(bool listA) const { return listA ? m_indexA : m_indexB; }
    bool HasPlayedFromList() const { return m_indexA != -1 || m_indexB != -1; }
    // The entry of the block that a press of the list plays: the next one (or, without advancing, the first one)
    // whose rank the action reaches; a one-way block neither wraps nor answers once the other list has played.
    // -1 for none, and both lists start again. The entry becomes the list's place.
    int32_t PickEntry(bool listA, bool advance, int32_t rank);
    // The first list moves one entry on without a pick.
    void StepListA() { ++m_indexA; }

    // The window a trigger opens: its length, the presses allowed (0 or less: any) and its end from now; a length
    // of 0 keeps the input open until something ends it.
    void OpenWindow(float length, int32_t maxPresses, float now);
    float GetWindow() const { return m_window; }
    float GetEndTime() const { return m_endTime; }
    // The hold stage gives the window its whole length again from now.
    void RestartWindow(float now) { m_endTime = now + m_window; }
    // Whether an open input's window has an end and it has come.
    bool IsWindowDue(float now) const { return m_open && m_endTime > 0.0f && now >= m_endTime; }
    int32_t GetMaxPresses() const { return m_maxPresses; }
    int32_t GetPressCount() const { return m_pressCount; }
    // Whether the action has had every press it allows.
    bool IsSpent() const { return m_maxPresses >= 1 && m_pressCount >= m_maxPresses; }
    // A press starts its animation: the window waits for the animation to end.
    void StartPress(int32_t animationKey);
    // The animation of the press plays: the press counts.
    void CountPress() { ++m_pressCount; }
    // The animation the last press played; -1 for none.
    int32_t GetAnimation() const { return m_animation; }

    // The window closes at the time: no animation, no length, no presses left or counted.
    void CloseWindow(float now);
    // The window has run its course: the input ends with its presses.
    void Finish();
    // The action that carried the input is cut off: the input ends, its window and its animation with it.
    void Cancel();
    // Presses no longer chain into the action; the window's figures stay as they are.
    void Close() { m_open = false; }

    // ---- the presses on the character ----
    bool IsExtraInputAnimation() const;
    bool PlayExtraInput(bool advance, bool listA);
    bool PlayExtraInputAnimation(int32_t key);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    const SubordinationComboTrigger* m_block = nullptr;
    bool m_open = false;
    int32_t m_countA = 0;
    int32_t m_countB = 0;
    int32_t m_indexA = -1;
    int32_t m_indexB = -1;
    float m_window = 0.0f;
    float m_endTime = 0.0f;
    int32_t m_maxPresses = -1;
    int32_t m_pressCount = 0;
    int32_t m_animation = -1;
};
