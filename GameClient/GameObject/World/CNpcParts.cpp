// The NPC as its row makes it: its name and plate, the boxes that concern it, and the model parts it wears.

#include "GameClient/GameObject/BasePartModel.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int32_t kEventBoxEntityNpc = 1;
constexpr int32_t kNpcLuaBoxKind = 3;
// The wide name buffer holds 31 characters and the terminator.
constexpr size_t kNameLength = 31;
constexpr int32_t kCreationReason = 2;

std::u16string BoundedName(const char* name)
{
    // A null name counts as empty. The limit is in UTF-16 units, so a name of 40 units keeps its
    // first 31.
    std::u16string wide = OS::Utf8ToUtf16(name ? name : "");
    if (wide.size() > kNameLength) wide.resize(kNameLength);
    return wide;
}
} // namespace

void CNpc::InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name)
{
    // The base call comes first because the plate below is keyed by the object's id. The NPC's row
    // has to be set by this point too, or CreateNamePlate returns without making a plate.
    CMover::InitialObjectInfo(objectId, tableId, name);
    EventBoxes().CollectEventBoxes(kEventBoxEntityNpc, tableId);
    SetNameW(BoundedName(name).c_str());
    for (const VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kLuaFunction))
        if (box->m_luaKind == kNpcLuaBoxKind) EventBoxes().AddTestedBox(box->GetID());
    CreateNamePlate();
    UpdateQuestVisibility(kCreationReason);
    RefreshQuestMark();
    Movement().Waypoint().SetOwner(this);
}

void CNpc::CreateNamePlate()
{
    if (!m_pNpcRow || !GetInGamePanel()) return;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_NPC_Script* name = tables.FindNpcScript(m_pNpcRow->nameScriptId);
    const tb_NPC_Script* title = tables.FindNpcScript(m_pNpcRow->titleScriptId);
    // Everything the plate needs is checked before the old one is removed, so a missing text row
    // leaves an earlier plate in place.
    if (!hud || !name || !title) return;
    // Removing first lets the method run again for the same NPC without leaving two plates under
    // one id.
    hud->RemoveHeadUpDisplay(GetID(), kPlateList);
    if (!hud->CreateCharacterHeadUpDisplay(GetID(), this, kPlateHeight)) return;
    hud->SetCharacterStatInfo(GetID(), u"", u"", u"", u"", title->name.c_str(), name->name.c_str(), kPlateTextKind,
                              u"");
    // A new plate takes over the NPC's current visibility, so a hidden NPC doesn't show a floating
    // name.
    hud->SetHeadUpDisplayVisible(GetID(), kPlateList, IsShown());
}

void CNpc::LoadParts()
{
    if (!m_pNpcRow) return;
    // The results are not checked: a missing body row doesn't keep the other two parts from being
    // put on. An extra parts id of 0 means that the row has no such part.
    ChangeNpcPart(m_pNpcRow->partsId, kBodyPart, kBasePartBodyItemType);
    if (m_pNpcRow->extraPartsIds[0] != 0) ChangeNpcPart(m_pNpcRow->extraPartsIds[0], kFourthPart, kFourthItemType);
    if (m_pNpcRow->extraPartsIds[1] != 0) ChangeNpcPart(m_pNpcRow->extraPartsIds[1], kFifthPart, kFifthItemType);
}

bool CNpc::ChangeNpcPart(uint32_t partsId, uint8_t basePart, uint8_t itemType)
{
    const tb_NPC_Parts* row = GameTableManager::GetInstance()->FindNpcParts(partsId);
    if (!row) return false;
    CItem* part = DressBasePart(*this, basePart, itemType, partsId, WideToStdString(row->modelPath.c_str()),
                                WideToStdString(row->animationPath.c_str()));
    if (!part) return false;
    // The body is the NPC's own mesh and gets no entry of its own here. Other parts are separate
    // entities, registered under the kind that ReleasePartEntities uses to take them out again. A
    // part without an entity still counts as changed.
    if (VisBaseEntity_cl* entity = itemType == kBasePartBodyItemType ? nullptr : part->GetEntity())
        InterActionManager::GetInstance().AddEntity(entity, kInteractionNpcKind);
    return true;
}

void CNpc::ReleasePartEntities()
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    // These are the parts LoadParts puts on beside the body. Another part added there has to be
    // listed here too, or its entity would stay registered after the NPC has left the world.
    for (const uint8_t basePart : {kFourthPart, kFifthPart})
        if (const CItem* part = equip->GetBaseEquipItem(basePart); part && part->GetEntity())
            InterActionManager::GetInstance().RemoveEntity(part->GetEntity(), kInteractionNpcKind);
}
