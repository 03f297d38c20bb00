#pragma once
// The skills the completed item sets grant the local player, as last built from its worn items; empty until
// they are built and after they are taken out of the skill list.
#include <cstdint>
#include <utility>
#include <vector>

class CMyPlayer;

class LocalPlayerSetItemSkills
{
public:
    explicit LocalPlayerSetItemSkills(CMyPlayer& owner) : m_owner(owner) {}

    // Told whenever the list changes (the skill window's social tab lists the item gestures); null: no one.
    using ChangeListener = void (*)();
    static void SetChangeListener(ChangeListener listener) { s_changeListener = listener; }

    bool IsEmpty() const { return m_skills.empty(); }
    const std::vector<uint32_t>& Get() const { return m_skills; }
    void Set(std::vector<uint32_t> skills);
    void Clear() { Set({}); }
    const std::vector<uint32_t>& GetSetItemEffectList();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    static inline ChangeListener s_changeListener = nullptr;
    std::vector<uint32_t> m_skills;
};
