/*
 * Ties console command names to the factories of their action classes and registers them with a
 * module. The table is the single place that pairs the two; RegisterObjectListActions walks it in
 * order and skips names that the module already knows. The action objects are not created here,
 * since the module is handed just the factory.
 */
#include "GameClient/Console/ObjectListAction.h"

#include "GameClient/Console/MonsterAiStateAction.h"
#include "GameClient/Console/ActionGradeAction.h"
#include "GameClient/Console/SkillUseAction.h"
#include "GameClient/Console/EquipmentStateAction.h"
#include "GameClient/Console/InteractiveStateAction.h"
#include "GameClient/Console/MoverAttackAction.h"
#include "GameClient/Console/MoverBattleStateAction.h"
#include "GameClient/Console/MoverBuffAction.h"
#include "GameClient/Console/MoverEffectStateAction.h"
#include "GameClient/Console/MoverMessageAction.h"
#include "GameClient/Console/MoverStateAction.h"
#include "GameClient/Console/MyCharacterAction.h"
#include "GameClient/Console/NpcStateAction.h"
#include "GameClient/Console/ObjectShadowsAction.h"
#include "GameClient/Console/OtherPlayersAction.h"
#include "GameClient/Console/PickUpDropAction.h"
#include "GameClient/Console/PreloadStateAction.h"
#include "GameClient/Console/ServerProjectileAction.h"
#include "GameClient/Console/ShadowStateAction.h"
#include "GameClient/Console/SpeechBubbleAction.h"
#include "GameClient/Console/TestDeathAction.h"
#include "GameClient/Console/TransportAction.h"
#include "GameClient/Console/CinemaTalkAction.h"
#include "GameClient/Console/SkillNaviAction.h"
#include "GameClient/Console/MapIconsAction.h"
#include "GameClient/Console/AuthorityLevelAction.h"
#include "Platform/Engine/VModule.h"

namespace
{
// One command: the name typed in the console and the static Create function that makes its action.
struct ActionRow
{
    // Points at a string literal in the table, so it stays valid for the whole run.
    const char* name;
    VModule::ActionFactory create;
};

// A new command needs its header included above and one row here. The names must differ: the
// registration loop looks each one up first, so a later row with a name already registered would
// be skipped. GameObjectAction and MonsterListAction are two instances of one template, each bound
// to its own switch; the other rows name classes of their own.
constexpr ActionRow kObjectListActions[] = {
    {"GameObjectList", &GameObjectAction::Create},
    {"MonsterList", &MonsterListAction::Create},
    {"MoverState", &MoverStateAction::Create},
    {"MyCharacter", &MyCharacterAction::Create},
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
    {"SpeechBubble", &SpeechBubbleAction::Create},
    {"PreloadState", &PreloadStateAction::Create},
};
} // namespace

// The lookup before each registration makes a repeated call harmless: names registered the first
// time are found and passed over. It also means that an action registered earlier under one of
// these names keeps it.
void RegisterObjectListActions(VModule& module)
{
    for (const ActionRow& row : kObjectListActions)
        if (!module.FindAction(row.name)) module.RegisterScriptAction(row.name, "", row.create);
}
