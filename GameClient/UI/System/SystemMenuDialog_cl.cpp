/*
 * Builds the menu's entry list from the player's situation and turns clicks on it into actions.
 * Open takes a snapshot of the situation into flags, and SetMenuList derives from them both
 * m_entries and the texts sent to the movie. The movie reports a click as an index, which is
 * looked up in m_entries, so list and movie must be filled together and in the same order. Entries
 * that need a confirmation go on to the pop-up and countdown methods, while the gamepad buttons
 * are laid out from the same list.
 */
#include "GameClient/UI/System/SystemMenuDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <utility>

namespace
{
// The entries' texts by id, and the list's title.
struct EntryText
{
    int32_t id;
    uint16_t textId;
};
// An entry id that SetMenuList can add needs a row here; without one its line in the menu is
// blank.
constexpr EntryText kEntryTexts[] = {
    {SystemMenuDialog_cl::kNotices, 49237},         {SystemMenuDialog_cl::kOptions, 49201},
    {SystemMenuDialog_cl::kHelp, 35100},            {SystemMenuDialog_cl::kCharacterSelect, 49202},
    {SystemMenuDialog_cl::kServerSelect, 49203},    {SystemMenuDialog_cl::kEscape, 49228},
    {SystemMenuDialog_cl::kLeaveMaze, 49219},       {SystemMenuDialog_cl::kSkipTutorial, 49229},
    {SystemMenuDialog_cl::kLeaveMyRoom, 29060},     {SystemMenuDialog_cl::kQuit, 49205},
    {SystemMenuDialog_cl::kClose, 49206},
};
constexpr uint16_t kMenuTitleText = 49200;
// Maze kinds the menu treats as districts, and those of the tutorial and the personal room.
constexpr uint8_t kDistrictLikeMazeKinds[] = {5, 11};
constexpr uint8_t kTutorialMazeKind = 1;
constexpr uint8_t kMyRoomMazeKind = 6;
// The dialogs the entries open.
constexpr int32_t kOptionDialogType = 41;
constexpr int32_t kHelpDialogType = 40;
// The chat line of a refusal in combat, with the seconds left.
constexpr uint16_t kInCombatText = 680;
// The questions of the entries.
constexpr uint16_t kCharacterSelectPopup = 49000;
constexpr uint16_t kServerSelectPopup = 49001;
constexpr uint16_t kQuitPopup = 49003;
constexpr uint16_t kLeaveMyRoomPopup = 49008;
constexpr const char* kSystemMenuSound = "Window_ESC";
constexpr const char* kQuitSound = "Button_END";
constexpr int32_t kSystemMenuOpen = 2;
constexpr int32_t kSystemMenuClose = 3;
constexpr int32_t kSystemMenuButton = 1;
// The gamepad's buttons: one row of 45 stage units per entry, the closing entry 13 units lower.
constexpr const char* kSystemMenuPadPanel = "SystemMenu";
constexpr float kPadX = 869.0f;
constexpr float kPadTop = 414.0f;
constexpr float kPadRow = 45.0f;
constexpr float kPadLastGap = 13.0f;
constexpr float kPadWidth = 179.0f;
constexpr float kPadHeight = 33.0f;

void PlayMenuSound(const char* name, int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(name, variant);
}

std::u16string EntryTextOf(int32_t id)
{
    for (const EntryText& entry : kEntryTexts)
        if (entry.id == id) return GetUIString(entry.textId);
    return {};
}

// For these kinds the menu acts as if the player were outside a maze, so it offers character and
// server selection instead of leaving.
bool IsDistrictLikeMaze(uint8_t kind)
{
    for (const uint8_t districtLike : kDistrictLikeMazeKinds)
        if (kind == districtLike) return true;
    return false;
}

void ToggleDialog(int32_t type)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(type, nullptr);
}
} // namespace

const MovieCallbackRows<SystemMenuDialog_cl> SystemMenuDialog_cl::kCallbacks = {
    {"onClickSystemMenuEvent", MovieCallback<SystemMenuDialog_cl>::kAnyArgs,
     &SystemMenuDialog_cl::_OnClickSystemMenuEvent},
};

void SystemMenuDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    const ISystemMenuWorld* world = ISystemMenuWorld::Get();
    const uint8_t mazeKind = WorldResourceHandler::GetInstance().m_mazeKind;
    // This flag comes first because the three maze flags below build on it: with it false, they
    // are false too, whatever the maze kind says.
    m_inMaze = world && world->IsInMaze() && !IsDistrictLikeMaze(mazeKind);
    m_inTutorialMaze = m_inMaze && mazeKind == kTutorialMazeKind;
    m_tutorialSkipAllowed = m_inMaze && CPacketParser::GetInstance().GetSocket().GetLoginFlag() != 0;
    m_inMyRoom = m_inMaze && mazeKind == kMyRoomMazeKind;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    m_usingRoomItem = player && player->FurnitureUse().GetUsedRoomItemId() != kNoRoomItem;
    // The list reads the flags set above, so it has to be built after them.
    SetMenuList();
    PlayMenuSound(kSystemMenuSound, kSystemMenuOpen);
}

void SystemMenuDialog_cl::Close()
{
    UIObjectOf::Close();
    PlayMenuSound(kSystemMenuSound, kSystemMenuClose);
}

void SystemMenuDialog_cl::SetMenuList()
{
    // Without the movie's root clip the earlier entries stay as they are, so m_entries never runs
    // ahead of what the movie shows.
    if (!HasMovieValue(kRootClip)) return;
    std::vector<int32_t> ids;
    if (CNoticePopupManager::GetInstance().HasNotices()) ids.push_back(kNotices);
    ids.push_back(kOptions);
    if (!m_inTutorialMaze) ids.push_back(kHelp);
    if (!m_usingRoomItem) ids.push_back(kEscape);
    // Exactly one of these cases applies, and the personal room is tested before the ordinary maze
    // because it counts as a maze too. In the tutorial maze without permission to skip, no leaving
    // entry is added at all.
    if (!m_inMaze)
        ids.insert(ids.end(), {kCharacterSelect, kServerSelect});
    else if (m_inMyRoom)
        ids.push_back(kLeaveMyRoom);
    else if (!m_inTutorialMaze)
        ids.push_back(kLeaveMaze);
    else if (m_tutorialSkipAllowed)
        ids.push_back(kSkipTutorial);
    // Closing has to stay last: SetGamePadButtons puts its extra gap before the last entry of the
    // list.
    ids.insert(ids.end(), {kQuit, kClose});

    m_entries.clear();
    // Slot 0 holds the title, so entry i sits in slot i + 1. In the tutorial maze with no notices,
    // no skip and no room item in use, the ids are options, escape, quit and close: four entries
    // and five texts.
    VScaleformValueArg texts(static_cast<uint32_t>(ids.size() + 1));
    texts.Set(0, VScaleformValue(GetUIString(kMenuTitleText)));
    uint32_t index = 1;
    for (const int32_t id : ids)
    {
        m_entries.push_back({id, EntryTextOf(id)});
        texts.Set(index++, VScaleformValue(m_entries.back().strText));
    }
    InvokeRoot("SetText", texts);
}

void SystemMenuDialog_cl::_OnClickSystemMenuEvent(const VOnExternalInterfaceCall& call)
{
    // The callback row accepts any number of arguments, so the count has to be checked here before
    // the first one is read.
    if (call.m_iArgCount != 1) return;
    OnClickSystemMenuEvent(call.Arg(0).GetInt());
}

