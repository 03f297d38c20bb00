// The script classes of cut-scenes, the party and quests: views of the process-wide cut-scene manager, party
// and quest manager, and the party-member records that scripts make or receive as copies.
#include "GameClient/Script/ScriptSceneClasses.h"

#include <cstdio>
#include <memory>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/OS/TextConvert.h"

using VScript::Attribute;
using VScript::For;

namespace VScript
{
// The static inside the function is built at the first call and is the same object ever after, so
// its address can stand for the class. The class entries below store the function, not the Type,
// and so do not depend on the order in which the files' globals are initialised.
template <> Type& TypeOf<CutSceneManager_cl>()
{
    static Type type{"_p_CutSceneManager_cl", "CutSceneManager_cl *"};
    return type;
}
template <> Type& TypeOf<SPartyInfo>()
{
    static Type type{"_p_SPartyInfo", "SPartyInfo *"};
    return type;
}
template <> Type& TypeOf<CParty>()
{
    static Type type{"_p_CParty", "CParty *"};
    return type;
}
// The party messages' member record: scripts hold and pass it and call nothing on it.
template <> Type& TypeOf<STPartyMemberInfo>()
{
    return Opaque<"_p_ST_PARTY_MEMBER", "ST_PARTY_MEMBER *">();
}
// The game helper's GetQuestMgr in ScriptGameHelperClass.cpp returns this type too. C++ requires
// such a specialisation to be declared before its first use in every file that uses it.
template <> Type& TypeOf<CQuestMgr>()
{
    static Type type{"_p_CQuestMgr", "CQuestMgr *"};
    return type;
}
} // namespace VScript

