// The NPC talk's speech chain: one speech shown with its portraits, name plate and tags replaced, paging forwards,
// backwards and to the end, the cut-scenes and fades a speech asks for, what the end of a chain does in each talk
// state, and the main script told of a completed chain. Chains come from the tables: a chain that runs into
// itself is stopped at the first repeated speech, or after kSpeechChainLimit speeches.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kCompleteSpeechHook = "OnCompleteNPCSpeech";
constexpr const char* kMovieExtension = ".gfx";
constexpr uint8_t kFadeOutKind = 1;
constexpr uint8_t kFadeInKind = 2;
constexpr float kSpeechFadeSeconds = 1.0f;
constexpr int32_t kFadeInRequest = 0;
constexpr int32_t kFadeOutRequest = 1;
constexpr uint8_t kClassTextTag = 0;
constexpr uint8_t kPlayerNameTag = 3;
constexpr const char16_t* kPlayerNameTagText = u"%username%";
constexpr size_t kPlayerNameLength = 255;

GameTableManager& SpeechTables()
{
    return *GameTableManager::GetInstance();
}

const std::u16string* SpeechText(uint32_t textId)
{
    const tb_Speech_String* row = SpeechTables().FindSpeechString(textId);
    return row ? &static_cast<const std::u16string&>(row->text) : nullptr;
}

// The player's class index 0..5; -1 without a player or outside the six classes.
int32_t PlayerClassIndex()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t index = me ? static_cast<int32_t>(me->GetClassId()) - 1 : -1;
    return index >= 0 && index < NPCTalkDialog_cl::kClassCount ? index : -1;
}

std::u16string MovieFile(const std::u16string& name)
{
    return name + OS::Utf8ToUtf16(kMovieExtension);
}

// Walks a chain from the row of `id` by the next ids, stopping at the end, at a repeated row or at the limit
// (the last two logged: a loop in the table data).
template <class Visit> void WalkChain(uint32_t id, Visit&& visit)
{
    std::vector<uint32_t> seen;
    for (const tb_Speech* row = SpeechTables().FindSpeech(id); row; row = SpeechTables().FindSpeech(row->NextSpeechId()))
    {
        if (std::find(seen.begin(), seen.end(), row->id) != seen.end() ||
            seen.size() >= NPCTalkDialog_cl::kSpeechChainLimit)
        {
            CDebugLog::GetInstance()->ShowLog(0, "NPCTalkDialog_cl speech chain loops at speech %u", row->id);
            return;
        }
        seen.push_back(row->id);
        if (visit(*row)) return;
    }
}

void RaiseFade(int32_t kind, uint8_t hold)
{
    VScreenFadeSeqObject_cl fade(&VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kScreenFade));
    fade.m_iKind = kind;
    fade.m_fDuration = kSpeechFadeSeconds;
    fade.m_Color = VColorRef(0, 0, 0, 0);
    fade.m_bFlag = hold;
    fade.m_pSender->TriggerCallbacks(&fade);
}

struct ShownSpeech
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

void FillClassSpeech(const tb_Speech& speech, ShownSpeech& shown)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t index = PlayerClassIndex();
    const tb_Class_Speech* row = me && index >= 0 ? SpeechTables().FindClassSpeech(speech.ClassSpeechId()) : nullptr;
    if (!row) return;
    if (const tb_Class_form* form = SpeechTables().FindClassForm(row->classFormIds[index]))
    {
        shown.playerFile = MovieFile(std::u16string(form->word));
        shown.playerName = me->GetNameW();
    }
    shown.playerArgument = row->f8_13[index];
    if (const std::u16string* line = SpeechText(row->perClass2[index]))
        shown.text = NPCTalkDialog_cl::_ReplaceSpeechTags(*line);
    shown.speakerNpcId = row->perClass32[index];
    shown.npcArgument = row->f26_31[index];
    if (const std::u16string* line = SpeechText(row->perClass20[index]))
        shown.text = NPCTalkDialog_cl::_ReplaceSpeechTags(*line);
}

void FillSpeaker(ShownSpeech& shown)
{
    const tb_NPC* npc = shown.speakerNpcId != 0 ? SpeechTables().FindNpc(shown.speakerNpcId) : nullptr;
    if (!npc || std::u16string_view(npc->PortraitMovie()) == NPCTalkDialog_cl::kNoneName || std::u16string(npc->PortraitMovie()).empty())
        return;
    shown.npcFile = MovieFile(std::u16string(npc->PortraitMovie()));
    if (const tb_NPC_Script* name = SpeechTables().FindNpcScript(npc->nameScriptId)) shown.npcName = std::u16string(name->name);
}
} // namespace

void NPCTalkDialog_cl::OpenNpcImage(const std::u16string* file, int32_t number, bool playerSide) const
{
    if (!file) return;
    InvokeRoot("OpenNpcImg", VScaleformValueArg{*file, number, playerSide});
}

