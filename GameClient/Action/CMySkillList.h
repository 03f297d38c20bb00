#pragma once
// The local player's skills: the skill tree, slots and cool-downs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <array>
#include <cstdint>

class CMySkillList
{
public:
    static constexpr int32_t kSkillSlotCount = 6;

    // A skill slot's four entries as the skill window left them, and whether the server has yet to hear of it.
    struct PendingSkillSlot
    {
        std::array<int32_t, 4> entries{};
        bool changed = false;
    };

    virtual ~CMySkillList() = default;

    static CMySkillList& GetInstance();

    void InitSkillTree(int32_t characterClass);
    void Release();

    std::array<PendingSkillSlot, kSkillSlotCount>& GetPendingSkillSlots() { return m_pendingSlots; }
    // Moves the slot's set entries (above 0) to its front, keeping their order; false for a slot out of range.
    bool CompactSkillSlot(int32_t slot);

private:
    std::array<PendingSkillSlot, kSkillSlotCount> m_pendingSlots{};
};
