/*
 * Loads the files that an item or a character part needs, one after another. Prepare looks up the
 * table rows for the id and queues a loader per file; Poll is then called repeatedly and moves the
 * first unfinished loader on until none is left. Prepare must come first, since it also stores the
 * resource creator that Poll hands to the loaders. With an empty queue Poll reports done at once.
 */
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisTimer.h"

#include <algorithm>

namespace
{
// Items of these types name a texture instead of a model, so AddLoader appends ".dds" to their
// file names.
constexpr uint8_t kTextureTypes[] = {16, 19};
} // namespace

CPlayerDynamicLoading::CPlayerDynamicLoading(int32_t id, uint8_t itemType) : m_iID(id), m_byItemType(itemType) {}

CPlayerDynamicLoading::~CPlayerDynamicLoading() = default;

void CPlayerDynamicLoading::AddLoader(const std::u16string& file, bool texture)
{
    VSmartPtr<CGameEntityDynamicLoading> loader = new CGameEntityDynamicLoading();
    std::string path = WideToStdString(file.c_str());
    if (texture) path += ".dds";
    loader->Setup(path.c_str(), texture);
    m_Loaders.push_back(loader);
}

bool CPlayerDynamicLoading::Prepare(IVResourceCreator* creator)
{
    m_pResourceCreator = creator;
    GameTableManager* tables = GameTableManager::GetInstance();
    if (m_iID >= kFirstItemId)
    {
        if (!AddItemLoaders(static_cast<uint32_t>(m_iID))) return false;
        m_iKind = kKindItem;
        const tb_Item* item = tables->GetItem(static_cast<uint32_t>(m_iID));
        const tb_Item_SubModel* parts = item ? tables->FindItemSubModel(item->subModelId) : nullptr;
        if (!parts) return true;
        // A part id of 0 is an empty place; any other part without its rows fails the whole item.
        for (const uint32_t partItem : parts->partItemIds)
            if (partItem != 0 && !AddItemLoaders(partItem)) return false;
        return true;
    }
    const tb_Character_Parts* part = tables->FindCharacterParts(static_cast<uint16_t>(m_iID));
    if (!part) return false;
    m_iKind = kKindPart;
    AddLoader(part->modelFile, false);
    if (NamesAFile(part->secondModelFile)) AddLoader(part->secondModelFile, false);
    return true;
}

bool CPlayerDynamicLoading::AddItemLoaders(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(itemId);
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    const tb_item_model* model = item ? tables->FindItemModel(item->Item_Model_ID) : nullptr;
    if (!item || !classify || !model) return false;
    const bool texture = std::find(std::begin(kTextureTypes), std::end(kTextureTypes), classify->itemType) !=
                         std::end(kTextureTypes);
    AddLoader(model->modelName, texture);
    if (NamesAFile(model->secondModelName)) AddLoader(model->secondModelName, texture);
    return true;
}

bool CPlayerDynamicLoading::Poll(float dt)
{
    if (m_bDone) return true;
    for (const auto& loader : m_Loaders)
    {
        // A stopped loader counts as dealt with, so it does not hold up the rest. With two files,
        // the second is not scheduled until a call finds the first finished or stopped.
        if (loader->IsStopped() || loader->GetState() == CGameEntityDynamicLoading::kStateFinished) continue;
        if (loader->GetState() == CGameEntityDynamicLoading::kStateLoading)
            loader->CheckLoaded(dt);
        else
            loader->Schedule(m_pResourceCreator);
        return false;
    }
    m_bDone = 1;
    m_fFinishTime = Vision::GetTimer()->GetTime();
    return true;
}
