// The NPC talk's frame: opening for an NPC and closing, the keys, the movie callbacks and the button layers.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>

namespace
{
using TalkFrameRow = MovieCallback<NPCTalkDialog_cl>;

// SetButtonTexts sends these captions as one array in this order, and the movie gets no ids with
// them, so a caption's place decides where it lands. Reordering or inserting an entry shifts the
// captions after it.
constexpr uint16_t kTalkFrameButtonTexts[] = {716, 718, 717, 720, 722, 713, 724, 719};
// SetUpOnce passes these by position, ahead of the lock caption, so their order is the argument
// order of SetFeelingToolTipText. If the tables lack one of them, none of the captions is sent.
constexpr uint16_t kTalkFrameFeelingCaptions[] = {21005, 21003, 21004};
constexpr const char16_t* kTalkFrameFeelingLockCaption = u"동결이음서짐";
constexpr uint8_t kTalkFrameRegionalMovementFunction = 8;
constexpr uint16_t kTalkFrameLeaveArenaMatchingPopup = 29102;
constexpr float kTalkFrameDepthOfFieldParams[] = {0.0f, 1.0f, 5.0f};
constexpr float kTalkFrameCloseFadeSeconds = 1.0f;
constexpr int32_t kTalkFrameFadeIn = 0;

InGamePanel_cl* TalkFramePanel()
{
    return GetInGamePanel();
}

// The screen is held faded out by a speech: the play scene's fade is an ended fade-out that keeps the screen.
bool TalkFrameIsScreenFadedOut()
{
    const UIEnvironment& environment = GetUIEnvironment();
    return environment.screenFadeState() == NPCTalkDialog_cl::kFadedOutState && environment.isScreenFadeDone();
}
} // namespace

// Rows with a count of 1 lead to handlers that read Arg(0); rows with kAnyArgs lead to handlers
// that read no argument. Accept and complete share OnClickQuestAction, and both reward slot kinds
// share one handler for leaving the slot, so a change to either handler affects two movie events.
const MovieCallbackRows<NPCTalkDialog_cl> NPCTalkDialog_cl::kCallbacks = {
    {"onOverRewardSlot", 1, &NPCTalkDialog_cl::OnOverRewardSlotCall},
    {"onOutRewardSlot", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnOutRewardSlot},
    {"onOverChoiceRewardSlot", 1, &NPCTalkDialog_cl::OnOverChoiceRewardSlotCall},
    {"onOutChoiceRewardSlot", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnOutRewardSlot},
    {"onClickChoiceRewardSlot", 1, &NPCTalkDialog_cl::OnClickChoiceRewardSlotCall},
    {"onClickQuestList", 1, &NPCTalkDialog_cl::OnClickQuestList},
    {"onClickNpcQuestList", 1, &NPCTalkDialog_cl::OnClickNpcQuestList},
    {"onClickFunction", 1, &NPCTalkDialog_cl::OnClickFunction},
    {"onClickNPCBtnNext", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickNext},
    {"onClickNPCBtnEsc", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickEsc},
    {"onClickGotoHome", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickGotoHome},
    {"onClickBtnPrevConv", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickPrev},
    {"onClickBtnQuestComplete", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickQuestAction},
    {"onClickBtnQuest", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickBtnQuest},
    {"onClickBtnQuestAccept", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickQuestAction},
    {"onClickBtnSkip", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnClickSkip},
    {"onOverFeelingBar", 1, &NPCTalkDialog_cl::OnOverFeelingBar},
    {"onOutFeelingBar", TalkFrameRow::kAnyArgs, &NPCTalkDialog_cl::OnOutFeelingBar},
    TalkFrameRow::Ignored("onOverFeelingLockBar"),
    TalkFrameRow::Ignored("onOutFeelingLockBar"),
};

// The NPC is looked up by id on every call instead of being kept as a pointer, so an NPC that has
// left the world gives null here. Id 0 stands for no talk and is answered without asking the
// object manager.
CNpc* NPCTalkDialog_cl::FindTalkNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return m_npcObjectId != 0 && objects ? objects->GetNpc(m_npcObjectId) : nullptr;
}

