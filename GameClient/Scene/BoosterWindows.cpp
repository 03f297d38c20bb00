/*
 * Shows boosters on the in-game panel's buff area, and keeps the tooltip and the exchange window
 * in step with them. Nothing is cached, so calls made while the panel or the exchange window is
 * absent are dropped, not queued, and have to be repeated once it exists.
 */
#include "GameClient/Scene/BoosterWindows.h"

#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

BoosterWindows& BoosterWindows::GetInstance()
{
    static BoosterWindows instance;
    return instance;
}

bool BoosterWindows::IsServerTimeKnown() const
{
    return CGameServerTimeManager::GetInstance().IsTimeKnown();
}

bool BoosterWindows::HasBuffArea() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // A panel alone is not enough: its buff area must also have its clip. The icon methods below
    // test just the panel, so a caller that needs the clip asks here first.
    return panel && panel->BoosterBuffs().HasClip();
}

void BoosterWindows::AddBuffIcon(BoosterInfo& booster)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->BoosterBuffs().AddSpecialbuff(&booster);
}

void BoosterWindows::SetBuffTime(BoosterInfo& booster)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->BoosterBuffs().SetSpecialbuffText(booster);
}

void BoosterWindows::RemoveBuffIcon(uint16_t boosterId)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->BoosterBuffs().DeleteSpecialbuff(boosterId);
}

void BoosterWindows::RemoveBoosterTooltip()
{
    InGamePanel_cl* panel = GetInGamePanel();
    ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr;
    // The tooltip object is shared by several kinds, so the kind is compared first; a tooltip
    // showing something else stays up.
    if (tooltip && tooltip->GetTooltipKind() == ToolTip_cl::kKindBooster) tooltip->RemoveTooltip(false);
}

void BoosterWindows::RefreshExchangeBoosters(bool withRegisterLimit)
{
    ExchangeDialog_cl* exchange = FindDialog<ExchangeDialog_cl>();
    // Both refreshes concern the player's own list, so a closed window or another tab is left
    // untouched.
    if (!exchange || !exchange->IsOpen() || exchange->GetTab() != ExchangeDialog_cl::kMyListTab) return;
    exchange->RefreshVipInfo();
    if (withRegisterLimit) exchange->RefreshEntryCount();
}
