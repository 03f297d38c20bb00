/*
 * Runs the tower entrance from opening to the enter request, with SetOpenUI as the one way in and
 * out for Escape, cancel, the replay after loading and the arena-matching answer. An opening goes
 * through ShowOpened, which first takes the player's progress and then fills the texts, the
 * chapter list and the maze info from the game tables. These steps share the progress chapter, the
 * entry count and the selected chapter, so the progress must be read before the movie is filled.
 * Clicks in the movie come back through the callback rows, and the enter click ends in one packet
 * that carries the selected chapter.
 */
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"

#include <algorithm>
#include <array>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint16_t kTowerEntranceTitle = 734;
constexpr uint16_t kTowerEnterKeyText = 8005;
constexpr uint16_t kTowerCloseKeyText = 8006;
constexpr uint16_t kTowerEntriesLabel = 744;
constexpr uint16_t kTowerUnlimitedEntries = 18700;
constexpr uint16_t kTowerInfoTitle = 46000;
constexpr uint16_t kTowerInfoCaption = 46001;
constexpr uint16_t kTowerClearedLabel = 46010;
constexpr int32_t kTowerEntranceSoundKind = 4;
// Names of one or two characters are no sound.
constexpr size_t kTowerShortestSoundName = 3;
// Key codes arrive here as the engine's code plus 127, so Space, 32, is 159.
constexpr int32_t kTowerSpaceKey = 159;

// A chapter id without a table row gives an empty text, which the maze info then shows as a blank
// value.
std::u16string TowerChapterName(int16_t chapterId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Infinite_Tower* chapter = tables ? tables->GetInfiniteTower(static_cast<uint16_t>(chapterId)) : nullptr;
    return chapter ? GetUIString(chapter->f2) : std::u16string();
}

// When the movie can't create the array, the value is returned as it was constructed, without
// elements.
VScaleformValue TowerTextArray(VScaleformMovieInstance& movie, const std::array<std::u16string, 3>& texts)
{
    VScaleformValue array;
    if (!movie.CreateArray(array)) return array;
    for (const std::u16string& text : texts)
        array.PushBack(VScaleformValue(text));
    return array;
}
} // namespace

const MovieCallbackRows<InfiniteTowerEnterUI_cl> InfiniteTowerEnterUI_cl::kCallbacks = {
    {"onClickInfiniteMazeEnter", 0, &InfiniteTowerEnterUI_cl::OnClickEnter},
    {"onClickInfiniteMazeCancel", 0, &InfiniteTowerEnterUI_cl::OnClickCancel},
    {"onClickChapterList", 1, &InfiniteTowerEnterUI_cl::OnClickChapterList},
};

void InfiniteTowerEnterUI_cl::ProcessToggleReservation()
{
    // Only the open flag was kept while the movie loaded, so a replayed close steps the player
    // back whatever its caller had asked for.
    SetOpenUI(m_reservedOpen, true);
}

bool InfiniteTowerEnterUI_cl::OnEscapeEvent()
{
    // While closed, the entrance reports Escape as not handled.
    if (!m_isOpen) return false;
    SetOpenUI(false, true);
    return true;
}

void InfiniteTowerEnterUI_cl::SetOpenUI(bool open, bool stepBack)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !EntranceRules::PlaySceneExists()) return;
    // Without the root clip nothing below may run: the call is reserved, the movie is asked for,
    // and m_isOpen and the player's input stay as they were.
    if (!HasFlashRoot())
    {
        // Only the first call of the load is replayed.
        if (!(GetStateBits() & kStateToggleReserved)) m_reservedOpen = open;
        panel->LoadHUDOnce(*this, kWidgetIndex);
        return;
    }
    // Opening and closing both drop a pending enter request, so an entry that was never answered
    // can't block the button the next time the entrance is shown.
    m_isEnterPending = false;
    if (open)
        ShowOpened();
    else
    {
        // SetMazeInfo can return before it sets a sound. Clearing the name on close keeps the next
        // opening from playing the previous chapter's sound in that case.
        m_entranceSound.clear();
        if (stepBack) StepPlayerBack();
    }
    InvokeRoot("SetVisible", VScaleformValueArg{open});
    m_isOpen = open;
    SetVisible(open);
    // The panel refuses to leave the cursor mode while the entrance shows, so the toggle turns it on.
    if (open) panel->ToggleUIMode(true);
    // This must follow StepPlayerBack: HoldPlayer stops the player unless a step back is already
    // under way, so the step has to have begun by now.
    HoldPlayer(open);
    if (open)
        EntranceRules::AskLeaveArenaMatching(
            [](int32_t)
            {
                // The lambda captures nothing and looks the entrance up when the answer comes, so
                // it holds no pointer to a dialog that may be gone. The answer's number is
                // ignored: being called is enough to close the entrance and step the player back.
                if (InfiniteTowerEnterUI_cl* entrance = FindDialog<InfiniteTowerEnterUI_cl>())
                    entrance->SetOpenUI(false, true);
                return true;
            });
}