const tb_NPC* NPCTalkDialog_cl::FindTalkNpcRow() const
{
    const CNpc* npc = FindTalkNpc();
    return npc ? npc->GetNpcRow() : nullptr;
}

// The blur, the base open and the hiding of the in-game UI come before the NPC is checked. Both
// failure paths therefore go through CloseTalk, so that Close takes these effects back, instead of
// simply returning.
void NPCTalkDialog_cl::Open(VTypedObject* arg)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.SetParamPostProcessDepthOfField(kTalkFrameDepthOfFieldParams[0], kTalkFrameDepthOfFieldParams[1], kTalkFrameDepthOfFieldParams[2]);
    scene.ShowPostProcessDepthOfField(true);
    UIObjectOf::Open(arg);
    if (InGamePanel_cl* panel = TalkFramePanel()) panel->HideInGameUI(true);
    SetUpOnce();
    // The dialog object is reused between talks, so the choices of the last one are dropped first.
    // Here -1 means nothing selected; OnKeyUp tests for it before it starts an episode with Space.
    m_selectedEpisodeId = -1;
    m_selectedChoice = -1;
    m_currentSpeech = nullptr;
    // The cast gives null both for a missing argument and for an object that is not an NPC, so one
    // check below covers the two cases. The id is stored before the row is checked, which lets
    // Close still find the NPC when the row is missing.
    CNpc* npc = dynamic_cast<CNpc*>(arg);
    m_npcObjectId = npc ? npc->GetID() : 0;
    CDebugLog& log = *CDebugLog::GetInstance();
    if (!npc)
    {
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpc data is Null !!");
        CloseTalk();
        return;
    }
    const tb_NPC* row = npc->GetNpcRow();
    if (!row)
    {
        // The last NPC's buttons, quests and rewards must not stay usable for this one: the talk ends.
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpcTB data is Null !!");
        ForgetTalk();
        CloseTalk();
        return;
    }
    StartTalk(*npc, *row);
}

void NPCTalkDialog_cl::ForgetTalk()
{
    m_functionEntries.clear();
    m_questList.clear();
    m_basicRewards.clear();
    m_choiceRewards.clear();
    m_speechHistory.clear();
    m_talkState = eNPCTalkState_Default;
}

void NPCTalkDialog_cl::SetUpOnce()
{
    // The flag makes this run once per dialog object. It is set before the captions are checked,
    // so later opens do not try again after a missing caption.
    if (GetRuntimeFlags() & kRuntimeSetUpDone) return;
    if (const InGamePanel_cl* panel = TalkFramePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUpDone);
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const uint16_t id : kTalkFrameFeelingCaptions)
        if (!tables || !tables->FindUIString(id)) return;
    InvokeRoot("SetFeelingToolTipText", VScaleformValueArg{GetUIString(kTalkFrameFeelingCaptions[0]),
                                                           GetUIString(kTalkFrameFeelingCaptions[1]),
                                                           GetUIString(kTalkFrameFeelingCaptions[2]), kTalkFrameFeelingLockCaption});
}

// The order matters: the function and quest lists must be built before ShowDefaultLayer, which
// decides from their sizes which buttons to show. The arena question comes last because its answer
// may close the talk, which by then is fully set up.
void NPCTalkDialog_cl::StartTalk(CNpc& npc, const tb_NPC& row)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (row.FacesPlayer() && me) npc.SetTargetID(me->GetID());
    npc.SetTalkOpen(true);
    SetButtonTexts();
    _MakeFuncList();
    _MakeQuestList();
    ShowDefaultLayer();
    PlayGreetingSound(npc, row);
    LockPlayerInput();
    _UpdateFeelingBar();
    AskToLeaveArenaMatching(row);
}

