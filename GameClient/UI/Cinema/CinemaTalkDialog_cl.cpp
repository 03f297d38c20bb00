/*
 * Connects the plug-in's cinematic talks with the rest of the client. While it is initialized, the
 * dialog listens to six plug-in callbacks, and OnHandleCallback sorts them by sender: lines go to
 * the chat and the subtitle, ends to the server and the main script, movie calls to the movie, and
 * queries are answered in their own data object. It owns two talk objects, the scripted and the
 * common one; a load creates and starts one, and PlayTalk is the shared way to play either. A
 * cut-scene stops both but keeps them, while StopTalks also destroys them.
 */
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"

#include <array>
#include <string_view>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"
#include "Platform/GamePlugin/VScaleformCall_cl.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

#include <cstdlib>

namespace
{
// The endings of the per-class talk files, for classes 1 to 6.
constexpr std::array<std::string_view, 6> kClassFileEndings = {"_PC_A.xml", "_PC_B.xml", "_PC_C.xml",
                                                               "_PC_D.xml", "_PC_E.xml", "_PC_F.xml"};
constexpr std::string_view kXmlExtension = ".xml";

int32_t LocalPlayerClass()
{
    return LocalPlayerView::ClassId();
}

// Marks a talk without a server operation; its end sends no request and does not call
// OnCinemaTalkEnd.
constexpr int32_t kNoOperation = -1;
constexpr const char* kTalkEndHook = "OnCinemaTalkEnd";
constexpr const char* kGroupEndHook = "OnCinemaTalkGroupEnd";
constexpr uint8_t kLastTalkOfGroup = 1;

VisCallback_cl& PlugInCallback(int32_t index)
{
    return VGamePlugInCallbackManager::GetInstance().GetCallback(index);
}

// Does nothing when there is no script manager, no main script or no function of that name, so a
// script may leave a hook undefined.
void CallMainScript(const char* hook, int32_t value)
{
    IVScriptManager* host = Vision::GetScriptManager();
    VScriptInstance* main = host ? host->GetMainScript() : nullptr;
    if (main && main->HasFunction(hook)) main->ExecuteFunctionArg(hook, "i", {value});
}

// The server and the main script learn that the talk of that operation has ended.
void EndOperation(int32_t operationId)
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_OPERATION_END_REQ(operationId);
    CallMainScript(kTalkEndHook, operationId);
}

// The two reports are independent. The last talk of group 3 with operation 12 sends the end
// request for 12, calls OnCinemaTalkEnd with 12 and then OnCinemaTalkGroupEnd with 3; without an
// operation only the group hook is called.
void OnTalkEnd(const VCinemaTalkEndDataObject_cl& end)
{
    if (end.m_iOperationId != kNoOperation) EndOperation(end.m_iOperationId);
    if (end.m_bGroupEnd == kLastTalkOfGroup) CallMainScript(kGroupEndHook, end.m_iGroupId);
}

// The plug-in callbacks the dialog listens to while it lives in the panel.
constexpr int32_t kListenedCallbacks[] = {GamePlugInCallback::kCinemaTalkStop, GamePlugInCallback::kCinemaTalkLine,
                                          GamePlugInCallback::kCinemaTalkEnd, GamePlugInCallback::kCinemaTalkMovieCall,
                                          GamePlugInCallback::kCinemaTalkStringQuery,
                                          GamePlugInCallback::kCinemaTalkQuestQuery};
constexpr const char* kCleanFunction = "CleanSWF";

// Speakers of a talk line and the cinema string's texts: one per player class 1 to 6, then the monster's and
// the NPC's.
constexpr int32_t kSpeakerPlayer = 1;
constexpr int32_t kSpeakerMonster = 2;
constexpr int32_t kSpeakerNpc = 3;
constexpr int32_t kSpeakerPlayerAlso = 4;
constexpr size_t kMonsterText = 6;
constexpr size_t kNpcText = 7;
constexpr int32_t kTalkChatChannel = 14;
constexpr int32_t kTalkChatColour = 11;
constexpr int32_t kTalkSubtitleKind = 0;

struct SpokenLine
{
    std::u16string name;
    std::u16string text;
};