// The order matters: the list and the maze info read the progress and selection set first, and the
// sound played last is the one SetMazeInfo has just stored.
void InfiniteTowerEnterUI_cl::ShowOpened()
{
    const EntranceRules::TowerProgress progress = EntranceRules::GetTowerProgress();
    m_progressChapter = progress.clearedChapter;
    m_enterCount = progress.enterCount;
    // Preselects the first chapter not yet cleared: progress 3 selects 4, while progress 15 would
    // give 16 and is held at 15. The sum is made in 32 bits and narrowed only after the limit is
    // applied.
    m_selectedChapterId = static_cast<int16_t>(std::min<int32_t>(m_progressChapter + 1, kLastChapter));
    SetText();
    InitInfiniteChapterList();
    SetMazeInfo();
    if (InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>()) tower->ResetForEntrance();
    PlayEntranceSound();
}

// Input is switched off on opening and on again on closing. The player is halted in both cases,
// except during a step back, which a stop would cut short.
void InfiniteTowerEnterUI_cl::HoldPlayer(bool open) const
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    player->SetEnableInputProcess(open ? 0 : 1);
    if (!player->MoveInput().IsSteppingBack()) player->StopMoving();
}

void InfiniteTowerEnterUI_cl::StepPlayerBack() const
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->MoveInput().StepBackFromGate();
}

// The name is an event of the main sound project, not a file: it is played only by that name.
void InfiniteTowerEnterUI_cl::PlayEntranceSound() const
{
    if (m_entranceSound.size() < kTowerShortestSoundName) return;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get())
        sound->PlayEventSound(OS::Utf16ToUtf8(m_entranceSound), kTowerEntranceSoundKind);
}

void InfiniteTowerEnterUI_cl::OnKeyUp(int32_t keyCode)
{
    // Space counts only while the entrance is visible. It is passed to the movie and sends no
    // packet itself.
    if (keyCode == kTowerSpaceKey && GetVisible()) InvokeRoot("SpaceKey");
}

void InfiniteTowerEnterUI_cl::OnClickCancel(const VOnExternalInterfaceCall&)
{
    if (GetInGamePanel()) SetOpenUI(false, true);
}

void InfiniteTowerEnterUI_cl::OnClickChapterList(const VOnExternalInterfaceCall& call)
{
    // The choice is only stored; RequestEnterChapter sends it when the player enters.
    m_selectedChapterId = static_cast<int16_t>(EntranceRules::ArgInt(call, 0));
}

void InfiniteTowerEnterUI_cl::OnClickInfiniteMazeEnter()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!GetInGamePanel() || !player) return;
    // The weapon is checked before the request is marked as pending, so after this refusal the
    // player can equip one and press enter again at once.
    if (!player->IsEquip(CharacterEquipmentModels::kWeaponSlot))
    {
        AddChatSystemMessage(kNoWeaponMessage);
        return;
    }
    RequestEnterChapter();
}

void InfiniteTowerEnterUI_cl::RequestEnterChapter()
{
    // Repeated clicks and key presses send a single packet. The flag falls again through
    // ClearWaiting or when SetOpenUI next opens or closes the loaded entrance.
    if (m_isEnterPending) return;
    m_isEnterPending = true;
    CPacketParser::ClientSocket().send_eSUB_CMD_INFINITE_TOWER_ENTER_CHAPTER(m_selectedChapterId);
}

void InfiniteTowerEnterUI_cl::SetText() const
{
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kTowerEntranceTitle)),
                                             VScaleformValue(FormatUIString(kTowerEnterKeyText, {u"SPACE"})),
                                             VScaleformValue(FormatUIString(kTowerCloseKeyText, {u"ESC"}))});
}