namespace
{
// ---- CutSceneManager_cl ----
using CutSceneRows = For<CutSceneManager_cl>;
// These rows bind the manager's own methods without wrappers, so argument and result types follow
// its declarations; changing a signature there changes what scripts pass and get.
const VScript::Row kCutSceneMethods[] = {
    CutSceneRows::Method<&CutSceneManager_cl::Clear>("Clear"),
    CutSceneRows::Method<&CutSceneManager_cl::Start>("Start", "TCHAR const *"),
    CutSceneRows::Method<&CutSceneManager_cl::AddGroup>("AddGroup", "TCHAR const *,TCHAR const *"),
    CutSceneRows::Method<&CutSceneManager_cl::StartGroup>("StartGroup", "TCHAR const *"),
    CutSceneRows::Method<&CutSceneManager_cl::Skip>("Skip"),
    CutSceneRows::Method<&CutSceneManager_cl::Pause>("Pause"),
    CutSceneRows::Method<&CutSceneManager_cl::Resume>("Resume"),
    CutSceneRows::Method<&CutSceneManager_cl::IsPlay>("IsPlay"),
    CutSceneRows::Method<&CutSceneManager_cl::IsGroupPlay>("IsGroupPlay", "TCHAR const *"),
    CutSceneRows::Method<&CutSceneManager_cl::IsCutPlay>("IsCutPlay", "TCHAR const *"),
    CutSceneRows::Method<&CutSceneManager_cl::IsPause>("IsPause"),
    CutSceneRows::Method<&CutSceneManager_cl::SkipMessageBox>("SkipMessageBox", "int"),
};
const char* const kCutSceneBases[] = {"VisTypedEngineObject_cl *"};
// The bases list names the direct base alone, while the upcasts also cover VTypedObject, so a
// cut-scene manager can be passed where either type is expected.
const auto kCutSceneUpcasts = CutSceneRows::Upcasts<VisTypedEngineObject_cl, VTypedObject>();

// ---- SPartyInfo ----
// The name of the entry is UTF-16; scripts read and write it as UTF-8, at most this many code units kept.
constexpr size_t kNameUnits = 21;
// Each read converts the field into a new UTF-8 text, so a script holds a copy that later changes
// to the record do not touch.
std::string GetName(SPartyInfo* info)
{
    return OS::Utf16ToUtf8(info->name);
}
void SetName(SPartyInfo* info, const char* value)
{
    // Null empties the name instead of leaving the old one in place.
    info->name = value ? OS::Utf8ToUtf16(value) : std::u16string();
    // The cut comes after the conversion, so the limit counts UTF-16 units and not UTF-8 bytes.
    // Thirty ASCII letters are cut to 21, while 21 Korean syllables, 63 bytes in UTF-8, are kept
    // whole.
    if (info->name.size() > kNameUnits) info->name.resize(kNameUnits);
}
// The plain attributes read and write their field as it is.
template <class T> struct MemberOf;
// Matches a pointer to a data member and takes out the type of the member: for a field declared
// int in SPartyInfo, T is int. This spares the attribute table from repeating the field types.
template <class C, class T> struct MemberOf<T C::*>
{
    using Type = T;
};
template <auto Field> using FieldType = typename MemberOf<decltype(Field)>::Type;
// The field is a template argument and not a parameter, so each field gets a plain function of its
// own, which is the form Property takes as its template arguments.
template <auto Field> FieldType<Field> GetField(SPartyInfo* info)
{
    return info->*Field;
}
// Writes to the record the script holds. For one obtained from GetPartyMember that is a copy, so
// the party itself does not change.
template <auto Field> void SetField(SPartyInfo* info, FieldType<Field> value)
{
    info->*Field = value;
}

using PartyInfoRows = For<SPartyInfo>;
const VScript::Row kPartyInfoConstructor = PartyInfoRows::Constructor("SPartyInfo::SPartyInfo");
// Builds the getter and setter pair for one field: with &SPartyInfo::level, the script's byLevel
// reads through GetField and writes through SetField for that member. No range is checked on the
// way.
template <auto Field> constexpr Attribute FieldProperty(const char* name, const char* type)
{
    return PartyInfoRows::Property<&GetField<Field>, &SetField<Field>>(name, type);
}
// strName has its own pair of functions because it needs the conversion and the length limit; the
// other fields are copied as they are.
const Attribute kPartyInfoAttributes[] = {
    FieldProperty<&SPartyInfo::memberId>("dwMemberID", "DWORD"),
    PartyInfoRows::Property<&GetName, &SetName>("strName", "char [MAX_NAME_SIZE+1]"),
    FieldProperty<&SPartyInfo::level>("byLevel", "BYTE"),
    FieldProperty<&SPartyInfo::classId>("byClass", "BYTE"),
    FieldProperty<&SPartyInfo::mapId>("nMapID", "int"),
    FieldProperty<&SPartyInfo::channel>("nChannel", "int"),
    FieldProperty<&SPartyInfo::hp>("nHP", "int"),
    FieldProperty<&SPartyInfo::login>("bLogin", "bool"),
};

// ---- CParty ----
std::string PartyText(CParty& party)
{
    // The fixed text has 30 characters and an int needs at most 11, so with the closing zero 42
    // bytes suffice and the result is never cut. Three members read "Party : Player Member Count
    // [3]".
    char text[64];
    std::snprintf(text, sizeof text, "Party : Player Member Count [%d]", static_cast<int>(party.GetMemberCount()));
    return text;
}
int32_t IsParty(CParty* party)
{
    return party->IsParty() ? 1 : 0;
}
int32_t PartyHasMember(CParty* party, uint32_t memberId)
{
    return party->IsPartyMember(memberId);
}
int32_t GetPartyMemberCount(CParty* party)
{
    return static_cast<int32_t>(party->GetMemberCount());
}
// A copy the script owns; an index outside the list gives nil.
std::unique_ptr<SPartyInfo> GetPartyMember(CParty* party, int32_t index)
{
    // The sign is tested before the cast, because -1 as a size_t would become a huge index. The
    // upper end is left to GetMember, whose null turns into a null result.
    const SPartyInfo* member = index >= 0 ? party->GetMember(static_cast<size_t>(index)) : nullptr;
    // The unique_ptr passes ownership of the copy to the script. It stays valid when the member
    // leaves the party, but it also does not follow later changes, so a script has to ask again
    // for fresh values.
    return member ? std::make_unique<SPartyInfo>(*member) : nullptr;
}

// A null record adds nothing.
void AddPartyUser(CParty* party, STPartyMemberInfo* record)
{
    if (record) party->AddPartyUser(*record);
}

using PartyRows = For<CParty>;
// Wrappers stand where the manager's form does not suit a script, such as a record taken by
// reference or a size_t count; the other rows bind CParty directly.
const VScript::Row kPartyMethods[] = {
    VScript::ToStringRow(),
    PartyRows::Method<&AddPartyUser>("AddPartyUser", "ST_PARTY_MEMBER *"),
    PartyRows::Method<&CParty::DeletePartyUser>("DeletePartyUser", "DWORD"),
    PartyRows::Method<&CParty::DeleteParty>("DeleteParty"),
    PartyRows::Method<&CParty::ChangePartyLeader>("ChangePartyLeader", "DWORD"),
    PartyRows::Method<&CParty::IsPartyLeader>("IsPartyLeader"),
    PartyRows::Method<&IsParty>("IsParty"),
    PartyRows::Method<&CParty::RefreshPartyUI>("RefreshPartyUI"),
    PartyRows::Method<&PartyHasMember>("IsPartyMember", "DWORD"),
    PartyRows::Method<&CParty::UpdatePartyMemberStatus>("UpdatePartyMemberStatus"),
    PartyRows::Method<&CParty::GetPartyLeaderID>("GetPartyLeaderID"),
    PartyRows::Method<&GetPartyMemberCount>("GetPartyMemberCount"),
    PartyRows::Method<&GetPartyMember>("GetPartyMember", "int"),
};

// ---- CQuestMgr ----
int32_t HasEpisode(CQuestMgr* quests, uint32_t episodeId)
{
    return quests->HasEpisode(episodeId) ? 1 : 0;
}
// The cell is the script's "unsigned long *" proxy; it gets the episode, 0 when the NPC shows nothing.
int32_t GetEpisodeStatusByNPCID(CQuestMgr* quests, uint32_t npcId, unsigned long* cell)
{
    // The local is needed because uint32_t and unsigned long are different types on Windows, so
    // the manager's reference parameter cannot bind to the script's cell. Starting at 0 gives the
    // cell a defined value when no episode is set.
    uint32_t episodeId = 0;
    const int32_t status = quests->GetEpisodeStatusByNPCID(npcId, episodeId);
    // The cell may be null; the script then still gets the status as the result and only loses the
    // episode id.
    if (cell) *cell = episodeId;
    return status;
}
using QuestRows = For<CQuestMgr>;
// A script may make a quest manager of its own, without the player's quest data.
const VScript::Row kQuestMgrConstructor = QuestRows::Constructor("CQuestMgr::CQuestMgr");
// GetEpisodeStatusByNPCID lists "DWORD &" as its second type: the script supplies a cell there
// that is written to, and the status itself comes back as the return value.
const VScript::Row kQuestMethods[] = {
    QuestRows::Method<&CQuestMgr::IsRegisterEpisodeAlarm>("IsRegisterEpisodeAlarm", "DWORD"),
    QuestRows::Method<&HasEpisode>("HasEpisode", "DWORD"),
    QuestRows::Method<&CQuestMgr::GetEpisodeStatus>("GetEpisodeStatus", "DWORD"),
    QuestRows::Method<&CQuestMgr::GetIssueEpisodeFromNPC>("GetIssueEpisodeFromNPC", "DWORD"),
    QuestRows::Method<&GetEpisodeStatusByNPCID>("GetEpisodeStatusByNPCID", "DWORD,DWORD &"),
    QuestRows::Method<&CQuestMgr::GetEpisodeTalkFromNPC>("GetEpisodeTalkFromNPC", "DWORD"),
    QuestRows::Method<&CQuestMgr::IsCompleteEpisode>("IsCompleteEpisode", "DWORD"),
    QuestRows::Method<&CQuestMgr::IsProgressCondition>("IsProgressCondition", "DWORD"),
    QuestRows::Method<&CQuestMgr::IsCompleteCondition>("IsCompleteCondition", "DWORD"),
};
} // namespace

