/*
 * Holds a table that pairs console command names with the factories of their actions, and offers
 * those pairs to a module. The name is the key throughout: the module is asked for it first, and a
 * row is registered only when nothing is found under it.
 */
#include "GameClient/GameObject/ObjectListAction.h"

#include "GameClient/AI/MonsterAiStateAction.h"
#include "GameClient/Action/ActionGradeAction.h"
#include "GameClient/Action/SkillUseAction.h"
#include "GameClient/GameObject/EquipmentStateAction.h"
#include "GameClient/GameObject/InteractiveStateAction.h"
#include "GameClient/GameObject/MoverAttackAction.h"
#include "GameClient/GameObject/MoverBattleStateAction.h"
#include "GameClient/GameObject/MoverBuffAction.h"
#include "GameClient/GameObject/MoverEffectStateAction.h"
#include "GameClient/GameObject/MoverMessageAction.h"
#include "GameClient/GameObject/MoverStateAction.h"
#include "GameClient/GameObject/NpcStateAction.h"
#include "GameClient/GameObject/ObjectShadowsAction.h"
#include "GameClient/GameObject/OtherPlayersAction.h"
#include "GameClient/GameObject/Player/AuthorityLevelAction.h"
#include "GameClient/GameObject/PickUpDropAction.h"
#include "GameClient/GameObject/ServerProjectileAction.h"
#include "GameClient/GameObject/ShadowStateAction.h"
#include "GameClient/GameObject/TestDeathAction.h"
#include "GameClient/GameObject/TransportAction.h"
#include "GameClient/UI/Cinema/CinemaTalkAction.h"
#include "GameClient/UI/InGame/SkillNaviAction.h"
#include "GameClient/UI/Map/MapIconsAction.h"
#include "Platform/Engine/VModule.h"

namespace
{
// One command: the name typed at the console and the function that makes its action. The names are
// string literals, so the pointers stay valid for the whole run.
struct ActionRow
{
    const char* name;
    VModule::ActionFactory create;
};

// A new command needs a row here and the include of its header. The name need not match the class:
// "Authority" makes an AuthorityLevelAction. Names should stay unique, since a second row with a
// name already registered would be passed over.
constexpr ActionRow kObjectListActions[] = {
    {"GameObjectList", &GameObjectAction::Create},
    {"MonsterList", &MonsterListAction::Create},
    {"MoverState", &MoverStateAction::Create},
    {"MonsterAiState", &MonsterAiStateAction::Create},
    {"MoverAttack", &MoverAttackAction::Create},
    {"MoverBattle", &MoverBattleStateAction::Create},
    {"SkillUse", &SkillUseAction::Create},
    {"ActionGrade", &ActionGradeAction::Create},
    {"EquipmentState", &EquipmentStateAction::Create},
    {"OtherPlayers", &OtherPlayersAction::Create},
    {"PickUpDrop", &PickUpDropAction::Create},
    {"MoverBuff", &MoverBuffAction::Create},
    {"MoverMessage", &MoverMessageAction::Create},
    {"MoverEffectState", &MoverEffectStateAction::Create},
    {"InteractiveState", &InteractiveStateAction::Create},
    {"TestDeath", &TestDeathAction::Create},
    {"Transport", &TransportAction::Create},
    {"SkillNavi", &SkillNaviAction::Create},
    {"CinemaTalk", &CinemaTalkAction::Create},
    {"MapIcons", &MapIconsAction::Create},
    {"NpcState", &NpcStateAction::Create},
    {"ServerProjectile", &ServerProjectileAction::Create},
    {"ObjectShadows", &ObjectShadowsAction::Create},
    {"ShadowState", &ShadowStateAction::Create},
    {"Authority", &AuthorityLevelAction::Create},
};
} // namespace

// Creates no action itself; it only hands the factories to the module.
void RegisterObjectListActions(VModule& module)
{
    // A command that is already present keeps its factory: if the module knows "MapIcons", that
    // row is skipped and the loop goes on with the next.
    for (const ActionRow& row : kObjectListActions)
        if (!module.FindAction(row.name)) module.RegisterScriptAction(row.name, "", row.create);
}
