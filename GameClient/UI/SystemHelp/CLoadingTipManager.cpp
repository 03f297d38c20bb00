#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"

#include "Platform/OS/Random.h"

CLoadingTipManager& CLoadingTipManager::GetInstance()
{
    static CLoadingTipManager instance;
    return instance;
}

void CLoadingTipManager::Build() {}

void CLoadingTipManager::Release()
{
    m_groups.clear();
    m_currentKey = 0;
}

void CLoadingTipManager::AddTip(int32_t key, std::u16string tip, std::string imageName)
{
    m_groups[key].push_back({std::move(tip), std::move(imageName)});
}

void CLoadingTipManager::PickTip(std::u16string& tip, std::string& imageName) const
{
    PickTipFor(m_currentKey, tip, imageName);
}

void CLoadingTipManager::PickTipFor(int32_t key, std::u16string& tip, std::string& imageName) const
{
    const auto group = m_groups.find(key);
    if (group == m_groups.end() || group->second.empty()) return;
    const Tip& picked = group->second[static_cast<size_t>(OS::Rand()) % group->second.size()];
    tip = picked.text;
    imageName = picked.imageName;
}
