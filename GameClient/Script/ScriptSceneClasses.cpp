// The script classes of cut-scenes, the party and quests: views of the process-wide cut-scene manager, party
// and quest manager, and the party-member records that scripts make or receive as copies.
#include "GameClient/Script/ScriptSceneClasses.h"

#include <cstdio>
#include <memory>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/OS/TextConvert.h"

using VScript::Attribute;
using VScript::For;
using VScript::Row;

namespace VScript
{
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
template <> Type& TypeOf<CQuestMgr>()
{
    static Type type{"_p_CQuestMgr", "CQuestMgr *"};
    return type;
}
} // namespace VScript

namespace
{
// ---- CutSceneManager_cl ----
using C = For<CutSceneManager_cl>;
const Row kCutSceneMethods[] = {
    C::Method<&CutSceneManager_cl::Clear>("Clear"),
    C::Method<&CutSceneManager_cl::Start>("Start", "TCHAR const *"),
    C::Method<&CutSceneManager_cl::AddGroup>("AddGroup", "TCHAR const *,TCHAR const *"),
    C::Method<&CutSceneManager_cl::StartGroup>("StartGroup", "TCHAR const *"),
    C::Method<&CutSceneManager_cl::Skip>("Skip"),
    C::Method<&CutSceneManager_cl::Pause>("Pause"),
    C::Method<&CutSceneManager_cl::Resume>("Resume"),
    C::Method<&CutSceneManager_cl::IsPlay>("IsPlay"),
    C::Method<&CutSceneManager_cl::IsGroupPlay>("IsGroupPlay", "TCHAR const *"),
    C::Method<&CutSceneManager_cl::IsCutPlay>("IsCutPlay", "TCHAR const *"),
    C::Method<&CutSceneManager_cl::IsPause>("IsPause"),
    C::Method<&CutSceneManager_cl::SkipMessageBox>("SkipMessageBox", "int"),
};
const char* const kCutSceneBases[] = {"VisTypedEngineObject_cl *"};
const auto kCutSceneUpcasts = C::Upcasts<VisTypedEngineObject_cl, VTypedObject>();

// ---- SPartyInfo ----
// The name of the entry is UTF-16; scripts read and write it as UTF-8, at most this many code units kept.
constexpr size_t kNameUnits = 21;
uint32_t GetMemberId(SPartyInfo* info)
{
    return info->memberId;
}
void SetMemberId(SPartyInfo* info, uint32_t value)
{
    info->memberId = value;
}
std::string GetName(SPartyInfo* info)
{
    return OS::Utf16ToUtf8(info->name);
}
void SetName(SPartyInfo* info, const char* value)
{
    info->name = value ? OS::Utf8ToUtf16(value) : std::u16string();
    if (info->name.size() > kNameUnits) info->name.resize(kNameUnits);
}
uint8_t GetLevel(SPartyInfo* info)
{
    return info->level;
}
void SetLevel(SPartyInfo* info, uint8_t value)
{
    info->level = value;
}
uint8_t GetClass(SPartyInfo* info)
{
    return info->classId;
}
void SetClass(SPartyInfo* info, uint8_t value)
{
    info->classId = value;
}
int32_t GetMapId(SPartyInfo* info)
{
    return info->mapId;
}
void SetMapId(SPartyInfo* info, int32_t value)
{
    info->mapId = value;
}
int32_t GetChannel(SPartyInfo* info)
{
    return info->channel;
}
void SetChannel(SPartyInfo* info, int32_t value)
{
    info->channel = value;
}
int32_t GetHp(SPartyInfo* info)
{
    return info->hp;
}
void SetHp(SPartyInfo* info, int32_t value)
{
    info->hp = value;
}
bool GetLogin(SPartyInfo* info)
{
    return info->login;
}
void SetLogin(SPartyInfo* info, bool value)
{
    info->login = value;
}

using I = For<SPartyInfo>;
const Row kPartyInfoConstructor = I::Constructor("SPartyInfo::SPartyInfo");
const Attribute kPartyInfoAttributes[] = {
    I::Property<&GetMemberId, &SetMemberId>("dwMemberID", "DWORD"),
    I::Property<&GetName, &SetName>("strName", "char [MAX_NAME_SIZE+1]"),
    I::Property<&GetLevel, &SetLevel>("byLevel", "BYTE"),
    I::Property<&GetClass, &SetClass>("byClass", "BYTE"),
    I::Property<&GetMapId, &SetMapId>("nMapID", "int"),
    I::Property<&GetChannel, &SetChannel>("nChannel", "int"),
    I::Property<&GetHp, &SetHp>("nHP", "int"),
    I::Property<&GetLogin, &SetLogin>("bLogin", "bool"),
};

// ---- CParty ----
std::string PartyText(CParty& party)
{
    char text[64];
    std::snprintf(text, sizeof text, "Party : Player Member Count [%d]", static_cast<int>(party.GetMemberCount()));
    return text;
}
int32_t IsParty(CParty* party)
{
    return party->IsParty() ? 1 : 0;
}
int32_t IsPartyMember(CParty* party, uint32_t memberId)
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
    const SPartyInfo* member = index >= 0 ? party->GetMember(static_cast<size_t>(index)) : nullptr;
    return member ? std::make_unique<SPartyInfo>(*member) : nullptr;
}

using P = For<CParty>;
const Row kPartyMethods[] = {
    VScript::ToStringRow(),
    P::Method<&CParty::DeletePartyUser>("DeletePartyUser", "DWORD"),
    P::Method<&CParty::DeleteParty>("DeleteParty"),
    P::Method<&CParty::ChangePartyLeader>("ChangePartyLeader", "DWORD"),
    P::Method<&CParty::IsPartyLeader>("IsPartyLeader"),
    P::Method<&IsParty>("IsParty"),
    P::Method<&IsPartyMember>("IsPartyMember", "DWORD"),
    P::Method<&CParty::GetPartyLeaderID>("GetPartyLeaderID"),
    P::Method<&GetPartyMemberCount>("GetPartyMemberCount"),
    P::Method<&GetPartyMember>("GetPartyMember", "int"),
};

// ---- CQuestMgr ----
int32_t HasEpisode(CQuestMgr* quests, uint32_t episodeId)
{
    return quests->HasEpisode(episodeId) ? 1 : 0;
}
using Q = For<CQuestMgr>;
const Row kQuestMethods[] = {
    Q::Method<&HasEpisode>("HasEpisode", "DWORD"),
};
} // namespace

namespace ScriptClasses
{
const VScript::Class kCutSceneManager{.name = "CutSceneManager_cl",
                                      .type = &VScript::TypeOf<CutSceneManager_cl>,
                                      .methods = kCutSceneMethods,
                                      .bases = kCutSceneBases,
                                      .upcasts = kCutSceneUpcasts};
const VScript::Class kPartyInfo{.name = "SPartyInfo",
                                .type = &VScript::TypeOf<SPartyInfo>,
                                .constructor = &kPartyInfoConstructor,
                                .destructor = I::Destructor,
                                .attributes = kPartyInfoAttributes};
const VScript::Class kParty{
    .name = "CParty", .type = &VScript::TypeOf<CParty>, .methods = kPartyMethods, .text = P::Text<&PartyText>};
const VScript::Class kQuestMgr{.name = "CQuestMgr", .type = &VScript::TypeOf<CQuestMgr>, .methods = kQuestMethods};
} // namespace ScriptClasses
