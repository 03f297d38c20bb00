// The character events the game container shows: a new title, the grade-up and class-up effects, and the
// special-buff icons of the boosters with their remaining time.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <array>
#include <string>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr int32_t kTitleAlarmType = 11;
constexpr uint16_t kTitleSignalText = 2005;
constexpr uint16_t kGradeUpTitle = 5060;
constexpr uint16_t kGradeUpTitleWithoutPlayer = 5061;
constexpr uint16_t kGradeUpSubtitle = 5090;

const TableText* TitleName(const tb_Title_Info& title)
{
    const tb_Title_String* row = GameTableManager::GetInstance()->FindTitleString(title.titleStringId);
    return row ? &row->texts[0] : nullptr;
}
} // namespace

void InGamePanel_cl::SetTitleSignal(const tb_Title_Info& title) const
{
    const TableText* name = TitleName(title);
    if (name) CGeneralMessageAlarmManager::GetInstance().AddNameAlarm(kTitleAlarmType, *name, false);
    InvokeRoot("SetTitleSignal",
               VScaleformValueArg{VScaleformValue(name ? name->str() : std::u16string()),
                                  GetUIString(kTitleSignalText)});
}

// The effect lists the skills the new grade opens; which skills those are is not known here yet, so the list is
// handed over empty.
void InGamePanel_cl::SetGradeUp(int32_t) const
{
    VScaleformMovieInstance* movie = GetMovieInstance();
    VScaleformValue skills;
    if (!HasMovieValue(GetRootClipName()) || !movie || !movie->CreateArray(skills)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint16_t title = objects && objects->GetMyPlayer() ? kGradeUpTitle : kGradeUpTitleWithoutPlayer;
    InvokeRoot("SetGradeUp", VScaleformValueArg{GetUIString(title), GetUIString(kGradeUpSubtitle), skills});
}

void InGamePanel_cl::SetClassUp(const std::array<std::u16string, 6>& texts) const
{
    VScaleformValueArg args(static_cast<uint32_t>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(texts[i]));
    InvokeRoot("SetClassUp", args);
}

// The icon is replaced, never doubled; the time text follows even when the container has no buff area.
void InGamePanel_cl::AddSpecialbuff(BoosterInfo* booster) const
{
    if (!booster) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Booster* row = tables.GetBooster(booster->boosterId);
    const tb_Booster_Script* script = row ? tables.GetBoosterScriptText(row->scriptId) : nullptr;
    if (!script) return;
    if (HasSpecialBuffClip())
    {
        DeleteSpecialbuff(booster->boosterId);
        const std::string icon = WideToStdString(script->texts[0].c_str()) + ".png";
        InvokeMovie(kSpecialBuffClip, "AddSpecialbuff",
                    VScaleformValueArg{VScaleformValue(icon), VScaleformValue(static_cast<int32_t>(booster->boosterId))});
    }
    SetSpecialbuffText(*booster);
}

void InGamePanel_cl::SetSpecialbuffText(BoosterInfo& booster) const
{
    int32_t shown = 0;
    const std::u16string text = InGameNotices::BoosterTimeText(booster.remainingSeconds, shown);
    if (!text.empty()) booster.shownValue = shown;
    InvokeMovie(kSpecialBuffClip, "SetSpecialbuffText",
                VScaleformValueArg{VScaleformValue(static_cast<int32_t>(booster.boosterId)), VScaleformValue(text)});
}

void InGamePanel_cl::DeleteSpecialbuff(uint16_t boosterId) const
{
    InvokeMovie(kSpecialBuffClip, "DeleteSpecialbuff",
                VScaleformValueArg{VScaleformValue(static_cast<int32_t>(boosterId))});
}
