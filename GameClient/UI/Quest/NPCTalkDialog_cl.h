#pragma once
// Dialog type 13 of the in-game panel (movie "NPC_conv"), whose movie hands over its root clip
// "RenewalNPCTalkDialogThis" through "onLoadNpcTalk": the talk with an NPC. It shows the NPC's portrait, name
// and speech chain, his function buttons (shop, bank, mail, league services...), his quest list in talk order
// with accepting, reporting and completing, the rewards, and the affinity bar. The NPC opens it with himself as
// the toggle's data; while it is open the player takes no input and the world behind it is blurred.
// The dialog keeps the NPC's object id, not the NPC; its lists point into the quest manager and the tables.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Quest/NPCTalkRecords.h"

class CNpc;
struct EpisodeInfo;
struct QuestInfo;
struct tb_NPC;
struct tb_Quest_Episode;
struct tb_Speech;

class NPCTalkDialog_cl : public UIObjectOf<NPCTalkDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "RenewalNPCTalkDialogThis";
    static constexpr const char* kLoadCallback = "onLoadNpcTalk";

    static constexpr const char* kClassName = "NPCTalkDialog_cl";
    static constexpr int32_t kDialogType = 13;
    static constexpr DialogSlot kSlot{
        {u"NPC_conv"}, {}, DialogSlot::kDialogModalFlags & ~DialogSlot::kHideNpcTalk, DialogSlot::kWithContainer};
    static const MovieCallbackRows<NPCTalkDialog_cl> kCallbacks;

    // The released keys the UI handler offers, as engine key + 127.
    static constexpr int32_t kSpaceKey = 32 + 127;
    static constexpr int32_t kBackspaceKey = 8 + 127;
    static constexpr int32_t kEscapeKey = 27 + 127;
    // A speech chain of the tables is followed at most this far; a longer one is a loop in the data.
    static constexpr size_t kSpeechChainLimit = 256;
    static constexpr size_t kQuestListLimit = 64;
    static constexpr size_t kQuestTextLength = 255;
    // Accept and complete wait this long for their replies.
    static constexpr int32_t kSeconds = 5;
    static constexpr int32_t kClassCount = 6;
    // The fade state of a fade out, and the tables' name of no file.
    static constexpr int32_t kFadedOutState = 1;
    static constexpr const char16_t* kNoneName = u"0";

    enum eNPCTalkState : int32_t
    {
        eNPCTalkState_Default = 0,
        eNPCTalkState_QuestList = 1,
        eNPCTalkState_AcceptTalk = 2,
        eNPCTalkState_AcceptWait = 3,
        eNPCTalkState_AcceptedTalk = 4,
        eNPCTalkState_ProgressTalk = 5,
        eNPCTalkState_ConditionTalk = 6,
        eNPCTalkState_CompleteTalk = 7,
        eNPCTalkState_CompleteWait = 8,
        eNPCTalkState_EpisodeDoneTalk = 9,
    };

    // ---- the frame ----
    // The talk with the NPC given as data; none closes the dialog again.
    void Open(VTypedObject* arg) override;
    void Close() override;
    // Escape closes an open talk.
    bool OnEscapeEvent() override;
    // Space, Backspace and Escape released while the talk is open (none during a cut-scene); true when consumed.
    bool OnKeyUp(int32_t key);
    void CloseTalk();
    void ClearNpcImages() const;

    // ---- the quest replies, while the dialog is open ----
    void OnQuestAccepted(uint32_t episodeId);
    void OnConditionUpdated(uint32_t conditionId, bool episodeCompletable);
    void OnEpisodeCompleted(uint32_t episodeId);

    // ---- the button layers ----
    void SetButtonTexts() const;
    void ShowDefaultLayer();
    void ShowQuestListLayer();
    void ShowQuestConvLayer() const;
    void ShowQuestAcceptLayer() const;
    void ShowQuestCompleteLayer() const;

    // ---- the speech chain ----
    void NextSpeech();
    void PrevSpeech();
    void SkipSpeech();
    void OpenNpcImage(const std::u16string* file, int32_t number, bool playerSide) const;
    static bool _IsSpeechAvailable(const tb_Speech* speech);
    // The first available row from the id on; none at the end of the chain or after a loop.
    static const tb_Speech* _FindNextSpeech(uint32_t id);
    static std::u16string _ReplaceSpeechTags(std::u16string text);

    // ---- the quest list ----
    void _MakeQuestList();
    EpisodeInfo* _FindListEpisode(uint32_t episodeId) const;
    QuestInfo* _FindTalkCondition(const EpisodeInfo& episode) const;
    void SelectEpisode(uint32_t episodeId);
    // The title as the list and the quest panel show it: with the required level when there is one.
    static std::u16string EpisodeTitle(const tb_Quest_Episode& row);

    // ---- accepting, reporting and completing ----
    void _SetQuestInfo(uint32_t episodeId);
    void _DoQuestAction();
    void OnOverRewardSlot(int32_t index);
    void OnOverChoiceRewardSlot(int32_t index);
    void OnClickChoiceRewardSlot(int32_t index);
    static void _ShowQuestPopup(uint16_t popupId);

    // ---- function buttons and the affinity bar ----
    void _MakeFuncList();
    void RunFunction(int32_t index);
    void _UpdateFeelingBar() const;
    void _ShowFeelingToolTip(int32_t grade) const;
    void _ShowFeelingToolTipItem(uint32_t itemId) const;

    int32_t GetTalkState() const { return m_talkState; }
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    int32_t GetSelectedEpisodeId() const { return m_selectedEpisodeId; }
    int32_t GetSelectedChoice() const { return m_selectedChoice; }
    const tb_Speech* GetCurrentSpeech() const { return m_currentSpeech; }
    const std::vector<NPCFunctionEntry>& GetFunctionEntries() const { return m_functionEntries; }
    const std::vector<EpisodeInfo*>& GetQuestList() const { return m_questList; }
    const std::vector<QuestRewardEntry>& GetBasicRewards() const { return m_basicRewards; }
    const std::vector<QuestRewardEntry>& GetChoiceRewards() const { return m_choiceRewards; }
    const std::vector<const tb_Speech*>& GetSpeechHistory() const { return m_speechHistory; }

    // The NPC talked to and his row; none while no talk is open or the NPC has gone.
    CNpc* FindTalkNpc() const;
    const tb_NPC* FindTalkNpcRow() const;

