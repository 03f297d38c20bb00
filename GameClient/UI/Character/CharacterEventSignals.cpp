// The character events the game container shows: a new title, the grade-up and the class-up effects.
#include "GameClient/UI/Character/CharacterEventSignals.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr int32_t kTitleAlarmType = 11;
constexpr uint16_t kTitleSignalText = 2005;
constexpr uint16_t kGradeUpTitle = 5060;
constexpr uint16_t kGradeUpTitleWithoutPlayer = 5061;
constexpr uint16_t kGradeUpSubtitle = 5090;

// The result points at the first text of the table row and is not a copy; null means the title has
// no string row.
const TableText* TitleName(const tb_Title_Info& title)
{
    const tb_Title_String* row = GameTableManager::GetInstance()->FindTitleString(title.titleStringId);
    return row ? &row->texts[0] : nullptr;
}
} // namespace

void CharacterEventSignals::SetTitleSignal(const tb_Title_Info& title) const
{
    const TableText* name = TitleName(title);
    if (name) CGeneralMessageAlarmManager::GetInstance().AddNameAlarm(kTitleAlarmType, *name, false);
    // The signal is sent even without a name, with an empty string in its place; only the general
    // message is left out.
    m_panel.InvokeRoot("SetTitleSignal",
                       VScaleformValueArg{VScaleformValue(name ? name->str() : std::u16string()),
                                          GetUIString(kTitleSignalText)});
}

// The effect lists the skills the new grade opens; which skills those are is not known here yet, so the list is
// handed over empty.
void CharacterEventSignals::SetGradeUp(int32_t) const
{
    VScaleformMovieInstance* movie = m_panel.GetMovieInstance();
    VScaleformValue skills;
    // The tests run from left to right, so the array is created only once the clip and the movie
    // are known to exist. If it can't be created, no effect is sent.
    if (!m_panel.HasMovieValue(m_panel.GetRootClipName()) || !movie || !movie->CreateArray(skills)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The title falls back to the second text when either the object manager or the own player is
    // missing.
    const uint16_t title = objects && objects->GetMyPlayer() ? kGradeUpTitle : kGradeUpTitleWithoutPlayer;
    m_panel.InvokeRoot("SetGradeUp", VScaleformValueArg{GetUIString(title), GetUIString(kGradeUpSubtitle), skills});
}

void CharacterEventSignals::SetClassUp(const std::array<std::u16string, 6>& texts) const
{
    // The argument list is sized first and then filled by index, so the movie gets the texts in
    // the order of the array.
    VScaleformValueArg args(static_cast<uint32_t>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(texts[i]));
    m_panel.InvokeRoot("SetClassUp", args);
}
