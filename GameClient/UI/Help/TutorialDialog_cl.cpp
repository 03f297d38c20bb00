/*
 * Drives several kinds of tutorial guidance: notices that are also posted to chat, a small pop-up
 * with optional clip, key prompts that light up with the player's input, and stage reports to the
 * server. The small pop-up lives in this dialog's own movie, and its request is stored so it can
 * be repeated after a load. The key prompts live in the panel's movie and work without this dialog
 * being open. Showing them hooks the engine's key and mouse callbacks through TrackKeys; hiding
 * them or destroying the dialog unhooks them.
 */
#include "GameClient/UI/Help/TutorialDialog_cl.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/Engine/VisInput.h"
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
// The position in this table is what the server is told, counted from 1: {1, 1024} is the fourth
// entry and is sent as 4. Moving or inserting an entry changes the number of those behind it.
constexpr TutorialStage kStages[TutorialDialog_cl::kStageCount] = {
    {1, 1001}, {1, 1002}, {1, 1003}, {1, 1024},  {1, 1014},  {1, 1004},  {1, 1005},     {1, 1007},
    {2, 30001}, {1, 10061}, {1, 2003}, {2, 30002}, {2, 30003}, {2, 30004}, {3, 100017},
};

// One prompt text of a control tutorial: a UI text, or the text of the key bound to a key action.
struct PromptText
{
    enum Kind : uint8_t
    {
        kUIText,
        kKeyText,
    } kind;
    int32_t value;
};
constexpr PromptText TextPrompt(int32_t textId)
{
    return {PromptText::kUIText, textId};
}
constexpr PromptText KeyPrompt(int32_t action)
{
    return {PromptText::kKeyText, action};
}

struct ControlTutorialRow
{
    int32_t type;
    std::initializer_list<PromptText> texts;
};
// The order of the texts is the order of the movie's arguments. Type 1, for example, sends text
// 25101 and then the name of the key bound to action 4, so a player's own key binding shows up in
// the prompt.
const ControlTutorialRow kControlTutorials[] = {
    {0, {TextPrompt(25100), KeyPrompt(0), KeyPrompt(2), KeyPrompt(1), KeyPrompt(3)}},
    {1, {TextPrompt(25101), KeyPrompt(4)}},
    {2, {TextPrompt(25100), KeyPrompt(0), KeyPrompt(2), KeyPrompt(1), KeyPrompt(3), TextPrompt(25101), KeyPrompt(4)}},
    {3, {TextPrompt(25101)}},
    {4, {TextPrompt(25101), KeyPrompt(4), TextPrompt(25103), TextPrompt(25106)}},
    {5,
     {TextPrompt(25104), KeyPrompt(5), KeyPrompt(0), KeyPrompt(2), KeyPrompt(1), KeyPrompt(3), TextPrompt(25105),
      KeyPrompt(4)}},
    {6, {TextPrompt(22507), KeyPrompt(5), KeyPrompt(0), KeyPrompt(2), KeyPrompt(1), KeyPrompt(3)}},
};

// The followed key actions in action order, with the place the movie shows each at.
struct TrackedKey
{
    int32_t action;
    int32_t displayIndex;
};
// m_keyPressed runs parallel to this table: its index is the row here, not the action and not the
// place. Action 1, for instance, is row 1 and is shown at place 5.
constexpr TrackedKey kTrackedKeys[TutorialDialog_cl::kTrackedKeyCount] = {
    {0, 3}, {1, 5}, {2, 4}, {3, 6}, {4, 1}, {5, 2}, {CKeyOption::kDefaultAttack, 0},
};

// The program's key code of a mouse button (127 for a button without one).
int32_t MouseButtonKeyCode(int32_t button)
{
    // The codes do not rise with the button number: button 1 gives 102 and button 2 gives 101. A
    // negative number, or 5 and above, gives kNoKey.
    constexpr int32_t kButtonCodes[] = {100, 102, 101, 106, 107};
    return button >= 0 && button < static_cast<int32_t>(std::size(kButtonCodes)) ? kButtonCodes[button]
                                                                                   : CKeyOption::kNoKey;
}