void NPCTalkDialog_cl::PlayGreetingSound(const CNpc& npc, const tb_NPC& row) const
{
    // Two values mean that there is no sound: an empty name and the tables' "0". Anything else is
    // converted to UTF-8 and played at the NPC's position, not at the player's.
    const std::u16string sound(row.GreetingSound());
    if (sound.empty() || sound == kNoneName) return;
    const hkvVec3 position = npc.GetPosition();
    GetUIEnvironment().playSoundAtPosition(OS::Utf16ToUtf8(sound), position.x, position.y, position.z);
}

// This is one half of a pair: Close enables the input again. Switching input off does not by
// itself end a walk already begun, hence StopMoving, and the key history is dropped so that keys
// pressed before the talk are not carried into it.
void NPCTalkDialog_cl::LockPlayerInput() const
{
    CDebugLog::GetInstance()->ShowLog(
        1, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'NPCTalkDialog_cl::OpenDialog(void* pDataA)' ");
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        me->SetEnableInputProcess(false);
        me->StopMoving();
    }
    GetUIEnvironment().forgetKeyHistory();
}

// A travel NPC while the arena matching holds the player: leave the matching, or leave the talk.
void NPCTalkDialog_cl::AskToLeaveArenaMatching(const tb_NPC& row)
{
    // Only the first function slot is looked at. An NPC that has the travel function in its second
    // or third slot does not raise the question.
    if (row.ServiceKind(0) != kTalkFrameRegionalMovementFunction) return;
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() == BattleArenaMatchState::kPhaseNone) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // The callback runs when the player answers, which may be after this talk has ended. It
    // therefore captures nothing and looks the dialog up again. Button 0 sends the request to
    // leave the matching and keeps the talk open; another button closes the talk.
    box->OpenPopup(kTalkFrameLeaveArenaMatchingPopup, kTalkFrameLeaveArenaMatchingPopup,
                   [](int32_t button)
                   {
                       if (button == 0)
                           CPacketParser::ClientSocket().send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT();
                       else if (NPCTalkDialog_cl* talk = FindDialog<NPCTalkDialog_cl>())
                           talk->CloseTalk();
                       return true;
                   });
}

// Undoes what Open and StartTalk did: blur, hidden UI, locked input and the NPC's talk flag. The
// NPC has to be found before m_npcObjectId is set to 0, since FindTalkNpc searches by that id.
void NPCTalkDialog_cl::Close()
{
    VGamePlugInSceneManager::GetInstance().ShowPostProcessDepthOfField(false);
    // A speech can leave the screen black after its fade-out has ended, and without this
    // one-second fade-in it would stay black after the talk. A fade-out that is still running does
    // not count as held, so no fade-in is raised for it.
    if (TalkFrameIsScreenFadedOut())
    {
        // The fields must be filled before TriggerCallbacks, because the listeners get this local
        // object and it is gone once the method returns.
        VScreenFadeSeqObject_cl fade(&VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kScreenFade));
        fade.m_iKind = kTalkFrameFadeIn;
        fade.m_fDuration = kTalkFrameCloseFadeSeconds;
        fade.m_Color = VColorRef(0, 0, 0, 0);
        fade.m_bFlag = 0;
        fade.m_pSender->TriggerCallbacks(&fade);
    }
    UIObjectOf::Close();
    if (InGamePanel_cl* panel = TalkFramePanel()) panel->HideInGameUI(false);
    // During the win pose the input is left as it is, so closing a talk does not hand control back
    // in the middle of the pose. The target markers are not refreshed in that case either.
    if (CMyPlayer* me = CObjectMng::FindMyPlayer(); me && !me->IsPlayingWinPose())
    {
        me->SetEnableInputProcess(true);
        CDebugLog::GetInstance()->ShowLog(
            1, "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'NPCTalkDialog_cl::CloseDialog()' ");
        me->UpdateNearbyTargetMarkers();
    }
    if (CNpc* npc = FindTalkNpc()) npc->SetTalkOpen(false);
    m_npcObjectId = 0;
    _CallCompleteSpeechScript();
}

