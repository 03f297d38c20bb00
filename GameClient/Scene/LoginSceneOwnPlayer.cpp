// The hand-over to the game: the own character's record, as the server's character information gives it or as
// the test-client step makes it up, becomes the local player, placed where the record says and followed by the
// camera.
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/Scene/LoginScene.h"

#include <array>
#include <cstring>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The test character: "테스트용" at level 100, with a purse and vitals to play with.
constexpr const char* kTestCharacterName = "\xED\x85\x8C\xEC\x8A\xA4\xED\x8A\xB8\xEC\x9A\xA9";
// Counts UTF-16 units, not bytes: the test name's 12 UTF-8 bytes become 4 units, so the limit
// leaves it whole.
constexpr size_t kTestNameLimit = 21;
constexpr uint8_t kTestLevel = 100;
constexpr int64_t kTestMoney = 99999999;
constexpr uint32_t kTestActorId = 10001;
constexpr int32_t kTestVitalMax = 1000;
constexpr int32_t kTestVital = 100;
constexpr float kTestRate = 100.0f;
constexpr uint8_t kTestStatusByte = 1;
// The first weapon of each class 1 to 6.
constexpr std::array<int32_t, 6> kClassWeapons = {111000001, 112000001, 113000001, 114000001, 115000001, 116000001};
// Item kinds of tb_Item_Classify that the test items fill.
constexpr uint8_t kWeaponKind = 1;
constexpr uint8_t kSecondWeaponKind = 2;
constexpr uint8_t kFirstEquipmentKind = 11;
constexpr uint8_t kLastEquipmentKind = 20;

// Gauges 0 and 1 start at 100 of 1000, so changes in both directions show; gauges 2 and 3 start
// full at 100 of 100.
void FillTestVitals(STCharStatInfo& stats)
{
    stats.gaugeMax[0] = kTestVitalMax;
    stats.gaugeMax[1] = kTestVitalMax;
    stats.gauge[0] = kTestVital;
    stats.gauge[1] = kTestVital;
    stats.gauge[2] = kTestVital;
    stats.gaugeMax[2] = kTestVital;
    stats.gauge[3] = kTestVital;
    stats.gaugeMax[3] = kTestVital;
    stats.moveRate = kTestRate;
    stats.actionRate = kTestRate;
}

// A test item goes where its kind says: the weapon, the second weapon or one of the equipment slots.
void WearTestItem(STCharInfo& character, int32_t itemId)
{
    // Two lookups have to succeed: the item's row, then the classify row it points to. An unknown
    // id gives no item and so no classify row, and both failures end in the same log line with the
    // character unchanged.
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(itemId));
    const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify)
    {
        CDebugLog::GetInstance()->ShowLog(0, "TestLoadScene>> Wrong item ID(%d)", itemId);
        return;
    }
    // Kinds 11 to 20 map to equipItems[0] to equipItems[9], so kind 13 lands in slot 2. Kinds
    // outside the three cases, such as 5, are dropped without a log line. A later item of the same
    // kind replaces an earlier one.
    if (classify->itemType == kWeaponKind)
        character.shownItem1.itemId = itemId;
    else if (classify->itemType == kSecondWeaponKind)
        character.shownItem2.itemId = itemId;
    else if (classify->itemType >= kFirstEquipmentKind && classify->itemType <= kLastEquipmentKind)
        character.equipItems[classify->itemType - kFirstEquipmentKind] = itemId;
}

// Builds the whole record from the test settings. The order matters: the class weapon and the
// empty second weapon are defaults, which the configured test items may then replace.
void FillTestCharacter(STMyCharInfoEx& character, const CGeneral& general)
{
    // Starts from a reset record, so a field not set below keeps its reset value and nothing of an
    // earlier character.
    character.Reset();
    character.charId = kTestActorId;
    std::u16string name = OS::Utf8ToUtf16(kTestCharacterName);
    name.resize(std::min(name.size(), kTestNameLimit));
    character.base.name = name;
    character.base.classId = static_cast<uint8_t>(general.m_iTestClass);
    character.level = kTestLevel;
    character.amounts[0] = kTestMoney;
    character.protectState = kTestStatusByte;
    FillTestVitals(character.stats);
    character.position.worldId = static_cast<int16_t>(general.m_iTestScene);
    character.position.position = {general.m_fTestScenePosX, general.m_fTestScenePosY, general.m_fTestScenePosZ};
    const int32_t classId = general.m_iTestClass;
    // Class 1 takes index 0 and class 6 index 5. A class outside 1 to 6 gets no default weapon;
    // only a test item can then give it one.
    if (classId >= 1 && classId <= static_cast<int32_t>(kClassWeapons.size()))
        character.shownItem1.itemId = kClassWeapons[classId - 1];
    // Stands for no second weapon and has to come before the loop, where an item of that kind
    // overwrites it.
    character.shownItem2.itemId = -1;
    // Ids of 0 or below count as an empty slot and are skipped before the table lookup, so they
    // cause no log line.
    for (int32_t slot = 0; slot < CGeneral::kTestItemSlotCount; ++slot)
        if (const int32_t itemId = general.GetTestItemId(slot, classId); itemId > 0) WearTestItem(character, itemId);
}
} // namespace

