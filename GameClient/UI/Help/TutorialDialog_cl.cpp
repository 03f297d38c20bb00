#include "GameClient/UI/Help/TutorialDialog_cl.h"

#include <string>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kChatChannel = 7;
constexpr int32_t kChatStyle = 4;

// The tutorial's moments, in stage order: (kind, id).
struct TutorialStage
{
    int32_t kind;
    int32_t id;
};
constexpr TutorialStage kStages[TutorialDialog_cl::kStageCount] = {
    {1, 1001}, {1, 1002}, {1, 1003}, {1, 1024},  {1, 1014},  {1, 1004},  {1, 1005},     {1, 1007},
    {2, 30001}, {1, 10061}, {1, 2003}, {2, 30002}, {2, 30003}, {2, 30004}, {3, 100017},
};

const std::u16string* FindText(int32_t textId)
{
    if (textId < 0 || textId > UINT16_MAX) return nullptr;
    return GetUITextTables().findUIString(static_cast<uint16_t>(textId));
}

std::u16string TextOrEmpty(int32_t textId)
{
    const std::u16string* text = FindText(textId);
    return text ? *text : std::u16string();
}

void PostToChat(const std::u16string& text)
{
    if (ChattingDialog_cl* chat = GetChattingDialog())
        chat->AddMessage(text, kChatChannel, nullptr, kChatStyle, kChatChannel, nullptr);
}
} // namespace

void TutorialDialog_cl::SetTutorialNotics(int32_t textId) const
{
    const std::u16string* text = FindText(textId);
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::SetTutorialNotics(%d) Function. Invalid String Index", textId);
        return;
    }
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->SetTutorialNotics(*text);
    PostToChat(*text);
}

void TutorialDialog_cl::DeleteTutorialNotics() const
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->DeleteTutorialNotics();
}

void TutorialDialog_cl::SetCasualRaidNotice(int32_t textId, float seconds) const
{
    const std::u16string* text = FindText(textId);
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::CasualRaidNotice(%d) Function. Invalid String Index", textId);
        return;
    }
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetCasualraidNotics(*text, seconds);
    PostToChat(*text);
}

TutorialDialog_cl::TutorialDialog_cl() = default;

TutorialDialog_cl::~TutorialDialog_cl() = default;

void TutorialDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    if (m_videoResourceRegistered) return;
    if (const InGamePanel_cl* panel = GetInGamePanel())
        m_videoResourceRegistered = panel->InvokeRoot(
            "RegisterBitmapResToDialog",
            VScaleformValueArg{kDialogType, kVideoResource, kVideoWidth, kVideoHeight});
}

void TutorialDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    StopClip();
}

void TutorialDialog_cl::ShowTutorialSmallPopup(int32_t type, int32_t titleTextId, int32_t bodyTextId,
                                               const char* clipFile)
{
    m_popupType = type;
    m_titleTextId = titleTextId;
    m_bodyTextId = bodyTextId;
    m_videoFile = clipFile ? clipFile : "";
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const bool hasClip = !m_videoFile.empty();
    const bool shown = InvokeRoot("SetTypeText", VScaleformValueArg{type, TextOrEmpty(titleTextId).c_str(),
                                                                    TextOrEmpty(bodyTextId).c_str(), hasClip});
    if (hasClip && shown) PlayClip(m_videoFile);
    if (!IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void TutorialDialog_cl::HideTutorialSmallPopup()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void TutorialDialog_cl::HideControlTutorial()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->InvokeRoot("SetTutorialKeyClose")) return;
    m_controlTutorialShown = false;
    CDebugLog::GetInstance()->ShowLog(1, "DeleteAllControlTutorial");
}

void TutorialDialog_cl::PlayClip(const std::string& clipFile)
{
    if (!m_videoPlayer)
    {
        const InGamePanel_cl* panel = GetInGamePanel();
        VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
        if (!movie) return;
        m_videoPlayer = std::make_unique<VUserInterfaceMovie>(movie);
    }
    // A clip that cannot be played leaves the pop-up without a picture.
    m_videoPlayer->Play(kVideoResource, clipFile.c_str(), kVideoWidth, kVideoHeight, true);
}

void TutorialDialog_cl::StopClip()
{
    if (!m_videoPlayer) return;
    m_videoPlayer->Stop();
    m_videoPlayer.reset();
}

void TutorialDialog_cl::ReportTutorialStage(int32_t kind, int32_t id)
{
    for (size_t stage = 0; stage < kStageCount; ++stage)
    {
        if (kStages[stage].kind != kind || kStages[stage].id != id) continue;
        if (m_stageReported[stage] != 0) return;
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(static_cast<int32_t>(stage) + 1);
        m_stageReported[stage] = 1;
        return;
    }
}