namespace ScriptClasses
{
const VScript::Class kCutSceneManager{.name = "CutSceneManager_cl",
                                      .type = &VScript::TypeOf<CutSceneManager_cl>,
                                      .methods = kCutSceneMethods,
                                      .bases = kCutSceneBases,
                                      .upcasts = kCutSceneUpcasts};
// The destructor matters here, since scripts own both the records they construct and the copies
// from GetPartyMember. The record has attributes but no methods.
const VScript::Class kPartyInfo{.name = "SPartyInfo",
                                .type = &VScript::TypeOf<SPartyInfo>,
                                .constructor = &kPartyInfoConstructor,
                                .destructor = PartyInfoRows::Destructor,
                                .attributes = kPartyInfoAttributes};
// There is no constructor, so a script can only use a party it is given. A text function is set
// but no concatText, matching the method table, which has a ToStringRow and no ConcatRow.
const VScript::Class kParty{
    .name = "CParty", .type = &VScript::TypeOf<CParty>, .methods = kPartyMethods, .text = PartyRows::Text<&PartyText>};
// The destructor serves the managers that scripts construct. The one from the helper's GetQuestMgr
// is the shared instance, which a script must not release.
const VScript::Class kQuestMgr{.name = "CQuestMgr",
                               .type = &VScript::TypeOf<CQuestMgr>,
                               .constructor = &kQuestMgrConstructor,
                               .destructor = QuestRows::Destructor,
                               .methods = kQuestMethods};
} // namespace ScriptClasses
