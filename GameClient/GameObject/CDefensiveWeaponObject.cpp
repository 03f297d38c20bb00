/*
 * Turns a left click on a free weapon into a request for its seat and ties the highlight to the
 * HUD's cross-hair. m_riderId gates the click: from 0 upwards picks are ignored. Online, OnPicked
 * leaves the rider unset, and SetRiderID has to supply it.
 */
#include "GameClient/GameObject/CDefensiveWeaponObject.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CDefensiveWeaponObject, CMonster, &Vision::GetEngineModule())

namespace
{
constexpr int32_t kLeftClick = 100;
} // namespace

CDefensiveWeaponObject::CDefensiveWeaponObject()
{
    SetInteractionKind(InterActionManager::kKindInteractive);
}

void CDefensiveWeaponObject::SetHighlightStatus(bool highlight)
{
    CMoverEx::SetHighlightStatus(highlight);
    HeadUpDisplay_cl::SetPanelCrossHairType(highlight ? HeadUpDisplay_cl::kCrossHairInteraction
                                                      : HeadUpDisplay_cl::kCrossHairNormal);
}

void CDefensiveWeaponObject::OnPicked(int32_t kind)
{
    if (kind != kLeftClick || m_riderId >= 0) return;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // A distance of exactly kRideRange still counts as within reach.
    if (!me || me->GetDistanceTo(GetPosition()) > kRideRange) return;
    if (CGeneral::GetInstance()->m_iTestClient != 0)
        m_riderId = me->GetObjectId();
    else
        CPacketParser::GetInstance().GetSocket().SendDefensiveWeaponPick(static_cast<int32_t>(GetID()));
    // Goes through the override, so the cross-hair returns to normal together with the outline.
    SetHighlightStatus(false);
}
