/*
 * Holds the table that connects the names typed at the console with the factories of the action
 * classes, and registers it at the program module. RegisterConsoleActions walks the table once,
 * skips the names the module already knows and then lets SoundConsoleActions add its own commands
 * to the engine module. No action object is created here: the module receives the address of each
 * class's Create function and can make the action when it needs one. To add a command to the
 * table, include its header above and give it a row.
 */
#include "GameClient/Console/ConsoleActions.h"

#include "GameClient/Console/AchievementStateAction.h"
#include "GameClient/Console/ActionGradeAction.h"
#include "GameClient/Console/ArenaStateAction.h"
#include "GameClient/Console/AuthorityLevelAction.h"
#include "GameClient/Console/CameraConsoleAction.h"
#include "GameClient/Console/CashShopAction.h"
#include "GameClient/Console/ChangemapCommand.h"
#include "GameClient/Console/CinemaTalkAction.h"
#include "GameClient/Console/CommunityAction.h"
#include "GameClient/Console/CrossHairStateAction.h"
#include "GameClient/Console/DisplayStateAction.h"
#include "GameClient/Console/EquipmentStateAction.h"
#include "GameClient/Console/ExchangePreviewAction.h"
#include "GameClient/Console/ForceStateAction.h"
#include "GameClient/Console/HelperStateAction.h"
#include "GameClient/Console/InteractiveStateAction.h"
#include "GameClient/Console/ItemEnhanceAction.h"
#include "GameClient/Console/ItemRecordsAction.h"
#include "GameClient/Console/KeyBindingAction.h"
#include "GameClient/Console/LeagueBoardStateAction.h"
#include "GameClient/Console/LeagueStateAction.h"
#include "GameClient/Console/MapIconsAction.h"
#include "GameClient/Console/MazeStateAction.h"
#include "GameClient/Console/MissionStateAction.h"
#include "GameClient/Console/MonsterAiStateAction.h"
#include "GameClient/Console/MoverAttackAction.h"
#include "GameClient/Console/MoverBattleStateAction.h"
#include "GameClient/Console/MoverBuffAction.h"
#include "GameClient/Console/MoverEffectStateAction.h"
#include "GameClient/Console/MoverMessageAction.h"
#include "GameClient/Console/MoverStateAction.h"
#include "GameClient/Console/MyCharacterAction.h"
#include "GameClient/Console/MyRoomStateAction.h"
#include "GameClient/Console/NpcStateAction.h"
#include "GameClient/Console/ObjectListAction.h"
#include "GameClient/Console/ObjectShadowsAction.h"
#include "GameClient/Console/OptionDialogAction.h"
#include "GameClient/Console/OtherPlayersAction.h"
#include "GameClient/Console/PickUpDropAction.h"
#include "GameClient/Console/PreloadStateAction.h"
#include "GameClient/Console/QuickSlotAction.h"
#include "GameClient/Console/ServerProjectileAction.h"
#include "GameClient/Console/ShadowStateAction.h"
#include "GameClient/Console/ShopStateAction.h"
#include "GameClient/Console/ShowScaleformAction.h"
#include "GameClient/Console/SkillNaviAction.h"
#include "GameClient/Console/SkillUseAction.h"
#include "GameClient/Console/SoundConsoleActions.h"
#include "GameClient/Console/SoundStateAction.h"
#include "GameClient/Console/SpeechBubbleAction.h"
#include "GameClient/Console/SystemWindowAction.h"
#include "GameClient/Console/TeleportListAction.h"
#include "GameClient/Console/TestDeathAction.h"
#include "GameClient/Console/TransportAction.h"
#include "GameClient/Console/WebViewStateAction.h"
#include "GameClient/Console/WorldEventStateAction.h"
#include "GameClient/Console/WorldMapAction.h"
#include "GameClient/Console/WorldModeStateAction.h"
#include "Platform/Engine/VModule.h"

