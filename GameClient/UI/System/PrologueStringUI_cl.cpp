/*
 * Draws one numbered text through the movie's root clip, or asks the panel to load the movie when
 * there is no root yet; ProcessToggleReservation then sends the kept pair through ShowString
 * again.
 */
#include "GameClient/UI/System/PrologueStringUI_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void PrologueStringUI_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "PrologueStringUI_cl::ProcessToggleReservation()");
    // A copy, because ShowString assigns m_text from the pointer it is given.
    const std::u16string text = m_text;
    ShowString(m_number, text.c_str());
}

void PrologueStringUI_cl::ShowString(int32_t number, const char16_t* text)
{
    m_number = number;
    m_text = text ? text : u"";
    if (!HasFlashRoot())
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
        return;
    }
    const CGeneral* general = CGeneral::GetInstance();
    InvokeRoot("SetSize", VScaleformValueArg{general->m_iScreenWidth, general->m_iScreenHeight});
    InvokeRoot("ShowString", VScaleformValueArg{VScaleformValue(number), VScaleformValue(m_text)});
}
