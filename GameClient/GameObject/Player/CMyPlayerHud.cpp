// What the local player shows of its status on the HUD: its buff and debuff icons (and the combo widget's buff
// line), the quick-slot bar's extra skill, the wander state that takes its controls away, the auto word of a
// company buff, the combo counter with its grade effects, the FP gauge with its tooltip and booster line, and the
// stamina circle.
// Each change is the character's first; a missing panel or widget skips only the UI.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/StaminaDisplay_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
constexpr uint16_t kExSkillEffect = 33;
constexpr uint16_t kLureEffect = 125;
constexpr uint16_t kWanderEffect = 126;
constexpr uint16_t kFpGaugeText = 60503;
constexpr uint16_t kFpTooltipTitle = 23004;
constexpr uint16_t kFpBaseLine = 23003;
constexpr uint16_t kFpBonusLine = 23001;
constexpr uint16_t kFpBonusMarker = 23002;
constexpr uint16_t kFpBoosterLine = 23005;
constexpr uint8_t kFpBoosterEffect = 4;
constexpr int32_t kBuffAutoWord = 6;
const hkvVec3 kStaminaOffset(0.0f, 0.0f, 40.0f);

bool ShowsIcon(const tb_Buff& row)
{
    return row.displayKind <= 1;
}

// A script text counts unless it begins with '0'.
std::u16string ScriptText(const std::u16string& text, const char16_t* suffix)
{
    if (text.empty() || text[0] == u'0') return {};
    return text + suffix;
}

std::u16string NumberText(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// A lure walks the player to the caster and a wander walks it at random; both take its input away while they last.
// Their own timers may end them before the buff is cleared.
void StartForcedMove(CMyPlayer& player, const tb_Buff& row, uint32_t casterId)
{
    const float seconds = static_cast<float>(row.durationMs) * 0.001f;
    const uint16_t effect = row.effectType;
    if (effect == kLureEffect) player.ForcedMove().SetApproach(true, seconds, casterId);
    if (effect == kWanderEffect) player.ForcedMove().SetWander(true, seconds);
}

// A buff from the player's company (or from a summon of a companion) says so in the chat, when the player has
// switched its auto words on.
void SendCompanyBuffAutoWord(const CMyPlayer& player, uint32_t casterId)
{
    if (!CParty::GetInstance().IsParty() && CForceMgr::GetInstance().GetForceID() == 0) return;
    if (casterId == 0 || casterId == player.GetID()) return;
    bool fromCompany = CParty::IsPartyOrForceMember(casterId);
    if (!fromCompany)
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        const auto* summon = objects ? dynamic_cast<const CMonster*>(objects->GetMoverObject(casterId)) : nullptr;
        const uint32_t owner = summon ? summon->Summons().GetOwnerID() : kNoObjectID;
        fromCompany = owner != kNoObjectID && CParty::IsPartyOrForceMember(owner);
    }
    if (fromCompany) COptionManager::GetInstance().SendAutoWordMessage(kBuffAutoWord);
}

void EndForcedMove(CMyPlayer& player, const tb_Buff& row)
{
    const uint16_t effect = row.effectType;
    if (effect == kLureEffect) player.ForcedMove().SetApproach(false, 0.0f, 0);
    if (effect == kWanderEffect) player.ForcedMove().SetWander(false, 0.0f);
}
} // namespace

// Each runs the character's own first; the HUD shows buffs of display kind 0 and 1 only.
void CMyPlayer::SetBuffStatus(uint16_t buffId, uint32_t casterId, uint8_t effectShown)
{
    CMoverEx::SetBuffStatus(buffId, casterId, effectShown);
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetBuffStatus>> not exist buff id. (%d)", buffId);
        return;
    }
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (hud && ShowsIcon(*row)) hud->AddBuffIcon(*row);
    StartForcedMove(*this, *row, casterId);
    SendCompanyBuffAutoWord(*this, casterId);
    if (VScopeVisualizer::IsEnableScopeVisualizer())
        LocalPlayerTexts::PostChatNotice(u"버프 등록 : " + NumberText(buffId));
}

void CMyPlayer::ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill)
{
    CMoverEx::ClearBuffStatus(buffId, castEndSkill);
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row) return;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (hud && ShowsIcon(*row)) hud->RemoveBuffIcon(*row);
    QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>();
    if (bar && row->effectType == kExSkillEffect) bar->ClearExSkillState();
    EndForcedMove(*this, *row);
    if (VScopeVisualizer::IsEnableScopeVisualizer())
        LocalPlayerTexts::PostChatNotice(u"버프 삭제 : " + NumberText(buffId));
}

void CMyPlayer::SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount)
{
    CMoverEx::SetBuffTime(slot, remainTime, stackCount);
    const tagBUFF_STATE* state = GetBuffSlot(slot);
    const tb_Buff* row = state ? GameTableManager::GetInstance()->FindBuff(state->buffId) : nullptr;
    if (!row) return;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (hud && ShowsIcon(*row)) hud->UpdateBuffIconTime(*row, stackCount, remainTime);
    QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>();
    if (bar && row->effectType == kExSkillEffect) bar->SetExSkillState(*row);
    ComboUI_cl* combo = FindDialog<ComboUI_cl>();
    if (!combo || row->displayKind != 0) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff_Script* script = tables ? tables->FindBuffScript(row->scriptId) : nullptr;
    const std::u16string name = script ? ScriptText(script->name, u"") : std::u16string();
    const std::u16string icon = script ? ScriptText(script->iconName, u".png") : std::u16string();
    combo->AddBuff(row->id, name, icon);
}

