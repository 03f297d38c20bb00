// The special-buff icons of the boosters with their remaining time.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <string>

#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

// The icon is replaced, never doubled; the time text follows even when the container has no buff area.
void InGamePanel_cl::AddSpecialbuff(BoosterInfo* booster) const
{
    if (!booster) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Booster* row = tables.GetBooster(booster->boosterId);
    // Both lookups have to succeed: a booster without a table row, or a row without script text,
    // gets neither icon nor time text.
    const tb_Booster_Script* script = row ? tables.GetBoosterScriptText(row->scriptId) : nullptr;
    if (!script) return;
    if (HasSpecialBuffClip())
    {
        DeleteSpecialbuff(booster->boosterId);
        // The first script text is the icon's file name without its extension, so a text of
        // "buff_a" asks the movie for "buff_a.png".
        const std::string icon = WideToStdString(script->texts[0].c_str()) + ".png";
        InvokeMovie(kSpecialBuffClip, "AddSpecialbuff",
                    VScaleformValueArg{VScaleformValue(icon), VScaleformValue(static_cast<int32_t>(booster->boosterId))});
    }
    SetSpecialbuffText(*booster);
}

// The method is const for the panel but not for the booster, whose shownValue it updates. The
// movie finds the icon by the booster id, the same key AddSpecialbuff and DeleteSpecialbuff send.
void InGamePanel_cl::SetSpecialbuffText(BoosterInfo& booster) const
{
    int32_t shown = 0;
    const std::u16string text = InGameNotices::BoosterTimeText(booster.remainingSeconds, shown);
    // An empty text leaves the last shownValue in place, yet it is still sent below and so
    // replaces the text in the movie.
    if (!text.empty()) booster.shownValue = shown;
    InvokeMovie(kSpecialBuffClip, "SetSpecialbuffText",
                VScaleformValueArg{VScaleformValue(static_cast<int32_t>(booster.boosterId)), VScaleformValue(text)});
}

void InGamePanel_cl::DeleteSpecialbuff(uint16_t boosterId) const
{
    InvokeMovie(kSpecialBuffClip, "DeleteSpecialbuff",
                VScaleformValueArg{VScaleformValue(static_cast<int32_t>(boosterId))});
}
