#include "GameClient/System/ObjectPresentationHost.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

void ObjectPresentationHost::ApplyShadowOption(VisBaseEntity_cl& entity)
{
    COptionManager::GetInstance().ApplyShadowTypeToObject(&entity);
}

void ObjectPresentationHost::ShowTarget(uint32_t objectId)
{
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->SetTargetById(static_cast<int32_t>(objectId), true);
}

void ObjectPresentationHost::RemoveTarget(uint32_t objectId)
{
    // The panel finds no dialog while it releases them.
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->RemoveTarget(static_cast<int32_t>(objectId));
}

void ObjectPresentationHost::RemoveMapIcon(const CMoverEx& object)
{
    CMapDataManager::GetInstance().RemoveMapIcon(object);
}

void ObjectPresentationHost::AddMapIcon(const CMoverEx& object)
{
    // The map shows other players only as party or force members.
    if (object.GetType() == TYPE_OBJ_PLAYER && !CParty::IsPartyOrForceMember(object.GetID())) return;
    CMapDataManager::GetInstance().AddMapIcon(object);
}

void ObjectPresentationHost::ShowDefensiveWeaponGauge(const CMoverEx* weapon)
{
    DefensiveWeaponUI_cl* gauge = FindDialog<DefensiveWeaponUI_cl>();
    if (!gauge) return;
    if (!weapon)
    {
        gauge->Hide();
        return;
    }
    gauge->SetWeapon(weapon);
    gauge->Show();
}

void ObjectPresentationHost::CloseSocialItemWindow()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const SocialItemUseDialog_cl* window = FindDialog<SocialItemUseDialog_cl>();
    if (panel && window && window->IsOpen() && window->GetObjectId() != 0)
        panel->Toggle(SocialItemUseDialog_cl::kDialogType, nullptr);
}

bool ObjectPresentationHost::IsWorldPanelCurrent() const
{
    return IsInGamePanelCurrent() || IsLoadingPanelCurrent();
}

void ObjectPresentationHost::ShowCrossHair(bool visible)
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCrossHairVisible(visible);
}

void ObjectPresentationHost::SetPerformanceRendering(bool on)
{
    if (g_Process.application) g_Process.application->SetPerformanceRendering(on);
}

void ObjectPresentationHost::RefreshQuickSlotBattleMode()
{
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->UpdateBattleMode();
}

void ObjectPresentationHost::OpenPlayerMenu(uint32_t playerId)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) PlayerContextMenu::Open(*panel, playerId);
}

void ObjectPresentationHost::ShowQuestSubAlarm(const std::u16string& text)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetQuestSubAlram(*panel, text);
}