// The combo counter, kept as every player keeps it and shown on the combo widget; a grade of the combo table
// passed between the previous count and this one plays its effect, and beyond the table the top grade comes
// again past each multiple of 100.
void CMyPlayer::SetComboCount(uint16_t count)
{
    const float now = Vision::GetTimer()->GetTime();
    const CGeneral* general = CGeneral::GetInstance();
    if (general && general->m_iTestClient != 0 && m_comboCount.IsStale(now))
        count = 1;
    ComboUI_cl* combo = FindDialog<ComboUI_cl>();
    if (!combo) return;
    const uint16_t previous = m_comboCount.GetPrevious();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Combo_Buff* top = nullptr;
    if (tables)
        for (const tb_Combo_Buff& row : tables->GetTable<tb_Combo_Buff>())
            top = &row;
    const auto play = [&](const tb_Combo_Buff& row)
    {
        if (row.f2_3[1] == 0) return;
        m_comboCount.PlayComboEffect();
        combo->SetGrade(row.f2_3[0]);
    };
    if (top && top->id < count)
    {
        // Beyond the table the top grade comes again each time the count passes a multiple of 100.
        if (m_comboCount.PassedHundred(count)) play(*top);
    }
    else if (tables)
    {
        for (const tb_Combo_Buff& row : tables->GetTable<tb_Combo_Buff>())
        {
            if (row.id > count) break;
            if (row.id <= previous) continue;
            play(row);
            break;
        }
    }
    m_comboCount.Shown(count, now);
    const bool newRecord = count > Combo().GetHighest();
    CPlayer::SetComboCount(count);
    combo->SetComboValue(count, newRecord);
}

// A new target shows in the target frame and goes on to the ridden monster.
void CMyPlayer::SetTargetID(uint32_t id)
{
    if (id == GetTargetID()) return;
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->ShowTarget(id);
    CPlayer::SetTargetID(id);
    if (CMonster* ridden = GetRideMonster()) ridden->SetTargetID(id);
}

// In player-versus-player areas the player's own frame shows the gauge break, its return and its amount.
void CMyPlayer::SetCurSuperArmorGage(float gauge)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (objects && objects->IsPvPMap() && hud)
    {
        const float held = GetCurSuperArmorGage();
        if (gauge <= 0.0f && held > 0.0f)
            hud->SetSuperArmorGaugeBreak();
        else if (gauge > 0.0f && held <= 0.0f)
            hud->SetSuperArmorGaugeOn();
        const float maximum = GetMaxSuperArmorGage();
        hud->SetSuperArmorGaugeAmount(maximum > 0.0f ? gauge / maximum : 0.0f);
    }
    CPlayer::SetCurSuperArmorGage(gauge);
}

void CMyPlayer::UpdateFPGauge()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const int32_t total = m_status.Fp().GetTotal();
    const bool marker = m_status.Fp().GetMarker() != 0 && WorldResourceHandler::GetInstance().m_zoneKind != 0;
    float fpBonus = 0.0f;
    const bool booster = CBoosterEffectManager::GetInstance().GetEffectValue(kFpBoosterEffect, fpBonus);
    panel->InvokeRoot("SetFPGage",
                      VScaleformValueArg{VScaleformValue(total),
                                         VScaleformValue(booster ? m_status.Fp().GetBooster() : 0),
                                         VScaleformValue(marker), VScaleformValue(GetUIString(kFpGaugeText))});
    std::u16string text = FormatUIString(kFpBaseLine, {NumberText(m_status.Fp().GetBase())}) + u"\n" +
                          FormatUIString(kFpBonusLine, {NumberText(m_status.Fp().GetBonus())});
    if (marker) text += u" : " + GetUIString(kFpBonusMarker);
    if (booster)
        text += u"\n<font color='#00FF00'>" + FormatUIString(kFpBoosterLine, {NumberText(m_status.Fp().GetBooster())}) +
                u"<font color='#FFFFFF'>";
    panel->InvokeRoot("SetFPToolTip",
                      VScaleformValueArg{VScaleformValue(GetUIString(kFpTooltipTitle)), VScaleformValue(text)});
    m_status.Fp().Shown();
}

// The stamina circle over the player, a world-space panel keyed by the player's id: shown (made once, then
// only updated) or removed.
void CMyPlayer::ShowStaminaDisplay(bool show, float value, float maximum)
{
    VUserInterfaceScaleformPanelManager& panels = VUserInterfaceScaleformPanelManager::GetInstance();
    const auto key = static_cast<int32_t>(GetID());
    if (!show)
    {
        panels.RemovePanelsOf(key);
        return;
    }
    auto* display = dynamic_cast<StaminaDisplay_cl*>(panels.Find(key));
    if (!display)
    {
        display = new StaminaDisplay_cl;
        display->Attach(key, this, kStaminaOffset);
    }
    display->SetProgressCircle(value, maximum);
}
