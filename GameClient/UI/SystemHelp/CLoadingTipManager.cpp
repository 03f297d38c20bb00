/*
 * Groups the loading tips by screen key and draws a random text and image from one group. Build
 * has to run once the tables exist; until then, and after Release, each pick comes back empty.
 * SetCurrentKey chooses the group that PickTip uses, while PickTipFor takes the key from its
 * caller.
 */
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The remainder lies between 0 and count - 1: a draw of 7 over 3 entries gives index 1. The count
// must not be 0, so PickTipFor tests each list for emptiness first.
size_t RandomIndex(size_t count)
{
    return static_cast<size_t>(static_cast<uint32_t>(OS::Rand())) % count;
}
} // namespace

CLoadingTipManager& CLoadingTipManager::GetInstance()
{
    static CLoadingTipManager instance;
    return instance;
}

void CLoadingTipManager::Build()
{
    m_groups.clear();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_Loading& loading : tables->GetTable<tb_Loading>())
    {
        if (m_groups.contains(loading.screenKey)) continue;
        auto group = std::make_unique<LoadingTipGroup>();
        for (const tb_Loading_String& text : tables->GetTable<tb_Loading_String>())
            if (text.tipGroup == loading.tipGroup) group->texts.push_back(text.tipTextId);
        for (const tb_Loading_Img& image : tables->GetTable<tb_Loading_Img>())
            if (image.imageGroup == loading.imageGroup) group->images.push_back(image.id);
        // Stored even when no text or image matched, so a group that is found can still have empty
        // lists.
        m_groups.emplace(loading.screenKey, std::move(group));
    }
}

void CLoadingTipManager::Release()
{
    m_groups.clear();
}

// The map keeps ownership: the pointer is valid only until the next Build or Release clears the
// groups.
const CLoadingTipManager::LoadingTipGroup* CLoadingTipManager::FindGroup(int32_t key) const
{
    const auto group = m_groups.find(static_cast<uint16_t>(key));
    return group == m_groups.end() ? nullptr : group->second.get();
}

// A "." anywhere counts, so "v1.2" stays as it is, while "town" becomes "town.png".
std::string CLoadingTipManager::ImageFileName(const std::u16string& name)
{
    std::string file = OS::Utf16ToUtf8(name);
    if (file.find('.') == std::string::npos) file += ".png";
    return file;
}

void CLoadingTipManager::PickTip(std::u16string& tip, std::string& imageName) const
{
    PickTipFor(m_currentKey, tip, imageName);
}

void CLoadingTipManager::PickTipFor(int32_t key, std::u16string& tip, std::string& imageName) const
{
    // Cleared first so that strings reused by the caller don't keep the previous tip when a list
    // or table row is missing.
    tip.clear();
    imageName.clear();
    const LoadingTipGroup* group = FindGroup(key);
    if (!group) return;
    if (!group->texts.empty())
        tip = GetUIString(static_cast<uint16_t>(group->texts[RandomIndex(group->texts.size())]));
    if (group->images.empty()) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t imageId = group->images[RandomIndex(group->images.size())];
    const tb_Loading_Img* image = tables ? tables->FindLoadingImg(static_cast<uint16_t>(imageId)) : nullptr;
    if (image) imageName = ImageFileName(std::u16string(image->imageName));
}