// The shown name of a monster or an NPC, from its script row; empty when the row or its script row is missing.
std::u16string MonsterScriptName(GameTableManager& tables, int32_t monsterId)
{
    // Must come before the cast, which would turn -1 into row id 4294967295.
    if (monsterId < 0) return {};
    const tb_Monster* monster = tables.FindMonster(static_cast<uint32_t>(monsterId));
    const tb_Monster_script* name = monster ? tables.FindMonsterScript(monster->nameScriptId) : nullptr;
    return name ? std::u16string(name->name) : std::u16string();
}

std::u16string NpcScriptName(GameTableManager& tables, int32_t npcId)
{
    if (npcId < 0) return {};
    const tb_NPC* npc = tables.FindNpc(static_cast<uint32_t>(npcId));
    const tb_NPC_Script* name = npc ? tables.FindNpcScript(npc->nameScriptId) : nullptr;
    return name ? std::u16string(name->name) : std::u16string();
}

// The speaker's name and text of the line; both empty for a speaker of no known kind.
SpokenLine SpeakerLine(GameTableManager& tables, const tb_Cinema_String& row, int32_t speakerKind, int32_t speakerId)
{
    if (speakerKind == kSpeakerPlayer || speakerKind == kSpeakerPlayerAlso)
    {
        const int32_t classId = LocalPlayerClass();
        // Classes count from 1 and texts from 0, so class 1 reads texts[0] and class 6 texts[5].
        // Any other class gets an empty text, which OnTalkLine then drops.
        const bool knownClass = classId >= 1 && classId <= static_cast<int32_t>(kClassFileEndings.size());
        return {OS::Utf8ToUtf16(LocalPlayerView::Name()),
                knownClass ? std::u16string(row.texts[classId - 1]) : std::u16string()};
    }
    if (speakerKind == kSpeakerMonster) return {MonsterScriptName(tables, speakerId), row.texts[kMonsterText]};
    if (speakerKind == kSpeakerNpc) return {NpcScriptName(tables, speakerId), row.texts[kNpcText]};
    return {};
}

// A spoken line goes into the chat on one line and, when asked, shows as a subtitle; a text that is empty or
// starts with "0" is not spoken.
void OnTalkLine(const VCinemaTalkLineDataObject_cl& line)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Cinema_String* row = tables ? tables->FindCinemaString(line.m_iStringId) : nullptr;
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // The chat dialog is needed as well as the row: without it the line is dropped before the
    // subtitle step too.
    if (!row || !chat) return;
    SpokenLine spoken = SpeakerLine(*tables, *row, line.m_iSpeakerKind, line.m_iSpeakerId);
    // The empty test has to stand first, because front() on an empty string is undefined.
    if (spoken.text.empty() || spoken.text.front() == u'0') return;
    // Done before both uses, so the subtitle shows the same single-line text as the chat.
    for (char16_t& c : spoken.text)
        if (c == u'\n') c = u' ';
    chat->AddMessage(spoken.name + u" : " + spoken.text, 0, nullptr, kTalkChatChannel, kTalkChatColour, nullptr);
    // The chat already has the line here; a missing flag or a duration of zero or less holds back
    // just the subtitle.
    if (!line.m_bSubtitle || line.m_fDuration <= 0.0f) return;
    if (const InGamePanel_cl* panel = GetInGamePanel())
        InGameNotices::SetSubtitle(*panel, kTalkSubtitleKind, spoken.text, line.m_fDuration);
}

// The names and texts a talk asks for by table and column; nothing is answered for what matches nothing.
constexpr const char* kCinemaColumns[] = {"PC1_String", "PC2_String", "PC3_String", "PC4_String",
                                          "PC5_String", "PC6_String", "MOB_String",  "NPC_String"};

