#include "GameClient/UI/InGame/BossStringUI_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"

void BossStringUI_cl::ShowBossString(const char16_t* text)
{
    m_sBannerText = text ? text : u"";
    if (!HasFlashRoot())
    {
        if (GetStateBits() & kStateToggleReserved) return;
        ReserveToggle(2, kWidgetIndex, nullptr);
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
        return;
    }
    InvokeRoot("ShowBossString", VScaleformValueArg{VScaleformValue(m_sBannerText)});
}
