/*
 * Handles how an NPC reacts to the mouse, to switching and to the player's distance, and how it
 * leaves the world. A click ends either in a request to the server, for a switch, or in the talk
 * dialog. Dialogs opened from the NPC are remembered as bits in m_uServiceFlags, and
 * CheckServiceDistance closes what those bits name. DeInitFunction uses the same path to close
 * them on leaving.
 */
#include "GameClient/GameObject/World/CNpc.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisParticle.h"

V_IMPLEMENT_DYNCREATE(CNpc, CMoverEx, &Vision::GetEngineModule())

namespace
{
bool IsDialogOpen(const InGamePanel_cl& panel, int32_t type)
{
    const auto* dialog = panel.DialogOfType(type);
    return dialog && dialog->IsOpen();
}
} // namespace

CNpc::CNpc()
{
    SetType(kObjectTypeNpc);
    Interaction().SetManagerKind(InterActionManager::kKindNpc);
}

CNpc::~CNpc() = default;

void CNpc::SetSwitchStatus(bool on)
{
    // Stored before the script runs, so a script that reads the status back during the call gets
    // the new value.
    m_bySwitchStatus = on ? 1 : 0;
    IVScriptManager* host = Vision::GetScriptManager();
    VSmartPtr<VScriptInstance> scene = host ? host->GetSceneScript() : nullptr;
    // Called at once: a scene script without the function hears of it from the engine.
    constexpr const char* kSectorEvent = "OnTriggerSectorEvent";
    if (!scene) return;
    VTypedObject* self = static_cast<VisBaseEntity_cl*>(this);
    scene->ExecuteFunctionArg(kSectorEvent, "iiob", {static_cast<int32_t>(GetID()), 1, self, on});
}

void CNpc::DeInitFunction()
{
    ReleasePartEntities();
    CMoverEx::DeInitFunction();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveHeadUpDisplay(GetID(), kPlateList);
    // The real distance doesn't matter here: 310 is past the range of 300, which makes the check
    // close whatever is still marked as open.
    CheckServiceDistance(kServiceRange + 10.0f);
    if (m_spQuestIcon) m_spQuestIcon->SetFinished();
    m_spQuestIcon = nullptr;
}

// The table's description does not name the columns of the NPC's kind and service; they are read here only.
uint8_t CNpc::GetNpcKind() const
{
    return m_pNpcRow ? m_pNpcRow->MapIconType() : 0;
}

uint16_t CNpc::GetTravelKey() const
{
    if (!m_pNpcRow) return 0;
    // The first travel slot wins; later ones are not looked at.
    for (size_t slot = 0; slot < tb_NPC::kServiceSlots; ++slot)
        if (m_pNpcRow->ServiceKind(slot) == tb_NPC::kTravelService) return m_pNpcRow->ServiceValue(slot);
    return 0;
}

uint32_t CNpc::GetServiceValue() const
{
    return m_pNpcRow ? m_pNpcRow->f11 : 0;
}

void CNpc::SetServiceType(int32_t dialogType)
{
    // Only one service dialog is remembered, so a second one takes the place of the first and
    // CheckServiceDistance closes just the later one.
    m_iServiceType = dialogType;
    m_uServiceFlags |= kServiceDialogOpened;
}

void CNpc::SetHighlightStatus(bool highlight)
{
    CMoverEx::SetHighlightStatus(highlight);
    if (m_bySwitchEnable != 0)
    {
        if (highlight) HeadUpDisplay_cl::SetPanelCrossHairType(HeadUpDisplay_cl::kCrossHairInteraction);
        return;
    }
    HeadUpDisplay_cl::SetPanelCrossHairType(highlight ? HeadUpDisplay_cl::kCrossHairTalk
                                                      : HeadUpDisplay_cl::kCrossHairNormal);
}

void CNpc::OnPicked(int32_t kind)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Nothing while an item is being processed.
    if (!panel || panel->IsItemProcessLocked()) return;
    // The kind is compared with the key code of the left button, not with the button's index.
    if (panel->RefuseWhileEnteringArena() || kind != VMouseButton::kKeyCodes[VMouseButton::kLeft]) return;
    if (IsDialogOpen(*panel, kPersonalTradeDialogType) || GetMotionClass() == kBusyMotionClass) return;
    // The click only sends the request; m_bySwitchStatus changes when SetSwitchStatus is called.
    if (m_bySwitchEnable != 0)
    {
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MAZE_SWITCH_NPC_CLICK_REQ(static_cast<int32_t>(GetID()));
        return;
    }
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // At exactly 300 the talk is refused, matching CheckServiceDistance, which closes dialogs from
    // 300 on. A talk can't open at a distance that would close it again.
    if (!me || me->GetDistanceTo(GetPosition()) >= kServiceRange || GetServiceValue() == 0) return;
    // Toggle also closes an open dialog, so without this test a second click would shut the talk.
    if (IsDialogOpen(*panel, kTalkDialogType)) return;
    panel->Toggle(kTalkDialogType, this);
}

void CNpc::CheckServiceDistance(float distance)
{
    // The reach within which the NPC can be talked to: at the range itself its dialogs close.
    if (distance < kServiceRange) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (HasServiceFlag(kTalkDialogOpened))
    {
        // The mark goes even when the panel is missing or the player has already closed the
        // dialog. Toggle is called only for a dialog that is open, since it would otherwise open
        // it.
        m_uServiceFlags &= ~kTalkDialogOpened;
        if (panel && IsDialogOpen(*panel, kTalkDialogType)) panel->Toggle(kTalkDialogType, nullptr);
    }
    if (HasServiceFlag(kServiceDialogOpened))
    {
        m_uServiceFlags &= ~kServiceDialogOpened;
        if (panel && IsDialogOpen(*panel, m_iServiceType)) panel->Toggle(m_iServiceType, nullptr);
    }
}
