/*
 * Turns a record card into one movie call and one sound, in two stages when the movie is not
 * loaded. ShowEffect then keeps the card's id, reserves a toggle and asks the panel for the
 * widget; ProcessToggleReservation later looks the row up again by that id and calls ShowEffect
 * once more.
 */
#include "GameClient/UI/Character/AkashicUseUI_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <utility>

namespace
{
constexpr int32_t kReserveShow = 2;
constexpr int32_t kEffectSoundKind = 4;
} // namespace

void AkashicUseUI_cl::ShowEffect(const tb_Akashic_Records* record)
{
    if (!record) return;
    if (!HasFlashRoot())
    {
        m_pendingRecordId = record->id;
        ReserveToggle(kReserveShow, kWidgetIndex, nullptr);
        if (InGamePanel_cl* panel = ::GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
        return;
    }
    SetAkashicEffectShow(VUserInterfaceCard::IconFileOf(*record));
}

void AkashicUseUI_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    CDebugLog::GetInstance()->ShowLog(0, "AkashicUseUI_cl::ProcessToggleReservation()");
    // The field is emptied before ShowEffect runs, so an id that ShowEffect has to store again is
    // not wiped afterwards.
    const uint32_t recordId = std::exchange(m_pendingRecordId, 0);
    if (recordId) ShowEffect(GameTableManager::GetInstance()->FindAkashicRecords(recordId));
}

void AkashicUseUI_cl::SetAkashicEffectShow(const std::string& path) const
{
    // Guards the sound too: without the root clip neither picture nor sound starts.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetAkashicEffectShow", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(path))});
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Akashic_Records_Use", kEffectSoundKind);
}
