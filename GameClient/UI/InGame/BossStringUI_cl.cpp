/*
 * Sends a banner text to the movie, given directly or found from a monster id through the tables.
 * The text is stored before the movie is looked for, so the replay of a reserved toggle can send
 * it later.
 */
#include "GameClient/UI/InGame/BossStringUI_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

void BossStringUI_cl::ShowBossStringByMonster(int32_t monsterId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Monster* row = tables ? tables->FindMonster(static_cast<uint32_t>(monsterId)) : nullptr;
    const tb_Monster_script* script = row ? tables->Find<tb_Monster_script>(row->nameScriptId) : nullptr;
    const std::u16string name = script ? std::u16string(script->name) : std::u16string();
    ShowBossString(name.c_str());
}

void BossStringUI_cl::ShowBossString(const char16_t* text)
{
    // On the replay, text points into m_sBannerText itself; the assignment then leaves the string
    // unchanged.
    m_sBannerText = text ? text : u"";
    if (!HasFlashRoot())
    {
        // With a load already pending, storing the text was enough: "A" and then "B" asked for
        // early shows only "B".
        if (GetStateBits() & kStateToggleReserved) return;
        ReserveToggle(2, kWidgetIndex, nullptr);
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
        return;
    }
    InvokeRoot("ShowBossString", VScaleformValueArg{VScaleformValue(m_sBannerText)});
}