// A query that finds nothing leaves m_wsResult as its sender set it. An empty monster or NPC name
// counts as nothing found, whereas a matching cinema column is taken over even when its text is
// empty.
void AnswerStringQuery(VCinemaTalkStringQuery_cl& query)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    if (query.m_sTable == "tb_Cinema_String")
    {
        if (query.m_iRowId < 0 || query.m_iRowId > UINT16_MAX) return;
        const tb_Cinema_String* row = tables->FindCinemaString(static_cast<uint32_t>(query.m_iRowId));
        // A column's position in kCinemaColumns is its index in texts, so the order of the names
        // must follow the row: "PC1_String" gives texts[0] and "MOB_String" texts[6], the same
        // slot as kMonsterText.
        for (size_t i = 0; row && i < std::size(kCinemaColumns); ++i)
            if (query.m_sColumn == kCinemaColumns[i]) query.m_wsResult = row->texts[i];
    }
    else if (query.m_sTable == "tb_Monster_script" && query.m_sColumn == "Monster_Name_D")
    {
        if (std::u16string name = MonsterScriptName(*tables, query.m_iRowId); !name.empty()) query.m_wsResult = name;
    }
    else if (query.m_sTable == "tb_NPC_Script" && query.m_sColumn == "NPC_Name_D")
    {
        if (std::u16string name = NpcScriptName(*tables, query.m_iRowId); !name.empty()) query.m_wsResult = name;
    }
}

// Answers in text, "1" for yes and "0" for no. A negative quest id or a quest without a state
// gives "0". Condition 0 asks only for the quest, so a found state is enough for "1". A positive
// condition needs IsProgressCondition to return exactly 1, and a negative one gives "0".
void AnswerQuestQuery(VCinemaTalkQuestQuery_cl& query)
{
    CQuestMgr& quests = CQuestMgr::GetInstance();
    if (query.m_iQuestId < 0 || !quests.FindQuestState(static_cast<uint32_t>(query.m_iQuestId)))
        query.m_sResult = "0";
    else if (query.m_iConditionId == 0)
        query.m_sResult = "1";
    else
        query.m_sResult = query.m_iConditionId > 0 &&
                                  quests.IsProgressCondition(static_cast<uint32_t>(query.m_iConditionId)) == 1
                              ? "1"
                              : "0";
}

bool IsInMaze()
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
}

// The class's own file when the data hold it, else the given one; inside the editor always the given one.
std::string ChooseTalkFile(const std::string& fileName, int32_t classId)
{
    // The range test also protects the index classId - 1 further down.
    if (Vision::File.IsInEditor() || classId < 1 || classId > static_cast<int32_t>(kClassFileEndings.size()))
        return fileName;
    // For class 2, "talk.xml" is cut to "talk" and becomes "talk_PC_B.xml"; a name without the
    // extension simply gets the ending added. The size test keeps the subtraction from wrapping
    // round on names shorter than four characters.
    std::string stem = fileName;
    if (stem.size() >= kXmlExtension.size() &&
        std::string_view(stem).substr(stem.size() - kXmlExtension.size()) == kXmlExtension)
        stem.resize(stem.size() - kXmlExtension.size());
    const std::string classFile = stem + std::string(kClassFileEndings[classId - 1]);
    return Vision::File.Exists(classFile) ? classFile : fileName;
}

// The episode number of the current maze's row (the byte the minimap shows as the episode); 0 without a maze row.
int32_t CurrentEpisode()
{
    const tb_Maze_Info* maze = GameWorldManager::GetInstance().GetMazeRow();
    return maze ? maze->VoteLevel() : 0;
}
} // namespace

// Constructor and destructor are defined here and not in the header, because the unique_ptr
// members need the complete VGroupTalkObject to delete it and the header only declares that class.
CinemaTalkDialog_cl::CinemaTalkDialog_cl() = default;
CinemaTalkDialog_cl::~CinemaTalkDialog_cl()
{
    // A handler still registered after its object is gone would be called through a dangling
    // pointer, so the destructor takes the dialog off the callbacks as Deinitialize does.
    for (const int32_t index : kListenedCallbacks)
        PlugInCallback(index) -= this;
}

// Registration and removal walk the same kListenedCallbacks list. Listening to a further callback
// takes an entry there and a branch in OnHandleCallback.
void CinemaTalkDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    for (const int32_t index : kListenedCallbacks)
        PlugInCallback(index) += this;
}

void CinemaTalkDialog_cl::Deinitialize()
{
    // The callbacks are dropped before the base class shuts down, the reverse of the order in
    // Initialize, so that none of them reaches a dialog already partly torn down.
    for (const int32_t index : kListenedCallbacks)
        PlugInCallback(index) -= this;
    QuillmarshDialogBase_cl::Deinitialize();
}

