/*
 * Dresses a summoned creature from its card's record, lets it think only while a scene is loaded,
 * and ends it when its motions run out. The record pointer drives the look and the combo test, so
 * it has to be set before the parts are equipped; without it nothing is dressed. ClearMotion
 * decides at the end of a motion whether the summon goes on or unlinks itself from its owner and
 * queues its own destruction.
 */
#include "GameClient/GameObject/World/CAkashicObject.h"

#include "GameClient/GameObject/BasePartModel.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CAkashicObject, CMoverEx, &Vision::GetEngineModule())

namespace
{
// The card's three parts: the body, then two parts beside it.
constexpr uint8_t kCardBodyPart = 3;
constexpr uint8_t kCardSecondPart = 4;
constexpr uint8_t kSecondItemType = 6;
constexpr uint8_t kCardThirdPart = 5;
constexpr uint8_t kThirdItemType = 11;
constexpr float kFullRatePercent = 100.0f;
} // namespace

CAkashicObject::CAkashicObject()
{
    SetType(TYPE_OBJ_AKASHIC);
    SetCollisionLayer(kCollisionLayer, 0);
    // A summon moves and strikes at its card's own pace.
    Stats().Set(CharacterStats::kMoveSpeed, kFullRatePercent);
    Stats().Set(CharacterStats::kAttackSpeed, kFullRatePercent);
}

void CAkashicObject::EquipAkashicParts()
{
    if (!m_pRecord) return;
    EquipAkashicPart(m_pRecord->f14_16[0], kCardBodyPart, kBasePartBodyItemType);
    // An id of 0 marks an empty slot here. The body above has no such test: its id goes to the
    // table lookup, which drops it when no row matches.
    if (m_pRecord->f14_16[1] != 0) EquipAkashicPart(m_pRecord->f14_16[1], kCardSecondPart, kSecondItemType);
    if (m_pRecord->f14_16[2] != 0) EquipAkashicPart(m_pRecord->f14_16[2], kCardThirdPart, kThirdItemType);
}

void CAkashicObject::EquipAkashicPart(uint16_t partId, uint8_t basePart, uint8_t itemType)
{
    const tb_Akashic_Parts* part = GameTableManager::GetInstance()->FindAkashicParts(partId);
    if (!part) return;
    // Only the body plays the part's animation; the other parts are models alone.
    const std::string animation = itemType == kBasePartBodyItemType ? WideToStdString(part->texts[1].c_str()) : "";
    DressBasePart(*this, basePart, itemType, partId, WideToStdString(part->texts[0].c_str()), animation);
}

void CAkashicObject::ThinkFunction()
{
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    CMoverEx::ThinkFunction();
}

void CAkashicObject::SetupAnimationSet(const std::string& name)
{
    // Only the file names are built here, so "wolf" gives "wolf.anim" and "wolf.vTransition";
    // nothing is loaded by this call.
    m_animationFile = name + ".anim";
    m_transitionFile = name + ".vTransition";
}

bool CAkashicObject::IsComboCard() const
{
    return m_pRecord && m_pRecord->Kind() == 1 && m_pRecord->f19 == 1;
}

void CAkashicObject::ClearMotion()
{
    // While another motion is queued the summon lives on, and the owner's link stays as it is.
    const MotionType next = GetNextMotion();
    if (next != eMotion_None && next != eMotion_Stand)
    {
        ChangeMotion(next, 1, 1);
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // The owner may already be gone. The cast then yields null, the unlinking is skipped and the
    // summon is still queued for destruction.
    if (auto* owner = dynamic_cast<CMoverEx*>(objects->GetMoverObject(Summons().GetRecordCardHolderID())))
        owner->Summons().ClearAkashicLink();
    objects->AddDestoryObject(GetID());
}