void SystemMenuDialog_cl::OnClickSystemMenuEvent(int32_t index)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The index comes from the movie and is checked against the current list; the cast is reached
    // only for a value that is not negative.
    if (!GetMessageBox() || index < 0 || static_cast<size_t>(index) >= m_entries.size() || !player) return;
    // The character is halted and its movement reported before any entry acts, even for entries
    // that merely open another window.
    player->StopMoving();
    player->CheckSendMovePacket(1);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    const float combat = player->GetCombatTimer();
    // Adding one before the cut to whole seconds keeps the last fraction from reading as 0: 4.3 s
    // left shows 5, and 0.4 s shows 1.
    const std::u16string seconds = DecimalText(static_cast<int64_t>(combat + 1.0f));
    // Tells whether the entry is refused and, if so, writes the chat line itself, so callers
    // simply stop. Without a chat window the refusal still holds, only the line is missing.
    const auto inCombat = [&]
    {
        if (combat <= 0.0f) return false;
        if (chat) chat->AddSystemMessageFormat(kInCombatText, &seconds);
        return true;
    };
    switch (m_entries[static_cast<size_t>(index)].nId)
    {
    case kNotices:
    {
        CNoticePopupManager& notices = CNoticePopupManager::GetInstance();
        // Notices that are already showing, or none at all, leave the menu open and unchanged.
        if (notices.IsVisible() || !notices.HasNotices()) return;
        notices.ShowNoticePopups(true, true);
        ToggleDialog(kDialogType);
        return;
    }
    case kOptions:
        // The click came from the open menu, so this toggle closes it before the other dialog is
        // opened.
        ToggleDialog(kDialogType);
        ToggleDialog(kOptionDialogType);
        return;
    case kHelp:
        ToggleDialog(kDialogType);
        ToggleDialog(kHelpDialogType);
        return;
    case kClose:
        ToggleDialog(kDialogType);
        return;
    case kCharacterSelect:
        if (!inCombat()) OpenTimerPopup(kCharacterSelectPopup, MakeChangeServerAnswer(true));
        return;
    case kServerSelect:
        if (!inCombat()) OpenTimerPopup(kServerSelectPopup, MakeChangeServerAnswer(false));
        return;
    case kQuit:
        if (inCombat()) return;
        PlayMenuSound(kQuitSound, kSystemMenuButton);
        OpenTimerPopup(kQuitPopup, &SystemMenuDialog_cl::ReceiveExit);
        return;
    case kEscape:
        if (!inCombat()) RequestEscape();
        return;
    case kLeaveMaze:
    case kSkipTutorial:
        // Both entries share one path; the question and the skip flag are chosen there from the
        // maze kind, not from the entry clicked.
        if (!inCombat()) OpenLeaveMazeQuestion();
        return;
    case kLeaveMyRoom:
        if (player->MoveReport().IsAllowed())
            GetMessageBox()->OpenPopup(kLeaveMyRoomPopup, kLeaveMyRoomPopup, &SystemMenuDialog_cl::ReceiveLeaveMyRoom);
        return;
    default:
        return;
    }
}

void SystemMenuDialog_cl::CloseMenusForLobby() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    for (const int32_t type : {ForceAutoMatchingDialog_cl::kDialogType, kDialogType})
    {
        QuillmarshDialogBase_cl* dialog = panel->DialogOfType(type);
        // DialogToggle flips the state, so it is called only on an open dialog; a closed one would
        // be opened by it.
        if (dialog && dialog->IsOpen()) dialog->DialogToggle(nullptr);
    }
    if (panel->IsUIMode()) panel->ToggleUIMode(false);
}

void SystemMenuDialog_cl::SetGamePadButtons() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (COptionManager::GetInstance().GetUseGamePad() != 0 || !panel || !panel->IsUIMode()) return;
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // The old group is removed first, so calling this again after the list has changed replaces
    // the buttons instead of adding to them.
    pad.RemoveButtonGroup(kSystemMenuPadPanel, 0);
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        // With four entries the tops are 414, 459, 504 and 562: the last is 414 + 3 * 45 + 13.
        const float gap = i + 1 == m_entries.size() ? kPadLastGap : 0.0f;
        pad.AddButtonGroup(kSystemMenuPadPanel, 0, 0, kPadX, kPadTop + kPadRow * static_cast<float>(i) + gap, kPadWidth,
                           kPadHeight);
    }
}