// Does offline what the server's character information otherwise starts: fills the parser's own
// record, names the target world, changes the scene and then enters with the player.
// EnterWithOwnPlayer reads that same record, so the filling comes first.
void LoginScene::TestLoadScene()
{
    const CGeneral* general = CGeneral::GetInstance();
    FillTestCharacter(CPacketParser::GetInstance().GetMyCharInfo(), *general);
    GameWorldManager::GetInstance().SetLastSettingPosition(
        hkvVec3(general->m_fTestScenePosX, general->m_fTestScenePosY, general->m_fTestScenePosZ));
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.m_targetWorldIndex = general->m_iTestScene;
    world.m_targetWorldKind = general->m_iTestSceneType != 0 ? GameWorldManager::kMaze : GameWorldManager::kDistrict;
    // The maze row is looked up by id whatever the scene type says; without a row the visible
    // layers stay as they are.
    if (const tb_Maze_Info* maze =
            GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(general->m_iTestScene)))
    {
        int32_t layer = 0;
        int32_t mask = 0;
        world.DecodeLayerCode(maze->layerCode, layer, mask);
        world.SetVisibleLayers(maze->layerCode, mask);
    }
    SceneManager& scenes = SceneManager::GetInstance();
    // PlayScene::ActivateScene fails without its in-game panel, so the panel is attached before
    // the scene change is asked for.
    if (auto* play = dynamic_cast<PlayScene*>(scenes.GetScene("PlayScene"))) play->AttachInGamePanel();
    // Skipping the loading scene takes both settings; with either at 0 the way goes through
    // LoadingScene.
    const bool direct = general->m_iNetworkMode != 0 && general->m_iAuto != 0;
    scenes.ChangeScene(direct ? "PlayScene" : "LoadingScene");
    EnterWithOwnPlayer(true, "'LoginScene::TestLoadScene()' ");
    LoadCharacterHelp();
    // The test character's table-driven values (the test client's maxima) are taken again over its record's.
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->CalcAbility();
    SetSceneFlag(kFlagTestCharacterLoaded);
}

// Data is reset and loaded before the dialog adds its contents from it. The pop-ups are reloaded
// even when there is no help dialog.
void LoginScene::LoadCharacterHelp()
{
    CHelpDataManager& help = CHelpDataManager::GetInstance();
    help.Reset();
    help.Load();
    if (HelpDialog_cl* helpDialog = FindDialog<HelpDialog_cl>()) helpDialog->AddHelpContents();
    CHelpPopupManager::GetInstance().Reload();
}

// Spawns the local player from the parser's record, then brings quests, position, camera and chat
// into line with it. The record must be complete before the call; the caller's name serves only
// the log.
void LoginScene::EnterWithOwnPlayer(bool disableInput, const char* caller)
{
    CPacketParser& parser = CPacketParser::GetInstance();
    const STMyCharInfoEx& own = parser.GetMyCharInfo();
    parser.SpawnOtherPlayer(own);
    // Looked up only after the spawn, which is what should have made it. Without a player the
    // function stops here, so quests, position and camera are left untouched.
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(0, "EnterWithOwnPlayer>> No own player(%u)", own.charId);
        return;
    }
    // The qualified call runs CMover's own version, bypassing any override in a derived class.
    player->CMover::SetLevel(own.level);
    // The quests the character may take follow its class and level before any quest message arrives.
    CQuestMgr& quests = CQuestMgr::GetInstance();
    quests.SetClass(own.base.classId);
    quests.SetPlayerLevel(own.level);
    quests.ClearQuestData();
    const hkvVec3 position(own.position.position[0], own.position.position[1], own.position.position[2]);
    // The stored position and the placement below use the same vector, so both agree on where the
    // player stands.
    GameWorldManager::GetInstance().SetLastSettingPosition(position);
    CObjectMng::GetInstance()->PlaceMyPlayer(position);
    if (disableInput)
    {
        CDebugLog::GetInstance()->ShowLog(0, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from %s", caller);
        player->SetEnableInputProcess(false);
    }
    CLogicCamera_cl::FollowLocalPlayer(true);
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        const CGeneral* general = CGeneral::GetInstance();
        // The account has to be set before LoadTabFilter, which loads for the account set here.
        chat->SetTabFilterAccount(general->m_szDataRoot, general->m_iAccountKey);
        chat->LoadTabFilter();
    }
}
