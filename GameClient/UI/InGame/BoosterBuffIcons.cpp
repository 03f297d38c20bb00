// The buff icons of the boosters with their remaining time.
#include "GameClient/UI/InGame/BoosterBuffIcons.h"

#include <string>

#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

bool BoosterBuffIcons::HasClip() const
{
    return m_panel.HasMovieValue(kClip);
}

// The icon is replaced, never doubled; the time text follows even when the container has no buff area.
void BoosterBuffIcons::AddSpecialbuff(BoosterInfo* booster) const
{
    if (!booster) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Booster* row = tables.GetBooster(booster->boosterId);
    // A missing booster row leaves script null just as a missing script row does, so the one test
    // below ends both cases before the movie or the booster is touched.
    const tb_Booster_Script* script = row ? tables.GetBoosterScriptText(row->scriptId) : nullptr;
    if (!script) return;
    if (HasClip())
    {
        DeleteSpecialbuff(booster->boosterId);
        // The first script text is the icon's file name without its extension: "haste" is sent as
        // "haste.png".
        const std::string icon = WideToStdString(script->texts[0].c_str()) + ".png";
        m_panel.InvokeMovie(kClip, "AddSpecialbuff",
                            VScaleformValueArg{VScaleformValue(icon),
                                               VScaleformValue(static_cast<int32_t>(booster->boosterId))});
    }
    // Comes after the icon, so that the text is addressed to an icon already added under this id.
    SetSpecialbuffText(*booster);
}

void BoosterBuffIcons::SetSpecialbuffText(BoosterInfo& booster) const
{
    int32_t shown = 0;
    const std::u16string text = InGameNotices::BoosterTimeText(booster.remainingSeconds, shown);
    // An empty text leaves the shown value of an earlier call in place, but it is still sent to
    // the movie below.
    if (!text.empty()) booster.shownValue = shown;
    m_panel.InvokeMovie(kClip, "SetSpecialbuffText",
                        VScaleformValueArg{VScaleformValue(static_cast<int32_t>(booster.boosterId)),
                                           VScaleformValue(text)});
}

void BoosterBuffIcons::DeleteSpecialbuff(uint16_t boosterId) const
{
    // The id is widened to int32_t exactly as when the icon is added, so both calls name the icon
    // by the same number.
    m_panel.InvokeMovie(kClip, "DeleteSpecialbuff",
                        VScaleformValueArg{VScaleformValue(static_cast<int32_t>(boosterId))});
}
