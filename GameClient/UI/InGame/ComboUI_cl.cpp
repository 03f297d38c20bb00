/*
 * Carries combo news to the movie by two routes. SetComboValue only stores the count, and Update
 * forwards it through SetCombo when it differs from the one last sent; grades and buffs skip that
 * step and call the movie directly.
 */
#include "GameClient/UI/InGame/ComboUI_cl.h"

#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/IHudSoundHost.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
// A new best of a hundred or more explains the combo once per character.
constexpr int32_t kComboHelpCount = 100;
constexpr int32_t kComboHelpPopup = 202;
} // namespace

void ComboUI_cl::Initialize()
{
    UIObjectOf::Initialize();
    // Both counts start equal, so Update sends nothing until a count other than 0 is set.
    m_iCombo = 0;
    m_iShownCombo = 0;
    m_bNewRecord = false;
}

void ComboUI_cl::Update(float)
{
    const float now = Vision::GetTimer()->GetTime();
    // After a send at 10.0 s, a 5 set at 10.03 and a 7 set at 10.08 end in one call with 7, at
    // about 10.1 s.
    if (now - m_fLastPushTime < kPushInterval) return;
    if (m_iCombo == m_iShownCombo) return;
    SetCombo(m_iCombo, m_bNewRecord);
    // Only a real send restarts the interval, so after a quiet spell a new count goes out in the
    // next frame.
    m_fLastPushTime = now;
    m_iShownCombo = m_iCombo;
}

void ComboUI_cl::SetComboValue(int32_t count, bool newRecord)
{
    m_iCombo = count;
    m_bNewRecord = newRecord;
}

void ComboUI_cl::SetCombo(int32_t count, bool newRecord) const
{
    InvokeRoot("SetCombo", VScaleformValueArg{VScaleformValue(count), VScaleformValue(newRecord)});
    // Both conditions must hold: 99 as a new best opens nothing, nor does 250 without the mark.
    if (count >= kComboHelpCount && newRecord) CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kComboHelpPopup);
}

void ComboUI_cl::SetGrade(int32_t grade) const
{
    if (IHudSoundHost* sounds = HeadUpDisplay_cl::GetSoundHost())
        sounds->PlayEventOnPlayer("Sounds/QM_Project", "UI/in/Combo");
    InvokeRoot("SetGrade", VScaleformValueArg{VScaleformValue(grade)});
}

void ComboUI_cl::AddBuff(int32_t buffId, const std::u16string& name, const std::u16string& text) const
{
    InvokeRoot("AddBuff", VScaleformValueArg{VScaleformValue(buffId), VScaleformValue(name), VScaleformValue(text)});
}