const TableText* FindTutorialText(int32_t textId)
{
    // The range is tested before the cast to 16 bits, which would otherwise turn 65537 into text
    // 1.
    if (textId < 0 || textId > UINT16_MAX) return nullptr;
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(static_cast<uint16_t>(textId));
    return row ? &row->text : nullptr;
}

// For places where a missing text may show as blank; callers that must tell a missing text from an
// empty one use FindTutorialText instead.
std::u16string TextOrEmpty(int32_t textId)
{
    const TableText* text = FindTutorialText(textId);
    return text ? text->str() : std::u16string();
}

// The two texts of the local character's class on the opened pop-up (classes 1 and 6 share theirs).
struct ClassTexts
{
    int32_t classId;
    int32_t first;
    int32_t second;
};
constexpr ClassTexts kClassTexts[] = {{1, 25311, 25312}, {6, 25311, 25312}, {2, 25313, 25314},
                                      {3, 25315, 25316}, {4, 25317, 25318}, {5, 25319, 25320}};
constexpr int32_t kOpenTexts[] = {720, 25212, 25213, 25221};
constexpr int32_t kFirstNameText = 40010;
constexpr int32_t kNameTextCount = 9;
constexpr size_t kNameTextLength = 127;

void PostToChat(const std::u16string& text)
{
    // Without a chat dialog the text is dropped, and the notice on the panel does not depend on
    // it.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kChatChannel, kChatStyle, nullptr);
}
} // namespace

void TutorialDialog_cl::SetTutorialNotics(int32_t textId) const
{
    const TableText* text = FindTutorialText(textId);
    // An id without a text is logged and ends the call, so neither the panel nor the chat gets an
    // empty notice.
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::SetTutorialNotics(%d) Function. Invalid String Index", textId);
        return;
    }
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetTutorialNotics(*panel, *text);
    PostToChat(*text);
}

void TutorialDialog_cl::DeleteTutorialNotics() const
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::DeleteTutorialNotics(*panel);
}

void TutorialDialog_cl::SetCasualRaidNotice(int32_t textId, float seconds) const
{
    const TableText* text = FindTutorialText(textId);
    if (!text)
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "Failed : TutorialDialog_cl::CasualRaidNotice(%d) Function. Invalid String Index", textId);
        return;
    }
    // The notice shown before goes first, so the movie holds only the new one.
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        panel->CasualRaidNotice().DeleteCasualraidNotics();
        InGameNotices::SetCasualraidNotics(*panel, *text, seconds);
    }
    PostToChat(*text);
}

TutorialDialog_cl::TutorialDialog_cl() = default;

TutorialDialog_cl::~TutorialDialog_cl()
{
    // The engine's callbacks hold a pointer to this object while keys are followed, so it has to
    // be taken off them before the object goes.
    TrackKeys(false);
}

void TutorialDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    const InGamePanel_cl* panel = GetInGamePanel();
    // The flag takes the result of the call, so registration is tried at each Open until it
    // succeeds once.
    if (!m_videoResourceRegistered && panel)
        m_videoResourceRegistered = panel->InvokeRoot(
            "RegisterBitmapResToDialog",
            VScaleformValueArg{kDialogType, kVideoResource, kVideoWidth, kVideoHeight});
    // Six arguments: the four fixed texts, then the two of the character's class.
    VScaleformValueArg texts(std::size(kOpenTexts) + 2);
    uint32_t next = 0;
    for (const int32_t textId : kOpenTexts)
        texts.Set(next++, VScaleformValue(TextOrEmpty(textId)));
    const int32_t classId = LocalPlayerView::ClassId();
    // Both stay empty for a class that has no row, but are still sent, so the movie gets its six
    // arguments.
    std::u16string first, second;
    for (const ClassTexts& row : kClassTexts)
        if (row.classId == classId)
        {
            first = TextOrEmpty(row.first);
            second = TextOrEmpty(row.second);
        }
    texts.Set(next++, VScaleformValue(first));
    texts.Set(next, VScaleformValue(second));
    InvokeRoot("SetText", texts);
}

// The names go to each movie that loads, however it came to load.
void TutorialDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (name && GetRootClipName() == name) SetNameTexts();
}