// The talk's movie has handed over its clip: it takes the screen's size.
void CinemaTalkDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // Other registered names end here; only the root clip is sized.
    if (!name || std::string_view(name) != kRootClip) return;
    const CGeneral* general = CGeneral::GetInstance();
    if (!general) return;
    InvokeMovie(kRootClip, "SetSize", VScaleformValueArg{general->m_iScreenWidth, general->m_iScreenHeight});
}

// The data object carries no other type check: the address of its sender selects the branch, and
// each static_cast relies on that callback being triggered with its own data type. A new branch
// must keep this pairing.
void CinemaTalkDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkStop)) StopForCutScene();
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkLine))
        OnTalkLine(*static_cast<VCinemaTalkLineDataObject_cl*>(data));
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkEnd))
        OnTalkEnd(*static_cast<VCinemaTalkEndDataObject_cl*>(data));
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkMovieCall))
        RunMovieCall(*static_cast<VScaleformCall_cl*>(data));
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkStringQuery))
        AnswerStringQuery(*static_cast<VCinemaTalkStringQuery_cl*>(data));
    if (data->m_pSender == &PlugInCallback(GamePlugInCallback::kCinemaTalkQuestQuery))
        AnswerQuestQuery(*static_cast<VCinemaTalkQuestQuery_cl*>(data));
}

// Builds the movie's value from the text form in which the plug-in hands over an argument. The
// kind decides which of the two strings is read: wideText for kWideText, text for the other known
// kinds. An unknown kind gives a default-constructed value.
VScaleformValue CinemaTalkDialog_cl::MovieArgument(int32_t kind, const std::string& text, const std::u16string& wideText)
{
    switch (kind)
    {
    case VScaleformCall_cl::kNumber:
    case VScaleformCall_cl::kMemberNumber:
        // The number passes through float before it is widened again, so "0.1" reaches the movie
        // as about 0.1000000015. Text that does not begin with a number gives 0.
        return VScaleformValue(static_cast<double>(static_cast<float>(std::atof(text.c_str()))));
    case VScaleformCall_cl::kText:
        return VScaleformValue(text.c_str());
    case VScaleformCall_cl::kWideText:
        return VScaleformValue(wideText);
    case VScaleformCall_cl::kBoolean:
        // Only the exact text "1" is true; "true" gives false.
        return VScaleformValue(text == "1");
    case VScaleformCall_cl::kUnsigned:
        return VScaleformValue(static_cast<uint32_t>(std::atoi(text.c_str())));
    case VScaleformCall_cl::kSigned:
        return VScaleformValue(static_cast<int32_t>(std::atoi(text.c_str())));
    default:
        return VScaleformValue();
    }
}

void CinemaTalkDialog_cl::RunMovieCall(const VScaleformCall_cl& call)
{
    // A target that is no display object ends the call here, before the dialog could be opened for
    // it.
    if (!GetMovieValue(call.m_sTarget).IsDisplayObject()) return;
    // Returns ahead of the Toggle below, so a call without arguments leaves a closed dialog
    // closed.
    if (call.m_arguments.empty())
    {
        InvokeMovie(call.m_sTarget, call.m_sFunction, VScaleformValueArg());
        return;
    }
    VScaleformValueArg args(static_cast<uint32_t>(call.m_arguments.size()));
    // An empty entry is skipped but keeps its place: if the second of three is null, the third is
    // still set at index 2.
    for (size_t i = 0; i < call.m_arguments.size(); ++i)
        if (const auto& argument = call.m_arguments[i])
            args.Set(static_cast<uint32_t>(i), MovieArgument(argument->kind, argument->text, argument->wideText));
    // Toggle would close a dialog that is already open, hence the IsOpen test.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && !IsOpen()) panel->Toggle(kDialogType, nullptr);
    InvokeMovie(call.m_sTarget, call.m_sFunction, args);
}

void CinemaTalkDialog_cl::StopForCutScene()
{
    for (VGroupTalkObject* talk : {m_talk.get(), m_commonTalk.get()})
    {
        if (!talk) continue;
        // The operation is asked for and reported before Stop, while the talk is still playing.
        if (const int32_t operation = talk->GetPlayingOperationId(); operation != kNoOperation) EndOperation(operation);
        talk->Stop();
    }
}