void NPCTalkDialog_cl::CloseTalk()
{
    // Toggle is also the call that opens a dialog, so a closed talk must not reach it. The IsOpen
    // check makes a second CloseTalk harmless, for example when Escape and a popup answer both ask
    // for it.
    InGamePanel_cl* panel = TalkFramePanel();
    if (IsOpen() && panel) panel->Toggle(kDialogType, nullptr);
}

bool NPCTalkDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    CloseTalk();
    return true;
}

// While the talk is open and no cut-scene plays, every released key is reported as consumed, even
// one that does nothing in the current state. Space does what the main button of the state would
// do; Backspace works only in the states that reach the default branch.
bool NPCTalkDialog_cl::OnKeyUp(int32_t key)
{
    if (!IsOpen() || GetUIEnvironment().isCutScenePlaying()) return false;
    const bool space = key == kSpaceKey;
    const bool back = key == kBackspaceKey;
    switch (m_talkState)
    {
    // With an empty quest list Space does nothing here, and the greeting stays on screen.
    case eNPCTalkState_Default:
        if (space && !m_questList.empty()) ShowQuestListLayer();
        break;
    case eNPCTalkState_QuestList:
        // The selection comes from OnClickNpcQuestList, which only records an id. Space then
        // starts that episode, whereas OnClickQuestList starts one straight away.
        if (space && m_selectedEpisodeId != -1) SelectEpisode(static_cast<uint32_t>(m_selectedEpisodeId));
        break;
    case eNPCTalkState_AcceptWait:
    case eNPCTalkState_CompleteWait:
        if (space) _DoQuestAction();
        break;
    // Kept apart from the default branch so that Backspace cannot step back through a progress
    // talk.
    case eNPCTalkState_ProgressTalk:
        if (space) NextSpeech();
        break;
    default:
        if (space) NextSpeech();
        if (back) PrevSpeech();
        break;
    }
    return true;
}

void NPCTalkDialog_cl::ClearNpcImages() const
{
    InvokeRoot("ClearNPCImageArr");
}

void NPCTalkDialog_cl::SetButtonTexts() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kTalkFrameButtonTexts)
        texts.emplace_back(GetUIString(id));
    InvokeRoot("SetNpcTalkBtnText", VScaleformValueArg(std::move(texts)));
}

// The state and the history are reset before the greeting is shown, so the greeting starts a new
// chain and PrevSpeech cannot return to speeches of an earlier quest.
void NPCTalkDialog_cl::ShowDefaultLayer()
{
    m_talkState = eNPCTalkState_Default;
    m_speechHistory.clear();
    InvokeRoot("SetObjectLayout", VScaleformValueArg{0});
    // A button is shown when the function list reaches its slot. With two functions and one quest
    // the movie gets true, true, false, true; the fourth value is for the quest button.
    auto present = [this](size_t slot) { return m_functionEntries.size() > slot; };
    InvokeRoot("ShowDefaultButtonLayer", VScaleformValueArg{present(0), present(1), present(2), !m_questList.empty()});
    const tb_NPC* row = FindTalkNpcRow();
    if (!row) return;
    if (const tb_Speech* greeting = GameTableManager::GetInstance()->FindSpeech(row->GreetingSpeechId()))
        _ShowSpeech(greeting);
}

// With no quests the layout and the state stay as they were, though the speech history is already
// emptied. The state changes only once the list is shown, so Space is not read as a choice from a
// list that is not there.
void NPCTalkDialog_cl::ShowQuestListLayer()
{
    m_speechHistory.clear();
    if (m_questList.empty()) return;
    InvokeRoot("SetObjectLayout", VScaleformValueArg{2});
    InvokeRoot("ShowQuestListButtonLayer");
    m_talkState = eNPCTalkState_QuestList;
}

void NPCTalkDialog_cl::ShowQuestConvLayer() const
{
    InvokeRoot("SetObjectLayout", VScaleformValueArg{1, 0});
    InvokeRoot("ShowQuestConvButtonLayer");
}

