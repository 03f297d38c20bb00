/*
 * Runs the stall as a mover that stays idle until the scene is loaded, and turns a pick into a
 * shop-select packet carrying the stall's own object id. That same id keys its overhead plate,
 * which is removed on deinitialisation.
 */
#include "GameClient/GameObject/World/CPersonalShopObject.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CPersonalShopObject, CMoverEx, &Vision::GetEngineModule())

CPersonalShopObject::CPersonalShopObject()
{
    Interaction().SetManagerKind(InterActionManager::kKindPersonalShop);
}

void CPersonalShopObject::ThinkFunction()
{
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    CMoverEx::ThinkFunction();
}

void CPersonalShopObject::DeInitFunction()
{
    CMoverEx::DeInitFunction();
    InGamePanel_cl* panel = GetInGamePanel();
    // Either the panel or the HUD may already be gone, in which case there is no plate left to
    // remove.
    if (HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr)
        hud->RemoveHeadUpDisplay(GetID(), HeadUpDisplay_cl::kLinkedCharacterList);
}

void CPersonalShopObject::SetHighlightStatus(bool highlight)
{
    CMoverEx::SetHighlightStatus(highlight);
    HeadUpDisplay_cl::SetPanelCrossHairType(highlight ? HeadUpDisplay_cl::kCrossHairTalk
                                                      : HeadUpDisplay_cl::kCrossHairNormal);
}

void CPersonalShopObject::OnPicked(int32_t)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const auto* trade = panel->DialogOfType(kPersonalTradeDialogType);
    // An open trade dialog blocks the pick, so a second shop is not requested over the one being
    // viewed.
    if (!trade || trade->IsOpen()) return;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t id = static_cast<int32_t>(GetID());
    // A stall at exactly kSelectRange still counts as within reach.
    if (!me || me->GetObjectId() == id || me->GetDistanceTo(GetPosition()) > kSelectRange) return;
    // Cleared before the request goes out, which also returns the cross-hair to normal.
    SetHighlightStatus(false);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_PRIVATE_SHOP_SELECT(id);
}