void CinemaTalkDialog_cl::LoadCinemaTalk(const std::string& fileName)
{
    m_talk.reset();
    // Read afresh at each load, replacing whatever SetCharacterClass stored; the same value
    // selects the file and goes to the talk object.
    m_characterClass = LocalPlayerClass();
    m_talk = std::make_unique<VGroupTalkObject>(nullptr, nullptr);
    m_talkFile = ChooseTalkFile(fileName, m_characterClass);
    // A new talk is not started yet, also when its file does not load: the next Play starts it.
    m_talkStarted = false;
    if (!m_talk->Load(m_talkFile)) return;
    // The speakers' movies of the last talk go before the new talk's arrive, through the talk's own movie call.
    VisCallback_cl& movieCall = PlugInCallback(GamePlugInCallback::kCinemaTalkMovieCall);
    // The call names movieCall as its sender. As the dialog listens to that callback itself, the
    // trigger comes back through OnHandleCallback into RunMovieCall, which looks up the root clip
    // and invokes the function on it.
    VScaleformCall_cl clean(&movieCall, kRootClip, kCleanFunction);
    movieCall.TriggerCallbacks(&clean);
    // Class and episode are handed over before Start, so the talk has both when it begins.
    m_talk->SetClass(m_characterClass);
    m_talk->SetEpisode(CurrentEpisode());
    m_talk->Start();
    m_talkStarted = true;
}

void CinemaTalkDialog_cl::Play(int32_t talkId)
{
    if (!m_talk) return;
    // After a successful load the talk is already running and this step is skipped. Otherwise the
    // talk is started now, with the class that m_characterClass holds at this moment, which
    // SetCharacterClass may have changed since the load.
    if (!m_talkStarted)
    {
        m_talk->SetClass(m_characterClass);
        m_talk->Start();
    }
    PlayTalk(*m_talk, talkId, false);
}

// Takes the same path as Play but sets the random flag, so the id stands for a group and not for
// one talk.
void CinemaTalkDialog_cl::RamdomPlay(int32_t groupId)
{
    if (!m_talk) return;
    if (!m_talkStarted) m_talk->Start();
    PlayTalk(*m_talk, groupId, true);
}

void CinemaTalkDialog_cl::LoadCommonTalk(const std::string& fileName)
{
    // The existing object is the mark for "loaded once": a second call returns here whatever file
    // it names, until StopTalks has released the object.
    if (m_commonTalk) return;
    m_commonTalk = std::make_unique<VGroupTalkObject>(nullptr, nullptr);
    // Shared with LoadCinemaTalk, so GetTalkFile gives the name from whichever of the two loads
    // set it last.
    m_talkFile = fileName;
    if (!m_commonTalk->Load(fileName)) return;
    // Uses the stored class, which is 1 until LoadCinemaTalk or SetCharacterClass changes it. The
    // file name itself is taken as given, without a search for a class's own file.
    m_commonTalk->SetClass(m_characterClass);
    m_commonTalk->SetEpisode(CurrentEpisode());
    m_commonTalk->Start();
}

void CinemaTalkDialog_cl::PlayCommonTalk(int32_t talkId)
{
    if (m_commonTalk) PlayTalk(*m_commonTalk, talkId, true);
}

// Play, RamdomPlay and PlayCommonTalk do nothing afterwards until the next load. The loop runs
// over the addresses of the unique_ptrs, not over raw pointers, so that reset empties the members
// themselves.
void CinemaTalkDialog_cl::StopTalks()
{
    for (std::unique_ptr<VGroupTalkObject>* talk : {&m_talk, &m_commonTalk})
    {
        if (!*talk) continue;
        (*talk)->Stop();
        talk->reset();
    }
}

// The volume is not stored here; it reaches the talk objects that exist at the time of the call.
void CinemaTalkDialog_cl::SetTalkVolume(float volume)
{
    for (VGroupTalkObject* talk : {m_talk.get(), m_commonTalk.get()})
        if (talk) talk->SetVolume(volume);
}

// Player entity, class and maze state are read at the moment of playing. The class passed here is
// therefore the player's current one, not the m_characterClass kept from loading.
void CinemaTalkDialog_cl::PlayTalk(VGroupTalkObject& talk, int32_t id, bool random)
{
    VisBaseEntity_cl* player = LocalPlayerView::Entity();
    talk.Play(player, id, LocalPlayerClass(), IsInMaze(), random);
}
