#pragma once
// The type entries and class records of the script classes of cut-scenes, the party and quests.
#include "Platform/Engine/VScriptBinding.h"

class CutSceneManager_cl;
class CParty;
class CQuestMgr;
struct SPartyInfo;
struct STPartyMemberInfo;

namespace VScript
{
template <> Type& TypeOf<CutSceneManager_cl>();
template <> Type& TypeOf<SPartyInfo>();
template <> Type& TypeOf<CParty>();
template <> Type& TypeOf<STPartyMemberInfo>();
template <> Type& TypeOf<CQuestMgr>();
} // namespace VScript

namespace ScriptClasses
{
extern const VScript::Class kCutSceneManager;
extern const VScript::Class kPartyInfo;
extern const VScript::Class kParty;
extern const VScript::Class kQuestMgr;
} // namespace ScriptClasses
