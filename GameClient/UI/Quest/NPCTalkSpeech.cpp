// The NPC talk's speech chain: one speech shown with its portraits, name plate and tags replaced, paging forwards,
// backwards and to the end, the cut-scenes and fades a speech asks for, what the end of a chain does in each talk
// state, and the main script told of a completed chain. Chains come from the tables: a chain that runs into
// itself is stopped at the first repeated speech, or after kSpeechChainLimit speeches.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kTalkSpeechCompleteSpeechHook = "OnCompleteNPCSpeech";
constexpr uint8_t kTalkSpeechFadeOutKind = 1;
constexpr uint8_t kTalkSpeechFadeInKind = 2;
constexpr float kTalkSpeechFadeSeconds = 1.0f;
constexpr int32_t kTalkSpeechFadeInRequest = 0;
constexpr int32_t kTalkSpeechFadeOutRequest = 1;
constexpr uint8_t kTalkSpeechClassTextTag = 0;
constexpr uint8_t kTalkSpeechPlayerNameTag = 3;
constexpr const char16_t* kTalkSpeechPlayerNameTagText = u"%username%";
constexpr size_t kTalkSpeechPlayerNameLength = 255;

GameTableManager& TalkSpeechTables()
{
    return *GameTableManager::GetInstance();
}

const TableText* TalkSpeechText(uint32_t textId)
{
    const tb_Speech_String* row = TalkSpeechTables().FindSpeechString(textId);
    return row ? &row->text : nullptr;
}

// The player's class index 0..5; -1 without a player or outside the six classes.
int32_t TalkSpeechPlayerClassIndex()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Class ids count from 1 and the per-class table columns from 0: id 3 gives index 2, while id
    // 0 gives -1 and is refused below.
    const int32_t index = me ? static_cast<int32_t>(me->GetClassId()) - 1 : -1;
    return index >= 0 && index < NPCTalkDialog_cl::kClassCount ? index : -1;
}

std::u16string TalkSpeechMovieFile(const std::u16string& name)
{
    return name + OS::Utf8ToUtf16(GetMovieExtension());
}

// Walks a chain from the row of `id` by the next ids, stopping at the end, at a repeated row or at the limit
// (the last two logged: a loop in the table data).
template <class Visit> void TalkSpeechWalkChain(uint32_t id, Visit&& visit)
{
    std::vector<uint32_t> seen;
    for (const tb_Speech* row = TalkSpeechTables().FindSpeech(id); row; row = TalkSpeechTables().FindSpeech(row->NextSpeechId()))
    {
        // The row is tested before it is visited, so a visitor sees a row at most once: the chain
        // 10, 11, 12, 11 visits 10, 11 and 12 and then stops.
        if (std::find(seen.begin(), seen.end(), row->id) != seen.end() ||
            seen.size() >= NPCTalkDialog_cl::kSpeechChainLimit)
        {
            CDebugLog::GetInstance()->ShowLog(0, "NPCTalkDialog_cl speech chain loops at speech %u", row->id);
            return;
        }
        seen.push_back(row->id);
        // A visitor returns true to end the walk early and false to go on to the next row.
        if (visit(*row)) return;
    }
}

void TalkSpeechRaiseFade(int32_t kind, uint8_t hold)
{
    VScreenFadeSeqObject_cl fade(&VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kScreenFade));
    fade.m_iKind = kind;
    fade.m_fDuration = kTalkSpeechFadeSeconds;
    fade.m_Color = VColorRef(0, 0, 0, 0);
    fade.m_bFlag = hold;
    fade.m_pSender->TriggerCallbacks(&fade);
}

// What one speech puts on screen, gathered first and sent to the movie afterwards. An empty string
// means that the part has nothing to show, and speakerNpcId 0 means that no NPC speaks.
struct TalkSpeechShownSpeech
{
    std::u16string playerFile;
    std::u16string playerName;
    std::u16string text;
    std::u16string npcFile;
    std::u16string npcName;
    int32_t playerArgument = 1;
    int32_t npcArgument = 1;
    uint32_t speakerNpcId = 0;
};