void NPCTalkDialog_cl::_ShowSpeech(const tb_Speech* speech)
{
    if (!HasFlashRoot()) return;
    if (!speech)
    {
        CloseAtChainEnd();
        return;
    }
    m_currentSpeech = speech;
    m_speechHistory.push_back(speech);
    ShownSpeech shown;
    if (speech->ClassSpeechId() != 0)
    {
        FillClassSpeech(*speech, shown);
    }
    else
    {
        shown.speakerNpcId = speech->SpeakerNpcId();
        shown.npcArgument = speech->PortraitArgument();
        if (const std::u16string* text = SpeechText(speech->TextId())) shown.text = _ReplaceSpeechTags(*text);
    }
    FillSpeaker(shown);
    const std::u16string empty;
    OpenNpcImage(shown.playerFile.empty() ? &empty : &shown.playerFile, shown.playerFile.empty() ? 1 : shown.playerArgument,
                 true);
    OpenNpcImage(shown.npcFile.empty() ? &empty : &shown.npcFile, shown.npcFile.empty() ? 1 : shown.npcArgument, false);
    InvokeRoot("SetNpcName", VScaleformValueArg{shown.npcName, shown.playerName});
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
    InvokeRoot("SetVisbleQuestConvButton",
               VScaleformValueArg{_FindNextSpeech(speech->NextSpeechId()) != nullptr, m_speechHistory.size() > 1, true});
    RaiseSpeechFade(*speech);
}

void NPCTalkDialog_cl::RaiseSpeechFade(const tb_Speech& speech) const
{
    if (speech.FadeKind() == kFadeOutKind)
    {
        const VGameHelper& helper = VGameHelper::Instance();
        if (helper.GetScreenFadeState() != NPCTalkDialog_cl::kFadedOutState && !helper.IsScreenFadeDone()) RaiseFade(kFadeOutRequest, 1);
    }
    else if (speech.FadeKind() == kFadeInKind)
    {
        RaiseFade(kFadeInRequest, 0);
    }
}

bool NPCTalkDialog_cl::_IsSpeechAvailable(const tb_Speech* speech)
{
    if (!speech) return false;
    if (speech->ClassSpeechId() == 0) return speech->SpeakerNpcId() > 0 && SpeechText(speech->TextId());
    const int32_t index = PlayerClassIndex();
    const tb_Class_Speech* row = index >= 0 ? SpeechTables().FindClassSpeech(speech->ClassSpeechId()) : nullptr;
    if (!row) return false;
    if (SpeechTables().FindClassForm(row->classFormIds[index]) && SpeechText(row->perClass2[index])) return true;
    return row->perClass32[index] > 0 && SpeechText(row->perClass20[index]);
}

const tb_Speech* NPCTalkDialog_cl::_FindNextSpeech(uint32_t id)
{
    const tb_Speech* found = nullptr;
    WalkChain(id,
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
    CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (!cutScenes || name.empty() || name.front() == u'0') return;
    cutScenes->Start((WideToStdString(name.c_str()) + ".cut").c_str());
}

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

bool NPCTalkDialog_cl::EndChainToWait()
{
    switch (m_talkState)
    {
    case eNPCTalkState_AcceptTalk:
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
    if (!IsOpen()) return;
    CloseTalk();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetJumpBlock();
}

void NPCTalkDialog_cl::PrevSpeech()
{
    if (m_speechHistory.size() < 2) return;
    m_speechHistory.pop_back();
    const tb_Speech* previous = m_speechHistory.back();
    m_speechHistory.pop_back();
    _ShowSpeech(previous);
}

void NPCTalkDialog_cl::SkipSpeech()
{
    if (m_currentSpeech)
        WalkChain(m_currentSpeech->NextSpeechId(),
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
    npc->RefreshQuestMark();
    const int32_t mark = npc->GetQuestState();
    return mark == CQuestMgr::kEpisodeIssue || mark == CQuestMgr::kNpcTalkCondition || mark == CQuestMgr::kEpisodeDone;
}

std::u16string NPCTalkDialog_cl::_ReplaceSpeechTags(std::u16string text)
{
    const int32_t classIndex = PlayerClassIndex();
    for (const tb_Speech_tag& row : SpeechTables().GetTable<tb_Speech_tag>())
    {
        const std::u16string tag(row.Tag());
        if (tag.empty()) continue;
        if (row.Kind() == kClassTextTag && classIndex >= 0)
        {
            if (const std::u16string* replacement = SpeechText(row.ClassTextId(static_cast<size_t>(classIndex))))
                text = ReplaceAll(std::move(text), tag, *replacement);
        }
        else if (row.Kind() == kPlayerNameTag && tag == kPlayerNameTagText)
        {
            if (const CMyPlayer* me = CObjectMng::FindMyPlayer())
                text = ReplaceAll(std::move(text), tag, BoundedText(me->GetNameW(), kPlayerNameLength));
        }
    }
    return text;
}

void NPCTalkDialog_cl::_CallCompleteSpeechScript() const
{
    if (!m_currentSpeech) return;
    uint32_t lastId = m_currentSpeech->id;
    WalkChain(m_currentSpeech->id,
              [&lastId](const tb_Speech& row)
              {
                  lastId = row.id;
                  return false;
              });
    IVScriptManager* host = Vision::GetScriptManager();
    VScriptInstance* main = host ? host->GetMainScript() : nullptr;
    if (!main || !main->HasFunction(kCompleteSpeechHook)) return;
    const std::string id = std::to_string(lastId);
    main->ExecuteFunctionArg(kCompleteSpeechHook, "s", {VScriptValue(id.c_str())});
}
