/*
 * Runs the large tutorial pop-up, which takes the in-game interface and the player's input away
 * while it is up. OpenPopup stores the page set, tells it to a movie that is already there and
 * toggles the dialog; for a movie that loads later, ProcessToggleReservation sends the stored
 * number. Open and Close are a pair: what Open hides and disables, Close gives back. Pages turn
 * through the movie's NextPage, called from the mouse callback and from the escape event.
 */
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kLargePopupTitles[] = {25400, 25400, 25400, 25410, 25410, 25410, 25410};
constexpr uint16_t kLargePopupPages[] = {25003, 25401, 25402, 25403, 25411, 25412, 25413, 25414};
constexpr uint8_t kChatClosingMazeKind = 1;

// The array's length is taken from its type, so the argument count follows the table: seven for
// the titles, eight for the pages.
template <size_t N> VScaleformValueArg LargePopupTexts(const uint16_t (&ids)[N])
{
    VScaleformValueArg args(static_cast<uint32_t>(N));
    for (size_t i = 0; i < N; ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(ids[i])));
    return args;
}
} // namespace

LargeHelpPopupDialog_cl::~LargeHelpPopupDialog_cl()
{
    // Taken off here too, so the callback does not keep a pointer to a destroyed handler if
    // Deinitialize was not run.
    VInputCallbacks::OnMouseButtonUp -= this;
}

void LargeHelpPopupDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    VInputCallbacks::OnMouseButtonUp += this;
}

void LargeHelpPopupDialog_cl::Deinitialize()
{
    VInputCallbacks::OnMouseButtonUp -= this;
    UIObjectOf::Deinitialize();
}

// The movie has handed over its clip: the fixed texts go once, to the first movie that loads however it came to
// load (the mark is never cleared, as the movie keeps them).
void LargeHelpPopupDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // Other names registered by the movie are passed over; the texts wait for the root clip they
    // are sent to.
    if (!name || GetRootClipName() != name || m_staticTextSent) return;
    InvokeRoot("SetTitle", LargePopupTexts(kLargePopupTitles));
    InvokeRoot("SetText", LargePopupTexts(kLargePopupPages));
    m_staticTextSent = true;
}

// A pop-up asked for before the movie was there shows its page set.
void LargeHelpPopupDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    InvokeRoot("SetType", VScaleformValueArg{m_pageSetType});
}

void LargeHelpPopupDialog_cl::Open(VTypedObject* arg)
{
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        panel->HideInGameUI(true);
        // Disabling input alone would leave a walking character and held keys as they were, so
        // movement is stopped and the panel's key presses are forgotten as well.
        if (LocalPlayerView::Exists())
        {
            LocalPlayerView::SetInputEnabled(false);
            LocalPlayerView::StopMoving();
            panel->ForgetKeyPresses();
        }
    }
    UIObjectOf::Open(arg);
}

void LargeHelpPopupDialog_cl::Close()
{
    UIObjectOf::Close();
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) panel->HideInGameUI(false);
    LocalPlayerView::SetInputEnabled(true);
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // Beyond this point only a maze of kind 1 matters: there an open chat window is closed along
    // with the pop-up.
    if (!panel || !world.IsInMaze() || world.GetMazeKind() != kChatClosingMazeKind) return;
    if (const ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>(); chat && chat->IsOpen())
        panel->Toggle(ChattingDialog_cl::kDialogType, nullptr);
}

bool LargeHelpPopupDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    // The key counts as handled only if the movie took the call.
    return InvokeRoot("NextPage");
}

void LargeHelpPopupDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The sender is compared so that a notice from another callback does not turn a page, and a
    // closed pop-up ignores the mouse.
    if (data && data->m_pSender == &VInputCallbacks::OnMouseButtonUp && IsOpen()) InvokeRoot("NextPage");
}

void LargeHelpPopupDialog_cl::OpenPopup(int32_t type)
{
    // Stored even when there is no panel or no movie yet, because ProcessToggleReservation reads
    // it after the load.
    m_pageSetType = type;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (HasFlashRoot()) InvokeRoot("SetType", VScaleformValueArg{type});
    if (!IsOpen()) panel->Toggle(kDialogType, nullptr);
}