// Fills both sides from the row of the player's class. Without a player, a known class or a class
// row, nothing is filled and the speech shows empty portraits and names.
void TalkSpeechFillClassSpeech(const tb_Speech& speech, TalkSpeechShownSpeech& shown)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t index = TalkSpeechPlayerClassIndex();
    const tb_Class_Speech* row = me && index >= 0 ? TalkSpeechTables().FindClassSpeech(speech.ClassSpeechId()) : nullptr;
    if (!row) return;
    if (const tb_Class_form* form = TalkSpeechTables().FindClassForm(row->classFormIds[index]))
    {
        shown.playerFile = TalkSpeechMovieFile(std::u16string(form->word));
        shown.playerName = me->GetNameW();
    }
    shown.playerArgument = row->f8_13[index];
    // The player's line is written first and the NPC's line below replaces it, so when a class has
    // both texts the NPC's is the one shown.
    if (const TableText* line = TalkSpeechText(row->perClass2[index]))
        shown.text = NPCTalkDialog_cl::_ReplaceSpeechTags(*line);
    shown.speakerNpcId = row->perClass32[index];
    shown.npcArgument = row->f26_31[index];
    if (const TableText* line = TalkSpeechText(row->perClass20[index]))
        shown.text = NPCTalkDialog_cl::_ReplaceSpeechTags(*line);
}

// Needs speakerNpcId, so it runs after either way of filling the speech. An NPC without a portrait
// movie returns before the name is read, which leaves the name plate empty as well.
void TalkSpeechFillSpeaker(TalkSpeechShownSpeech& shown)
{
    const tb_NPC* npc = shown.speakerNpcId != 0 ? TalkSpeechTables().FindNpc(shown.speakerNpcId) : nullptr;
    if (!npc || std::u16string_view(npc->PortraitMovie()) == NPCTalkDialog_cl::kNoneName || std::u16string(npc->PortraitMovie()).empty())
        return;
    shown.npcFile = TalkSpeechMovieFile(std::u16string(npc->PortraitMovie()));
    if (const tb_NPC_Script* name = TalkSpeechTables().FindNpcScript(npc->nameScriptId)) shown.npcName = std::u16string(name->name);
}
} // namespace

void NPCTalkDialog_cl::OpenNpcImage(const std::u16string* file, int32_t number, bool playerSide) const
{
    // A null file leaves the portrait as it is, while an empty string is still sent to the movie.
    // _ShowSpeech relies on the second to replace the portrait of the previous speech.
    if (!file) return;
    InvokeRoot("OpenNpcImg", VScaleformValueArg{*file, number, playerSide});
}

// Shows one speech and makes it the current one; a null speech closes the talk instead. The work
// goes from the history to the portraits, names and text, then to the paging buttons and the fade,
// which the default, quest list and wait states leave out.
void NPCTalkDialog_cl::_ShowSpeech(const tb_Speech* speech)
{
    if (!HasFlashRoot()) return;
    if (!speech)
    {
        CloseAtChainEnd();
        return;
    }
    m_currentSpeech = speech;
    // The shown speech is always pushed, so the back of the history is the speech on screen. A
    // caller that shows a speech already in the history has to pop it first, or it would be there
    // twice.
    m_speechHistory.push_back(speech);
    TalkSpeechShownSpeech shown;
    if (speech->ClassSpeechId() != 0)
    {
        TalkSpeechFillClassSpeech(*speech, shown);
    }
    else
    {
        shown.speakerNpcId = speech->SpeakerNpcId();
        shown.npcArgument = speech->PortraitArgument();
        if (const TableText* text = TalkSpeechText(speech->TextId())) shown.text = _ReplaceSpeechTags(*text);
    }
    TalkSpeechFillSpeaker(shown);
    const std::u16string empty;
    OpenNpcImage(shown.playerFile.empty() ? &empty : &shown.playerFile, shown.playerFile.empty() ? 1 : shown.playerArgument,
                 true);
    OpenNpcImage(shown.npcFile.empty() ? &empty : &shown.npcFile, shown.npcFile.empty() ? 1 : shown.npcArgument, false);
    InvokeRoot("SetNpcName", VScaleformValueArg{shown.npcName, shown.playerName});
    // An empty text is not sent, so the movie is not asked to change the line it already has.
    if (!shown.text.empty()) InvokeRoot("SetSpeechText", VScaleformValueArg{shown.text});
    switch (m_talkState)
    {
    case eNPCTalkState_Default:
    case eNPCTalkState_QuestList:
    case eNPCTalkState_AcceptWait:
    case eNPCTalkState_CompleteWait:
        return;
    default:
        break;
    }
    // The first flag tells whether an available speech follows, the second whether there is an
    // earlier one to return to. The history already holds this speech, so it takes more than one
    // entry to page back.
    InvokeRoot("SetVisbleQuestConvButton",
               VScaleformValueArg{_FindNextSpeech(speech->NextSpeechId()) != nullptr, m_speechHistory.size() > 1, true});
    RaiseSpeechFade(*speech);
}