namespace
{
// One command as the module's registration call wants it. The rows are plain pointers without
// ownership, which works because they refer to string literals, static class constants and static
// functions, all of which last as long as the program.
struct ConsoleActionRow
{
    // The word typed at the console and also the key for the duplicate test, so it should be
    // unique within the table.
    const char* name;
    // The usage text handed over with the name. It is an empty string, not null, for the commands
    // that bring no text of their own.
    const char* help;
    // Points to a static function that takes no arguments and returns a new action owned by the
    // caller through a unique_ptr.
    VModule::ActionFactory create;
};

// The typed name is set here and needn't follow the class name: "League" creates a
// LeagueStateAction, "Authority" an AuthorityLevelAction and "MoverBattle" a
// MoverBattleStateAction. Renaming a class therefore leaves the command as it was, while changing
// a string here changes what has to be typed. Three rows (ShowScaleformAction, CameraConsoleAction
// and ChangemapCommand) take name and help from constants of their class, so for those the text is
// changed in the class header. Being constexpr, the table is built at compile time and doesn't
// depend on the order in which other globals are initialised.
constexpr ConsoleActionRow kConsoleActions[] = {
    {ShowScaleformAction::kName, ShowScaleformAction::kHelp, &ShowScaleformAction::Create},
    {"AchievementState", "", &AchievementStateAction::Create},
    {"ArenaState", "", &ArenaStateAction::Create},
    {"MazeState", "", &MazeStateAction::Create},
    {"MyRoomState", "", &MyRoomStateAction::Create},
    {CameraConsoleAction::kName, CameraConsoleAction::kHelp, &CameraConsoleAction::Create},
    {ChangemapCommand::kName, ChangemapCommand::kHelp, &ChangemapCommand::Create},
    {"ForceState", "", &ForceStateAction::Create},
    {"LeagueBoardState", "", &LeagueBoardStateAction::Create},
    {"KeyBinding", "", &KeyBindingAction::Create},
    {"HelperState", "", &HelperStateAction::Create},
    {"ShopState", "", &ShopStateAction::Create},
    {"WorldEventState", "", &WorldEventStateAction::Create},
    {"WorldModeState", "", &WorldModeStateAction::Create},
    {"GameObjectList", "", &GameObjectAction::Create},
    {"MonsterList", "", &MonsterListAction::Create},
    {"MoverState", "", &MoverStateAction::Create},
    {"MyCharacter", "", &MyCharacterAction::Create},
    {"MonsterAiState", "", &MonsterAiStateAction::Create},
    {"MoverAttack", "", &MoverAttackAction::Create},
    {"MoverBattle", "", &MoverBattleStateAction::Create},
    {"SkillUse", "", &SkillUseAction::Create},
    {"ActionGrade", "", &ActionGradeAction::Create},
    {"EquipmentState", "", &EquipmentStateAction::Create},
    {"OtherPlayers", "", &OtherPlayersAction::Create},
    {"PickUpDrop", "", &PickUpDropAction::Create},
    {"MoverBuff", "", &MoverBuffAction::Create},
    {"MoverMessage", "", &MoverMessageAction::Create},
    {"MoverEffectState", "", &MoverEffectStateAction::Create},
    {"InteractiveState", "", &InteractiveStateAction::Create},
    {"TestDeath", "", &TestDeathAction::Create},
    {"Transport", "", &TransportAction::Create},
    {"SkillNavi", "", &SkillNaviAction::Create},
    {"CinemaTalk", "", &CinemaTalkAction::Create},
    {"MapIcons", "", &MapIconsAction::Create},
    {"NpcState", "", &NpcStateAction::Create},
    {"ServerProjectile", "", &ServerProjectileAction::Create},
    {"ObjectShadows", "", &ObjectShadowsAction::Create},
    {"ShadowState", "", &ShadowStateAction::Create},
    {"Authority", "", &AuthorityLevelAction::Create},
    {"SpeechBubble", "", &SpeechBubbleAction::Create},
    {"PreloadState", "", &PreloadStateAction::Create},
    {"QuickSlot", "", &QuickSlotAction::Create},
    {"CrossHairState", "", &CrossHairStateAction::Create},
    {"ItemRecords", "", &ItemRecordsAction::Create},
    {"League", "", &LeagueStateAction::Create},
    {"Community", "", &CommunityAction::Create},
    {"MissionState", "", &MissionStateAction::Create},
    {"ItemEnhance", "", &ItemEnhanceAction::Create},
    {"OptionDialog", "", &OptionDialogAction::Create},
    {"SystemWindow", "", &SystemWindowAction::Create},
    {"CashShop", "", &CashShopAction::Create},
    {"ExchangePreview", "", &ExchangePreviewAction::Create},
    {"TeleportList", "", &TeleportListAction::Create},
    {"WorldMap", "", &WorldMapAction::Create},
    {"SoundState", "", &SoundStateAction::Create},
    {"WebViewState", "", &WebViewStateAction::Create},
    {"DisplayState", "", &DisplayStateAction::Create},
};
} // namespace

// The two modules have separate roles: the table goes to program, the sound commands to engine.
// Both are VModule references, so the compiler won't notice if a caller swaps them.
void RegisterConsoleActions(VModule& program, VModule& engine)
{
    // Asking FindAction first leaves an action that already holds the name in place, along with
    // its factory, instead of registering the name again. So a command registered earlier under
    // the same name takes precedence over the row here, and the skip is silent: if a new row seems
    // to have no effect, look for an earlier owner of its name.
    for (const ConsoleActionRow& row : kConsoleActions)
        if (!program.FindAction(row.name)) program.RegisterScriptAction(row.name, row.help, row.create);
    // Runs on each call, outside the duplicate test above, which covers just the rows of the
    // table.
    SoundConsoleActions::Register(engine);
}
