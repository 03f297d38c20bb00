/*
 * Fills a small pop-up from one table row and runs a video player for rows that name a clip.
 * ShowHelpPopup does the work: it keeps the id, sends the picture or starts the clip, sends the
 * texts and toggles the dialog open. ProcessToggleReservation calls it again with the kept id when
 * the movie has loaded, because calls made before that reach no clip. The player exists only in
 * video mode and is released on Close.
 */
#include "GameClient/UI/Help/HelpPopupDialog_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kHelpPopupTitleText = 720;
constexpr const char16_t* kNoPictureOrClip = u"0";
constexpr size_t kHelpClipNameBytes = 512;
constexpr float kPopupMillisecondsPerSecond = 1000.0f;
} // namespace

HelpPopupDialog_cl::HelpPopupDialog_cl() = default;
HelpPopupDialog_cl::~HelpPopupDialog_cl() = default;

void HelpPopupDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // In video mode the panel's movie is told the name and size (320 by 200) of the bitmap the
    // clip is drawn to; in picture mode a player left from an earlier clip is released instead.
    if (m_videoMode == 1)
    {
        if (const InGamePanel_cl* panel = GetInGamePanel())
            panel->InvokeRoot("RegisterBitmapResToDialog",
                              VScaleformValueArg{kDialogType, kVideoResource, kVideoWidth, kVideoHeight});
    }
    else
        StopClip();
    m_openMark = 0;
}

void HelpPopupDialog_cl::Close()
{
    UIObjectOf::Close();
    StopClip();
}

void HelpPopupDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    // kNoPopup is the start value of m_popupId and means that nothing has been asked for yet.
    if (m_popupId != kNoPopup) ShowHelpPopup(m_popupId);
}

bool HelpPopupDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    // The movie decides what follows; the key counts as handled whenever the pop-up is open.
    InvokeRoot("CheckNextHelp");
    return true;
}

void HelpPopupDialog_cl::ShowHelpPopup(int32_t popupId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The sign is tested before the cast, since -1 would otherwise be looked up as 4294967295.
    const tb_Help_PopUp* row = tables && popupId >= 0 ? tables->GetHelpPopup(static_cast<uint32_t>(popupId)) : nullptr;
    if (!row) return;
    m_popupId = popupId;
    const std::u16string picture(row->f5_6[0]);
    const std::u16string clip(row->f5_6[1]);
    // A picture wins over a clip, and the name "0" stands for none. With "0" in both, the method
    // ends without sending texts or opening, though the id is already kept.
    if (picture != kNoPictureOrClip)
    {
        InvokeRoot("SetContentsImage", VScaleformValueArg{VScaleformValue(picture)});
        m_videoMode = 0;
    }
    else if (clip != kNoPictureOrClip)
    {
        InvokeRoot("SetContentsImage", VScaleformValueArg{VScaleformValue(u"")});
        std::string clipFile = OS::Utf16ToUtf8(clip);
        // Keeps the name to at most 511 bytes, one less than the limit.
        if (clipFile.size() >= kHelpClipNameBytes) clipFile.resize(kHelpClipNameBytes - 1);
        PlayClip(clipFile);
        m_videoMode = 1;
    }
    else
        return;
    // The row holds milliseconds: 5000 gives 5.0 seconds. A value of 0 still fills the pop-up but
    // does not open it below.
    m_displaySeconds = static_cast<float>(row->f2_4[2]) / kPopupMillisecondsPerSecond;
    const tb_Tooltip_String* tooltip = tables->GetTooltipString(row->f2_4[0]);
    const tb_UI_String* title = tables->FindUIString(kHelpPopupTitleText);
    if (!tooltip || !title) return;
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(std::u16string(tooltip->texts[0])),
                                             VScaleformValue(std::u16string(title->text))});
    InvokeRoot("SetContentsText",
               VScaleformValueArg{VScaleformValue(std::u16string(tooltip->texts[1])), VScaleformValue(m_videoMode == 1)});
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() && m_displaySeconds > 0.0f && panel) panel->Toggle(kDialogType, nullptr);
}

void HelpPopupDialog_cl::PlayClip(const std::string& clipFile)
{
    if (!HasFlashRoot()) return;
    // The old player is stopped and released before a new one takes over the same video resource
    // name.
    StopClip();
    const InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    if (!movie) return;
    m_videoPlayer = std::make_unique<VUserInterfaceMovie>(movie);
    // A clip that cannot be played leaves the pop-up without a picture.
    m_videoPlayer->Play(kVideoResource, clipFile.c_str(), kVideoWidth, kVideoHeight, true);
}

void HelpPopupDialog_cl::StopClip()
{
    if (!m_videoPlayer) return;
    m_videoPlayer->Stop();
    m_videoPlayer.reset();
}