// A fade-out is raised only while the screen is neither in the faded-out state nor reported as
// done, so consecutive speeches asking for it do not restart it. A fade-in is raised without such
// a test.
void NPCTalkDialog_cl::RaiseSpeechFade(const tb_Speech& speech) const
{
    if (speech.FadeKind() == kTalkSpeechFadeOutKind)
    {
        const UIEnvironment& environment = GetUIEnvironment();
        if (environment.screenFadeState() != NPCTalkDialog_cl::kFadedOutState && !environment.isScreenFadeDone())
            TalkSpeechRaiseFade(kTalkSpeechFadeOutRequest, 1);
    }
    else if (speech.FadeKind() == kTalkSpeechFadeInKind)
    {
        TalkSpeechRaiseFade(kTalkSpeechFadeInRequest, 0);
    }
}

// Tells whether a speech has something to show, so that paging can pass over rows without it. A
// plain speech needs a speaker and a text; a class speech needs one complete side, either the
// player's portrait form with its text or an NPC with its text.
bool NPCTalkDialog_cl::_IsSpeechAvailable(const tb_Speech* speech)
{
    if (!speech) return false;
    if (speech->ClassSpeechId() == 0) return speech->SpeakerNpcId() > 0 && TalkSpeechText(speech->TextId());
    const int32_t index = TalkSpeechPlayerClassIndex();
    const tb_Class_Speech* row = index >= 0 ? TalkSpeechTables().FindClassSpeech(speech->ClassSpeechId()) : nullptr;
    if (!row) return false;
    if (TalkSpeechTables().FindClassForm(row->classFormIds[index]) && TalkSpeechText(row->perClass2[index])) return true;
    return row->perClass32[index] > 0 && TalkSpeechText(row->perClass20[index]);
}

// Returns the first available speech, starting with `id` itself, or null when the rest of the
// chain has none. With 11 lacking its text in the chain 10, 11, 12, a search from 11 returns 12.
const tb_Speech* NPCTalkDialog_cl::_FindNextSpeech(uint32_t id)
{
    const tb_Speech* found = nullptr;
    TalkSpeechWalkChain(id,
              [&found](const tb_Speech& row)
              {
                  if (!_IsSpeechAvailable(&row)) return false;
                  found = &row;
                  return true;
              });
    return found;
}

void NPCTalkDialog_cl::StartSpeechCutScene(const tb_Speech& speech) const
{
    const std::u16string name(speech.CutSceneName());
    // A name that is empty or starts with the character 0 means no cut-scene, so a cut-scene whose
    // name begins with that digit would not be started.
    if (name.empty() || name.front() == u'0') return;
    GetUIEnvironment().startCutScene(WideToStdString(name.c_str()) + ".cut");
}

// Pages forward: the next available speech comes first, then the wait layer or action of the talk
// state, and only then the quest list or the close. The cut-scene belongs to this path; PrevSpeech
// and SkipSpeech show speeches without starting one.
void NPCTalkDialog_cl::NextSpeech()
{
    if (!m_currentSpeech)
    {
        ShowDefaultLayer();
        return;
    }
    if (const tb_Speech* next = _FindNextSpeech(m_currentSpeech->NextSpeechId()))
    {
        StartSpeechCutScene(*next);
        _ShowSpeech(next);
        return;
    }
    if (EndChainToWait()) return;
    switch (m_talkState)
    {
    case eNPCTalkState_AcceptedTalk:
    case eNPCTalkState_ProgressTalk:
    case eNPCTalkState_EpisodeDoneTalk:
        // With something left to do at this NPC the player returns to a freshly built quest list;
        // otherwise the talk closes.
        if (_HasNpcQuestMark())
        {
            _MakeQuestList();
            ShowQuestListLayer();
        }
        else
        {
            CloseAtChainEnd();
        }
        break;
    default:
        break;
    }
}

// Handles the end of a chain that leads to a decision or an action. True means the end is dealt
// with and the caller must do nothing more; false leaves it to the caller's own states.
bool NPCTalkDialog_cl::EndChainToWait()
{
    switch (m_talkState)
    {
    case eNPCTalkState_AcceptTalk:
        // The wait state is set before its layer is shown; in that state _ShowSpeech no longer
        // offers paging or raises fades.
        m_talkState = eNPCTalkState_AcceptWait;
        ShowQuestAcceptLayer();
        return true;
    case eNPCTalkState_CompleteTalk:
        m_talkState = eNPCTalkState_CompleteWait;
        ShowQuestCompleteLayer();
        return true;
    case eNPCTalkState_ConditionTalk:
        _DoQuestAction();
        return true;
    default:
        return false;
    }
}