// Builds one entry per named chapter, wraps the array in a data provider and gives it to the
// StileList clip inside MazeInfo. If a clip or object can't be had, it returns early and the list
// keeps its former provider.
void InfiniteTowerEnterUI_cl::InitInfiniteChapterList() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    GameTableManager* tables = GameTableManager::GetInstance();
    VScaleformValue entries;
    if (!GetInGamePanel() || !movie || !tables || !movie->CreateArray(entries)) return;
    // Counts the entries added, not the table rows, because chapters without a name are skipped.
    // With chapters 1, 2 and 3 and no name for 2, chapter 3 is at position 1, and that is the
    // index the list needs.
    int32_t position = 0;
    int32_t selectedIndex = 0;
    for (const tb_Infinite_Tower& chapter : tables->GetTable<tb_Infinite_Tower>())
    {
        const tb_UI_String* name = tables->FindUIString(chapter.f2);
        if (!name) continue;
        VScaleformValue entry;
        if (!movie->CreateObject(entry)) return;
        entry.SetMember("label", VScaleformValue(std::u16string(name->text)));
        // Despite its name, this member is true for the chapters that are still locked. With
        // progress 3, chapters 1 to 4 get false and 5 onwards get true.
        entry.SetMember("complete", VScaleformValue(chapter.id > m_progressChapter + 1));
        entry.SetMember("index", VScaleformValue(static_cast<int32_t>(chapter.id)));
        // If the selected chapter is not among the entries, the index stays 0 and the first one is
        // highlighted.
        if (chapter.id == m_selectedChapterId) selectedIndex = position;
        entries.SetElement(static_cast<uint32_t>(position), entry);
        ++position;
    }
    VScaleformValue provider;
    const VScaleformValueArg source{entries};
    if (!movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source) || provider.IsNull() ||
        provider.IsUndefined())
        return;
    VScaleformValue info;
    VScaleformValue list;
    if (!root.GetMember("MazeInfo", info) || !info.IsDisplayObject() || !info.GetMember("StileList", list) ||
        !list.IsDisplayObject())
        return;
    if (!list.SetMember("dataProvider", provider))
        CDebugLog::GetInstance()->ShowLog(2, "InitInfiniteChapterList error setmember dataprovider");
    // The list takes in the new provider now, before the index is set, so that the selection
    // applies to the new entries.
    list.Apply("validateNow");
    list.SetMember("selectedIndex", VScaleformValue(static_cast<double>(selectedIndex)));
}

// Besides filling the movie's info box, this stores the entrance sound of the selected chapter's
// first stage. A missing chapter or stage row leaves both untouched.
void InfiniteTowerEnterUI_cl::SetMazeInfo()
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!GetInGamePanel() || !movie || !tables) return;
    const tb_Infinite_Tower* chapter = tables->GetInfiniteTower(static_cast<uint16_t>(m_selectedChapterId));
    const tb_Maze_Info* firstStage = chapter ? tables->GetMazeInfo(chapter->f5_9[0]) : nullptr;
    if (!firstStage) return;
    m_entranceSound = firstStage->EntranceSoundName();
    const std::array<std::u16string, 3> labels = {GetUIString(firstStage->SecondLabelTextId()),
                                                  GetUIString(kTowerEntriesLabel), GetUIString(kTowerClearedLabel)};
    // Values pair with the labels by position: the first label stands alone with an empty value,
    // the second gets the entry count and the third the name of the progress chapter, not of the
    // selected one.
    const std::array<std::u16string, 3> values = {
        std::u16string(), EntriesText(firstStage->EntryLimit(), firstStage->ExtraEntryLimit()),
        TowerChapterName(m_progressChapter)};
    InvokeRoot("SetMazeInfo", VScaleformValueArg{VScaleformValue(GetUIString(kTowerInfoTitle)),
                                                 VScaleformValue(GetUIString(kTowerInfoCaption)),
                                                 TowerTextArray(*movie, labels), TowerTextArray(*movie, values)});
}

// With 1 entry, a daily limit of 3 and a bonus of 2, the text is "1 / 5(+2)" while the extra-entry
// flag is set and "1 / 3" otherwise. The total already includes the bonus shown in brackets.
std::u16string InfiniteTowerEnterUI_cl::EntriesText(uint8_t dailyLimit, uint8_t bonusLimit) const
{
    // A daily limit of 0 means unlimited entries, so neither the count nor the bonus is shown.
    if (dailyLimit == 0) return GetUIString(kTowerUnlimitedEntries);
    const bool bonus = CSharePointManager::GetInstance().GetExtraEntryFlag() != 0;
    const int32_t limit = dailyLimit + (bonus ? bonusLimit : 0);
    std::u16string text = DecimalText(m_enterCount) + u" / " + DecimalText(limit);
    if (bonus && bonusLimit != 0) text += u"(+" + DecimalText(bonusLimit) + u")";
    return text;
}
