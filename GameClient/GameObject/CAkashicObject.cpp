/*
 * Takes a card object's mesh and animation file names from its record and the name it is given,
 * and ends its life in ClearMotion, which either moves on to a waiting motion or unlinks the
 * object from its owner and hands it over for destruction.
 */
#include "GameClient/GameObject/CAkashicObject.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Framework/UIText.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CAkashicObject, CMoverEx, &Vision::GetEngineModule())

CAkashicObject::CAkashicObject()
{
    SetType(TYPE_OBJ_AKASHIC);
    SetCollisionLayer(kCollisionLayer, 0);
}

void CAkashicObject::EquipParts()
{
    if (!m_pRecord) return;
    // The first parts id names the body; without a record or a matching row the present mesh
    // stays.
    const tb_Akashic_Parts* body = GameTableManager::GetInstance()->FindAkashicParts(m_pRecord->f14_16[0]);
    if (!body) return;
    SetMesh(WideToStdString(body->texts[0].c_str()).c_str());
}

void CAkashicObject::SetupAnimationSet(const std::string& name)
{
    m_animationFile = name + ".anim";
    m_transitionFile = name + ".vTransition";
}

bool CAkashicObject::IsComboCard() const
{
    return m_pRecord && m_pRecord->f6_10[0] == 1 && m_pRecord->f19 == 1;
}

void CAkashicObject::ClearMotion()
{
    const MotionType next = GetNextMotion();
    // A next motion other than none or stand keeps the object in the world.
    if (next != eMotion_None && next != eMotion_Stand)
    {
        ChangeMotion(next, 1, 1);
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // An owner that is gone or is no CMoverEx is skipped; the object is still removed.
    if (auto* owner = dynamic_cast<CMoverEx*>(objects->GetMoverObject(m_uAkashicOwnerID))) owner->ClearAkashicLink();
    objects->AddDestoryObject(GetID());
}