void TutorialDialog_cl::ProcessToggleReservation()
{
    QuillmarshDialogBase_cl::ProcessToggleReservation();
    // Runs after the base class has handled the load, since the stored pop-up is sent to the movie
    // that has just arrived.
    ShowStoredPopup();
}

bool TutorialDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    // Leaves the next step to the movie instead of closing here; the key counts as handled
    // whenever the dialog is open.
    InvokeRoot("CheckNextHelp");
    return true;
}

// The nine name texts go together or not at all.
void TutorialDialog_cl::SetNameTexts() const
{
    VScaleformValueArg names(kNameTextCount);
    for (int32_t i = 0; i < kNameTextCount; ++i)
    {
        const TableText* text = FindTutorialText(kFirstNameText + i);
        // Leaving here skips the call below, so one missing text among ids 40010 to 40018 means
        // that no name is sent.
        if (!text) return;
        names.Set(static_cast<uint32_t>(i), VScaleformValue(text->substr(0, kNameTextLength)));
    }
    InvokeRoot("SetNameTutorial", names);
}

// A pop-up asked for before the movie had loaded shows once it is there.
void TutorialDialog_cl::ShowStoredPopup()
{
    // Two negative ids mean that there is nothing to repeat; one valid id is enough to show the
    // pop-up.
    if (m_titleTextId < 0 && m_bodyTextId < 0) return;
    // A copy, because the call below assigns to m_videoFile and must not be given a pointer into
    // that same string.
    const std::string clip = m_videoFile;
    ShowTutorialSmallPopup(m_popupType, m_titleTextId, m_bodyTextId, clip.empty() ? nullptr : clip.c_str());
}

void TutorialDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // Stops the clip and releases the player, so PlayClip makes a new one the next time a clip is
    // shown.
    StopClip();
}

void TutorialDialog_cl::ShowTutorialSmallPopup(int32_t type, int32_t titleTextId, int32_t bodyTextId,
                                               const char* clipFile)
{
    // The request is stored before the panel and the movie are used, so ShowStoredPopup can repeat
    // it in full after a load.
    m_popupType = type;
    m_titleTextId = titleTextId;
    m_bodyTextId = bodyTextId;
    m_videoFile = clipFile ? clipFile : "";
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const bool hasClip = !m_videoFile.empty();
    // The temporary strings behind c_str() live to the end of this statement, which covers the
    // call. The result tells whether the movie took it: if not, no clip is started now, and the
    // dialog is still opened below.
    const bool shown = InvokeRoot("SetTypeText", VScaleformValueArg{type, TextOrEmpty(titleTextId).c_str(),
                                                                    TextOrEmpty(bodyTextId).c_str(), hasClip});
    if (hasClip && shown) PlayClip(m_videoFile);
    // Toggle flips the state, so calling it for an open pop-up would close it instead of showing
    // the new content.
    if (!IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void TutorialDialog_cl::HideTutorialSmallPopup()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

// Collects the texts of the matching row, sends them to the panel's movie and starts following the
// keys. A type without a row sends just its number.
void TutorialDialog_cl::ShowControlTutorial(int32_t type)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    std::vector<std::u16string> texts;
    for (const ControlTutorialRow& row : kControlTutorials)
    {
        if (row.type != type) continue;
        const COptionManager& options = COptionManager::GetInstance();
        for (const PromptText& text : row.texts)
            texts.push_back(text.kind == PromptText::kUIText ? TextOrEmpty(text.value)
                                                             : options.GetKeyText(text.value));
    }
    // One place more than there are texts, as place 0 holds the type: type 1 has two texts and
    // makes three arguments, with the texts at 1 and 2.
    VScaleformValueArg args(static_cast<uint32_t>(texts.size() + 1));
    args.Set(0, VScaleformValue(type));
    for (size_t i = 0; i < texts.size(); ++i)
        args.Set(static_cast<uint32_t>(i + 1), VScaleformValue(texts[i].c_str()));
    // If the movie does not take the call, no prompts are on screen, so the callbacks stay
    // unhooked and the mark unchanged.
    if (!panel->InvokeRoot("SetTutorialKeyOpen", args)) return;
    m_controlTutorialShown = true;
    TrackKeys(true);
    CDebugLog::GetInstance()->ShowLog(1, "AddControlTutorial addType : %d", type);
}

void TutorialDialog_cl::HideControlTutorial()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // The state is changed only after the movie has closed the prompts; if the call fails, they
    // still count as shown and their keys are still followed.
    if (!panel || !panel->InvokeRoot("SetTutorialKeyClose")) return;
    m_controlTutorialShown = false;
    TrackKeys(false);
    CDebugLog::GetInstance()->ShowLog(1, "DeleteAllControlTutorial");
}