void NPCTalkDialog_cl::ShowQuestAcceptLayer() const
{
    std::vector<VScaleformValue> layout{VScaleformValue(0), VScaleformValue(1), VScaleformValue(3)};
    // Layout part 4 is added only when there are rewards to choose from, so the movie gets 0, 1, 3
    // or 0, 1, 3, 4. m_choiceRewards must therefore be filled for the episode before this layer is
    // shown.
    if (!m_choiceRewards.empty()) layout.emplace_back(4);
    InvokeRoot("SetObjectLayout", VScaleformValueArg(std::move(layout)));
    InvokeRoot("ShowQuestAcceptButtonLayer");
    // The text stays empty when the episode, its record or its script is missing. It is sent all
    // the same, so the previous speech does not remain beside the accept button.
    std::u16string text;
    if (const EpisodeInfo* episode = _FindListEpisode(static_cast<uint32_t>(m_selectedEpisodeId));
        episode && episode->record)
        if (const tb_Quest_Script* script = GameTableManager::GetInstance()->GetQuestScript(episode->record->questScriptId))
            text = std::u16string(script->texts[1]);
    InvokeRoot("SetSpeechText", VScaleformValueArg{text});
}

void NPCTalkDialog_cl::ShowQuestCompleteLayer() const
{
    std::vector<VScaleformValue> layout{VScaleformValue(1), VScaleformValue(3)};
    if (!m_choiceRewards.empty()) layout.emplace_back(4);
    InvokeRoot("SetObjectLayout", VScaleformValueArg(std::move(layout)));
    InvokeRoot("ShowQuestCompleteButtonLayer");
}

// The quest list is rebuilt first because its contents may have changed during the talk, and
// ShowDefaultLayer shows the quest button by whether that list is empty.
void NPCTalkDialog_cl::OnClickGotoHome(const VOnExternalInterfaceCall&)
{
    _MakeQuestList();
    ShowDefaultLayer();
}

void NPCTalkDialog_cl::OnClickQuestList(const VOnExternalInterfaceCall& call)
{
    SelectEpisode(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

void NPCTalkDialog_cl::OnClickNpcQuestList(const VOnExternalInterfaceCall& call)
{
    m_selectedEpisodeId = call.Arg(0).GetInt();
}

void NPCTalkDialog_cl::OnClickFunction(const VOnExternalInterfaceCall& call)
{
    // The index comes from the movie unchecked; RunFunction drops one that is outside the function
    // list.
    RunFunction(call.Arg(0).GetInt());
}

void NPCTalkDialog_cl::OnOverRewardSlotCall(const VOnExternalInterfaceCall& call)
{
    OnOverRewardSlot(call.Arg(0).GetInt());
}

void NPCTalkDialog_cl::OnOverChoiceRewardSlotCall(const VOnExternalInterfaceCall& call)
{
    OnOverChoiceRewardSlot(call.Arg(0).GetInt());
}

void NPCTalkDialog_cl::OnClickChoiceRewardSlotCall(const VOnExternalInterfaceCall& call)
{
    OnClickChoiceRewardSlot(call.Arg(0).GetInt());
}

void NPCTalkDialog_cl::OnOverFeelingBar(const VOnExternalInterfaceCall& call)
{
    InvokeRoot("SetFeelingToolTipVisible", VScaleformValueArg{true});
    // The grades run from 1 to 5 and the grade manager takes a higher one as the fifth; a slot below the first
    // names none.
    const int32_t slot = call.Arg(0).GetInt();
    if (slot < 0) return;
    // Slots count from 0 and grades from 1. With five grades, slot 0 asks for grade 1, slot 4 for
    // grade 5, and slot 7 is cut to 4 and also asks for grade 5.
    _ShowFeelingToolTip(std::min<int32_t>(slot, CCustomerGradeMgr::kTopGrade - 1) + 1);
}

void NPCTalkDialog_cl::OnOutFeelingBar(const VOnExternalInterfaceCall&)
{
    InvokeRoot("SetFeelingToolTipVisible", VScaleformValueArg{false});
}
