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
    bool IsEmpty() const { return m_skills.empty(); }
    const std::vector<uint32_t>& Get() const { return m_skills; }
    void Set(std::vector<uint32_t> skills) { m_skills = std::move(skills); }
    void Clear() { m_skills.clear(); }
    const std::vector<uint32_t>& GetSetItemEffectList(const CMyPlayer& me);

private:
    std::vector<uint32_t> m_skills;
};