private:
    static constexpr uint32_t kRuntimeSetUpDone = 0x02;

    void OnClickChoiceRewardSlotCall(const VOnExternalInterfaceCall& call);
    void OnOverRewardSlotCall(const VOnExternalInterfaceCall& call);
    void OnOverChoiceRewardSlotCall(const VOnExternalInterfaceCall& call);
    void OnOutRewardSlot(const VOnExternalInterfaceCall&) { CloseToolTip(); }
    void OnClickQuestList(const VOnExternalInterfaceCall& call);
    void OnClickNpcQuestList(const VOnExternalInterfaceCall& call);
    void OnClickFunction(const VOnExternalInterfaceCall& call);
    void OnClickNext(const VOnExternalInterfaceCall&) { NextSpeech(); }
    void OnClickEsc(const VOnExternalInterfaceCall&) { CloseTalk(); }
    void OnClickGotoHome(const VOnExternalInterfaceCall&);
    void OnClickPrev(const VOnExternalInterfaceCall&) { PrevSpeech(); }
    void OnClickQuestAction(const VOnExternalInterfaceCall&) { _DoQuestAction(); }
    void OnClickBtnQuest(const VOnExternalInterfaceCall&) { ShowQuestListLayer(); }
    void OnClickSkip(const VOnExternalInterfaceCall&) { SkipSpeech(); }
    void OnOverFeelingBar(const VOnExternalInterfaceCall& call);
    void OnOutFeelingBar(const VOnExternalInterfaceCall&);

    // The first open: the tooltip widget and the feeling tooltip's captions.
    void SetUpOnce();
    // Empties the lists and the history of an earlier talk.
    void ForgetTalk();
    void StartTalk(CNpc& npc, const tb_NPC& row);
    void PlayGreetingSound(const CNpc& npc, const tb_NPC& row) const;
    void LockPlayerInput() const;
    void AskToLeaveArenaMatching(const tb_NPC& row);

    void _ShowSpeech(const tb_Speech* speech);
    void StartSpeechCutScene(const tb_Speech& speech) const;
    void RaiseSpeechFade(const tb_Speech& speech) const;
    void _CallCompleteSpeechScript() const;
    bool _HasNpcQuestMark() const;
    void CloseAtChainEnd();
    // The end of the chain of the talk states that wait for a button (accept, complete) or a report.
    bool EndChainToWait();

    void ShowEpisodeSpeech(uint32_t speechId, int32_t state);
    bool CanAcceptRoom(const tb_Quest_Episode& row) const;
    void SendTalkEvent(const EpisodeInfo& episode);
    void SendCompletion(const EpisodeInfo& episode);
    void ShowRewardTooltip(const std::vector<QuestRewardEntry>& rewards, int32_t index, bool helpers);
    void AddLeagueFunctions();
    static void OpenLeagueManager(int32_t mode, CNpc& npc);
    void RunLeagueFunction(const NPCFunctionEntry& entry, CNpc& npc);

    uint32_t m_npcObjectId = 0;
    int32_t m_talkState = eNPCTalkState_Default;
    const tb_Speech* m_currentSpeech = nullptr;
    int32_t m_selectedEpisodeId = -1;
    int32_t m_selectedChoice = -1;
    std::vector<NPCFunctionEntry> m_functionEntries;
    std::vector<EpisodeInfo*> m_questList;
    std::vector<QuestRewardEntry> m_basicRewards;
    std::vector<QuestRewardEntry> m_choiceRewards;
    std::vector<const tb_Speech*> m_speechHistory;
};