void NPCTalkDialog_cl::CloseAtChainEnd()
{
    // Keeps a talk that is already closed from being closed again and from blocking the player's
    // jump a second time.
    if (!IsOpen()) return;
    CloseTalk();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetJumpBlock();
}

void NPCTalkDialog_cl::PrevSpeech()
{
    if (m_speechHistory.size() < 2) return;
    // Two entries are popped because _ShowSpeech pushes the shown one again. From A, B, C the
    // first pop drops C, the second takes B out, and showing B leaves A, B.
    m_speechHistory.pop_back();
    const tb_Speech* previous = m_speechHistory.back();
    m_speechHistory.pop_back();
    _ShowSpeech(previous);
}

// Jumps to the end of the chain. The speeches passed over go into the history unseen, so the
// player can still page back through them.
void NPCTalkDialog_cl::SkipSpeech()
{
    if (m_currentSpeech)
        TalkSpeechWalkChain(m_currentSpeech->NextSpeechId(),
                  [this](const tb_Speech& row)
                  {
                      if (_IsSpeechAvailable(&row)) m_speechHistory.push_back(&row);
                      return false;
                  });
    if (EndChainToWait()) return;
    switch (m_talkState)
    {
    case eNPCTalkState_AcceptedTalk:
    case eNPCTalkState_ProgressTalk:
    case eNPCTalkState_EpisodeDoneTalk:
        if (!m_speechHistory.empty())
        {
            // The last entry is popped because _ShowSpeech pushes it again. With 10 on screen and
            // 11 and 12 following, the history becomes 10, 11, 12 and 12 is shown, still with
            // three entries.
            const tb_Speech* last = m_speechHistory.back();
            m_speechHistory.pop_back();
            _ShowSpeech(last);
        }
        break;
    default:
        break;
    }
}

bool NPCTalkDialog_cl::_HasNpcQuestMark() const
{
    CNpc* npc = FindTalkNpc();
    if (!npc) return false;
    // Refreshed before it is read, since the talk may just have changed an episode's status and
    // with it the mark.
    npc->RefreshQuestMark();
    const int32_t mark = npc->GetQuestState();
    return mark == CQuestMgr::kEpisodeIssue || mark == CQuestMgr::kNpcTalkCondition || mark == CQuestMgr::kEpisodeDone;
}

std::u16string NPCTalkDialog_cl::_ReplaceSpeechTags(std::u16string text)
{
    // Looked up once for the whole table. At -1 the class tags stay in the text as written, while
    // the player's name can still be filled in.
    const int32_t classIndex = TalkSpeechPlayerClassIndex();
    // Rows apply in table order to the text as already changed, so a tag brought in by one
    // replacement is still replaced if its own row comes later.
    for (const tb_Speech_tag& row : TalkSpeechTables().GetTable<tb_Speech_tag>())
    {
        const std::u16string tag(row.Tag());
        if (tag.empty()) continue;
        if (row.Kind() == kTalkSpeechClassTextTag && classIndex >= 0)
        {
            if (const TableText* replacement = TalkSpeechText(row.ClassTextId(static_cast<size_t>(classIndex))))
                text = ReplaceAll(std::move(text), tag, *replacement);
        }
        else if (row.Kind() == kTalkSpeechPlayerNameTag && tag == kTalkSpeechPlayerNameTagText)
        {
            if (const CMyPlayer* me = CObjectMng::FindMyPlayer())
                text = ReplaceAll(std::move(text), tag, BoundedText(me->GetNameW(), kTalkSpeechPlayerNameLength));
        }
    }
    return text;
}

void NPCTalkDialog_cl::_CallCompleteSpeechScript() const
{
    if (!m_currentSpeech) return;
    // Starts with the current id so that there is a value to report even if the walk visits no
    // row.
    uint32_t lastId = m_currentSpeech->id;
    // Availability is not tested here: the script gets the id of the chain's last row, even if
    // that row was never shown or the player left the talk earlier. In a looping chain it is the
    // last row before the repeat.
    TalkSpeechWalkChain(m_currentSpeech->id,
              [&lastId](const tb_Speech& row)
              {
                  lastId = row.id;
                  return false;
              });
    IVScriptManager* host = Vision::GetScriptManager();
    VScriptInstance* main = host ? host->GetMainScript() : nullptr;
    if (!main || !main->HasFunction(kTalkSpeechCompleteSpeechHook)) return;
    const std::string id = std::to_string(lastId);
    main->ExecuteFunctionArg(kTalkSpeechCompleteSpeechHook, "s", {VScriptValue(id.c_str())});
}