void TutorialDialog_cl::PlayClip(const std::string& clipFile)
{
    // An existing player is used again, so a second clip shown while the dialog stays open
    // replaces the first without a new player.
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

// Looks the pair up in kStages and sends its number once; a pair that is not in the table sends
// nothing.
void TutorialDialog_cl::ReportTutorialStage(int32_t kind, int32_t id)
{
    for (size_t stage = 0; stage < kStageCount; ++stage)
    {
        if (kStages[stage].kind != kind || kStages[stage].id != id) continue;
        // A moment can be reached repeatedly, but a stage already marked is not sent again.
        if (m_stageReported[stage] != 0) return;
        // The index counts from 0 and the message from 1: the pair (2, 30001) is at index 8 and
        // goes out as 9.
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(static_cast<int32_t>(stage) + 1);
        m_stageReported[stage] = 1;
        return;
    }
}

void TutorialDialog_cl::TrackKeys(bool track)
{
    // Keeps hooking and unhooking in pairs: showing a second control tutorial over the first does
    // not add the handler twice, and the destructor may call this when nothing is hooked.
    if (track == m_trackingKeys) return;
    m_trackingKeys = track;
    VisCallback_cl* const callbacks[] = {&VInputCallbacks::OnKeyDown, &VInputCallbacks::OnKeyUp,
                                         &VInputCallbacks::OnMouseButtonDown, &VInputCallbacks::OnMouseButtonUp};
    for (VisCallback_cl* callback : callbacks)
    {
        if (track)
            *callback += this;
        else
            *callback -= this;
    }
}

void TutorialDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Input matters only while prompts are on screen, so the casts below are not reached
    // otherwise.
    if (!data || !m_controlTutorialShown) return;
    const VisCallback_cl* sender = data->m_pSender;
    // Keyboard codes are shifted up by kNoKey to share one number range with the mouse: with
    // kNoKey at 127, key 30 becomes 157, while the mouse buttons lie between 100 and 107. The
    // sender decides which data type the cast may assume.
    if (sender == &VInputCallbacks::OnKeyDown || sender == &VInputCallbacks::OnKeyUp)
        OnTrackedKey(static_cast<VInputKeyDataObject*>(data)->m_iKey + CKeyOption::kNoKey,
                     sender == &VInputCallbacks::OnKeyDown);
    else if (sender == &VInputCallbacks::OnMouseButtonDown || sender == &VInputCallbacks::OnMouseButtonUp)
        OnTrackedKey(MouseButtonKeyCode(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton),
                     sender == &VInputCallbacks::OnMouseButtonDown);
}

// Every prompt is told its state again when any one of them changes, so the movie never keeps a stale light.
void TutorialDialog_cl::OnTrackedKey(int32_t keyCode, bool down)
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    bool changed = false;
    for (size_t i = 0; i < kTrackedKeyCount; ++i)
    {
        // Skips rows bound to another key and rows already in this state, so a repeated key-down
        // for a held key sends nothing. There is no break, as two actions may be bound to the same
        // key and both must change.
        if (keys.GetKeyCode(kTrackedKeys[i].action) != keyCode || m_keyPressed[i] == down) continue;
        m_keyPressed[i] = down;
        changed = true;
    }
    // With no change the panel stays null, and the return below spares the movie seven needless
    // calls.
    const InGamePanel_cl* panel = changed ? GetInGamePanel() : nullptr;
    if (!panel) return;
    for (size_t i = 0; i < kTrackedKeyCount; ++i)
        panel->InvokeRoot("SetTutorialKeyMovement", VScaleformValueArg{kTrackedKeys[i].displayIndex, m_keyPressed[i]});
}
