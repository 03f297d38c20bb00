// Creating and filing objects: what AppendEntity files and tells the scene script, the monsters the server
// announces in monster-info records, players, monsters and NPCs from their rows, monster changes, drops and
// the stall nearby.
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Testing::MonsterRow;

// Drives CObjectMng through the creation of players, monsters, NPCs, interactive objects and
// drops, and checks the results on the objects, in the captured log and in what a scene script
// hears. CreationRows supplies the table rows, the fixture loads them for each test, and a test
// then names rows by the ids below. Much of what creation reads is global: the party, the spawn
// boxes, the current world and maze, the action data set. The fixture's TearDown resets part of
// that state, and tests that change the world kind, the force or the cut-scene manager put those
// back themselves.
constexpr uint32_t kCreatedMonsterTable = 100;
constexpr uint32_t kSupporterTable = 110;
constexpr uint32_t kAiTable = 120;
constexpr uint32_t kChangedIntoTable = 130;
constexpr uint32_t kCreatedNpcTable = 200;
constexpr uint32_t kNamelessNpcTable = 201;
constexpr uint32_t kRimLitTable = 140;
// Key into the rim-light rows, not a monster id; the monster row kRimLitTable points to it through
// rimLightId.
constexpr uint32_t kRimLight = 5;
// Joins the Mage's default part to its part row, so both uses must keep the same id for the
// underwear texture to be found.
constexpr uint16_t kUnderwearPart = 3300;

tb_Monster_script MonsterName(uint32_t id, const std::u16string& name)
{
    tb_Monster_script row;
    row.id = id;
    row.name = name;
    return row;
}

tb_Character_Info CharacterRow(uint16_t id, const std::u16string& resource)
{
    tb_Character_Info row;
    row.id = id;
    row.resourceName = resource;
    return row;
}

tb_Monster NamedMonster(uint32_t id, uint8_t kind, uint32_t scriptId)
{
    tb_Monster row = MonsterRow(id, kind);
    row.nameScriptId = scriptId;
    return row;
}

tb_Monster RimLitMonster(uint32_t id, uint32_t rimLightId)
{
    tb_Monster row = MonsterRow(id);
    row.rimLightId = rimLightId;
    return row;
}

// The script name is one that fails to load: creating a monster from this row gives null, which
// the AI test relies on.
tb_Monster AiMonster(uint32_t id)
{
    tb_Monster row = MonsterRow(id);
    row.aiScriptName = u"Missing";
    return row;
}

// Tests also depend on what is absent here. Monster 999, NPC 998, interaction 9999, character row
// 6000 and item 5 serve as the missing-row cases, so a row added under one of those ids would
// break them.
Testing::CharacterTableRows CreationRows()
{
    Testing::CharacterTableRows rows;
    // The supporter row has kind 10 and name script 11, which the "Wisp" name row further down
    // answers. The other rows differ from the plain one only in the field their helper sets.
    rows.monsters = {MonsterRow(kCreatedMonsterTable), NamedMonster(kSupporterTable, 10, 11), AiMonster(kAiTable),
                     MonsterRow(kChangedIntoTable), RimLitMonster(kRimLitTable, kRimLight)};
    tb_Monster_RimLight rimLight;
    rimLight.id = kRimLight;
    // Because blue comes first, the row reads as red 30, green 20, blue 10, and the rim-light test
    // therefore expects VColorRef(30, 20, 10, 255).
    rimLight.color = {10, 20, 30}; // blue, green, red
    rimLight.parameter = 0.5f;
    rows.rimLights = {rimLight};
    // Interaction 61 is a soul-metry object named by the second pair of soul-metry row 1; 62 is one no row lists.
    tb_Interaction_Object soulMetry;
    soulMetry.id = 61;
    soulMetry.f2 = 1;
    tb_Interaction_Object unlisted = soulMetry;
    unlisted.id = 62;
    rows.interactions = {soulMetry, unlisted};
    tb_soul_metry metry;
    metry.id = 1;
    // The two arrays run in parallel. Interaction 61 stands at index 1, so its text id is the 701
    // at index 1 of the second array, and string row 701 gives "Echo Stone". With 60 and 700 in
    // front, a lookup that simply took the first pair would fail.
    metry.partIds = {60, 61, 0, 0, 0};
    metry.f15_19 = {700, 701, 0, 0, 0};
    rows.soulMetries = {metry};
    tb_soul_metry_string text;
    text.id = 701;
    text.text = u"Echo Stone";
    rows.soulMetryStrings = {text};
    rows.monsterNames = {MonsterName(11, u"Wisp")};
    // The second NPC points to script 55, which has no row here, so its name has to fall back to
    // the nameless form.
    rows.npcs = {Testing::NpcRow(kCreatedNpcTable), Testing::NpcRow(kNamelessNpcTable, 55)};
    // Rows are found by class times 1000: class 1 gives 1000, class 2 gives 2000, and class 6
    // would need 6000. The Mage is changed by index 1 right after this, so the order of the two
    // rows counts.
    rows.characters = {CharacterRow(1000, u"Warrior"), CharacterRow(2000, u"Mage")};
    // The Mage's alternative lower part is worn under underwear: its texture is the default items' underwear.
    rows.characters[1].defaultParts[5] = kUnderwearPart;
    tb_Character_Parts underwear;
    underwear.id = kUnderwearPart;
    underwear.f3 = 2;
    underwear.textureName = u"Mage_Under";
    rows.characterParts = {underwear};
    // The drop test creates gold by this item id, and its classify id 9 is answered by the
    // classification row added beside it.
    tb_Item gold;
    gold.id = 800000001;
    gold.Item_Classify = 9;
    tb_Item_Classify classify;
    classify.id = 9;
    rows.items = {gold};
    rows.classifications = {classify};
    return rows;
}

// Gives a record with just enough set to create a monster. byteValue arrives as the level, so
// tests without a helper record expect level 7. Tests then fill single slots before creation:
// values[1] names a spawn box and values[2] the motion to play.
STMonsterInOutInfo AnnouncedMonsterInfo(uint32_t id, uint32_t table, const hkvVec3& position = hkvVec3())
{
    STMonsterInOutInfo r;
    r.npc.objectId = id;
    r.npc.place = {position.x, position.y, position.z, 0.0f};
    r.npc.value = static_cast<int32_t>(table);
    r.npc.byteValue = 7;
    r.values[0] = -1; // no owner
    return r;
}

// Each test gets its own log capture, tables and object manager, but the singletons they reach
// outlive the test, so TearDown has to bring those back.
class ObjectCreationTest : public ::testing::Test
{
protected:
    // Runs while the fixture's members are still alive, so the object manager can take its objects
    // down first. The local player's character is not counted among the filed players and is
    // destroyed by a call of its own.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // The spawn listener opened the script host's state without the program's module; a later user of the
        // host opens it afresh with the module.
        Vision::GetScriptManager()->DeInit();
        // Comes after both destroy calls, so that entities they removed do not linger into a later
        // test that compares entity counts.
        Vision::Game.FreeRemovedEntities();
        VGamePlugInSceneManager::GetInstance().Reset();
        // Ending a party keeps a friend's supporter listed while it is in the world. DeleteAll has
        // already run at this point, so no supporter is left to be kept.
        CParty::GetInstance().DeleteParty();
        CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
        // Set 0 selects the "_Lobby" files. Putting it back means that a test which chooses no set
        // does not inherit one from the test before it.
        g_nActionDataSet = 0;
    }
    // A scene script that notes every spawn event as "<function> <id>;".
    std::string ListenToSpawns()
    {
        // Only objects filed after this call are heard, so tests call it before they create
        // anything. The handlers append to one global string, which keeps the order of the events,
        // and the monster handler also notes the Lua type of the object it was given.
        VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
            "Scripts/Scene/Spawns.lua",
            "heard = ''\n"
            "function OnSpawnPlayer(id, o) heard = heard .. 'player ' .. id .. ';' end\n"
            "function OnSpawnMonster(id, o) heard = heard .. 'monster ' .. id .. ':' .. type(o) .. ';' end\n"
            "function OnSpawnNpc(id, o) heard = heard .. 'npc ' .. id .. ';' end\n"
            "function Heard() return heard end\n");
        Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
        return {};
    }
    // Asks the script for its string: ">s" means no arguments and one string result, written
    // through the pointer. It relies on ListenToSpawns having set the scene script. Reading does
    // not empty the string, so a later call returns the earlier events too.
    std::string Heard()
    {
        std::string heard;
        Vision::GetScriptManager()->GetSceneScript()->ExecuteFunctionArg("Heard", ">s", {&heard});
        return heard;
    }

    // Members are constructed in this order and destroyed in reverse: the log is capturing before
    // the tables load, and the object manager goes away while its tables still exist.
    Testing::LogCapture log;
    Testing::CharacterTables tables{CreationRows()};
    CObjectMng objects;
};

// ---- filing ----

TEST_F(ObjectCreationTest, FilingRaisesOneSpawnEventPerKindAndTheLocalCharacterIsFiledNowhere)
{
    ListenToSpawns();
    // The fourth argument is the object id and the fifth marks the local player. Id 5 must leave
    // both the count and the script's text untouched, while id 6, created the same way but not
    // local, raises an event.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Me", 1, 5, true, 0), nullptr);
    EXPECT_EQ(objects.GetPlayerCount(), 0u) << "the local player's character stays apart";
    EXPECT_EQ(Heard(), "");

    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Ria", 2, 6, false, 0), nullptr);
    ASSERT_NE(objects.CreateMonster(hkvVec3(), 7, kCreatedMonsterTable, nullptr, nullptr), nullptr);
    ASSERT_NE(objects.CreateNpc(hkvVec3(), 8, kCreatedNpcTable, nullptr), nullptr);
    EXPECT_EQ(Heard(), "player 6;monster 7:userdata;npc 8;");
    EXPECT_EQ(objects.GetPlayerCount(), 1u);
}

TEST_F(ObjectCreationTest, ASpawnEventPassesAnIdAbove2To31AsItIs)
{
    ListenToSpawns();
    // 4210000000 is above 2147483647, so passing it through a signed 32-bit integer would make the
    // script hear -84967296. The NPC's 0xFFFFFFFE would likewise be heard as -2.
    const uint32_t scriptMade = CObjectMng::kScriptMonsterIdBase;
    ASSERT_NE(objects.CreateMonster(hkvVec3(), scriptMade, kCreatedMonsterTable, nullptr, nullptr), nullptr);
    ASSERT_NE(objects.CreateNpc(hkvVec3(), 0xFFFFFFFEu, kCreatedNpcTable, nullptr), nullptr);
    EXPECT_EQ(Heard(), "monster 4210000000:userdata;npc 4294967294;");
}

TEST_F(ObjectCreationTest, ASecondObjectUnderAFiledIdLeavesTheFirstInTheMap)
{
    // Both entities are made directly by class name, without CreateMonster, so that two separate
    // objects exist to be filed under the one id.
    auto* first = dynamic_cast<CMonster*>(Vision::Game.CreateEntity("CMonster", hkvVec3()));
    auto* second = dynamic_cast<CMonster*>(Vision::Game.CreateEntity("CMonster", hkvVec3()));
    ASSERT_TRUE(first && second);
    objects.AppendEntity(60, first);
    objects.AppendEntity(60, second);
    EXPECT_EQ(objects.GetMonster(60), first);
    // The map still holds the first monster under id 60, so clearing the map would not reach this
    // one; it is removed by hand.
    second->Remove();
}

// ---- monsters announced by the server ----

TEST_F(ObjectCreationTest, ASpawnBoxLendsItsKeyAtAnyDistanceAndItsEffectOnlyWithinTenUnits)
{
    Testing::TempDir root;
    // The file is written with a forward slash while the spawn box names it with a backslash, so
    // the effect appears only if the lookup treats both as the same path.
    root.Write("FXs/Arrival.vpfx", "glow\n");
    Vision::File.AddDataDirectory(root.Path());
    VisParticleEffectCollection_cl& effects = VisParticleGroupManager_cl::GlobalManager().Instances();
    // The announced monster stands at the origin, so the box's x is its distance: 15 is beyond ten
    // units and gives no effect, 9 is within and gives one. The object key is expected in both
    // cases.
    const struct
    {
        float distance;
        size_t effects;
    } cases[] = {{15.0f, 0}, {9.0f, 1}};
    uint32_t id = 21;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        auto box = std::make_unique<VMonsterSpawnBox>();
        box->m_id = 12;
        box->m_position = hkvVec3(c.distance, 0, 0);
        box->m_objectKey = "GateGuard";
        box->m_creationEffect = "FXs\\Arrival.vpfx";
        // Ownership moves to the scene manager and the local pointer is empty from here on. The
        // Reset at the end of the pass drops the box; without it the second pass would add another
        // box under id 12.
        VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
        STMonsterInOutInfo record = AnnouncedMonsterInfo(id++, kCreatedMonsterTable);
        record.values[1] = 12;
        // The collection is shared and may still hold effects made earlier, so only the difference
        // across the creation is compared.
        const size_t before = effects.Count();
        CMonster* keyed = objects.CreateMonsterFromInfo(record);
        ASSERT_NE(keyed, nullptr);
        EXPECT_STREQ(keyed->GetObjectKey(), "GateGuard");
        EXPECT_EQ(effects.Count() - before, c.effects);
        VGamePlugInSceneManager::GetInstance().Reset();
    }
    STMonsterInOutInfo none = AnnouncedMonsterInfo(id, kCreatedMonsterTable);
    none.values[1] = 13;
    CMonster* plain = objects.CreateMonsterFromInfo(none);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->GetObjectKey(), "") << "a box id that names no spawn box gives no key";
    // Running effects go first, then the loaded effect files, then the data directory, so that
    // nothing from the temporary folder is left for later tests.
    PurgeParticleEffects();
    VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
    Vision::File.RemoveDataDirectory(root.Path());
}

TEST_F(ObjectCreationTest, TheRecordSetsLevelStatsAndGaugesAndStatIndicesPastTheStatsAreDropped)
{
    STMonsterInOutInfo r = AnnouncedMonsterInfo(30, kCreatedMonsterTable);
    r.npc.values = {250, 12, 4}; // stat 1, the waypoint, the sector
    r.floats = {40.0f, 80.0f};
    // Pairs of stat index and value. Index 19 with 150 shows up as an animation speed of 150 / 100
    // = 1.5, and index 1 sets the hit points to 900 while m_iStat1 keeps the 250 from values.
    // Indices 77 and 255 are logged and skipped without ending the loop, since the pair after them
    // still takes effect.
    r.stats = {{19, 150.0f}, {77, 5.0f}, {255, 1.0f}, {1, 900.0f}};
    CMonster* monster = objects.CreateMonsterFromInfo(r);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetLevel(), 7);
    EXPECT_EQ(monster->m_iStat1, 250);
    EXPECT_EQ(monster->GetSectorID(), 4);
    EXPECT_EQ(monster->GetCurSuperArmorGage(), 40.0f);
    EXPECT_EQ(monster->GetMaxSuperArmorGage(), 80.0f);
    EXPECT_EQ(monster->Stats().GetHP(), 900.0f);
    EXPECT_FLOAT_EQ(monster->GetAnimSpeed(), 1.5f);
    EXPECT_TRUE(log.Contains("CreateMonsterFromInfo>> Wrong stat index(77) of 30"));
    EXPECT_TRUE(log.Contains("CreateMonsterFromInfo>> Wrong stat index(255) of 30"));
}

TEST_F(ObjectCreationTest, AFriendsSupporterIsNamedAfterBothWithinItsBufferAndJoinsTheParty)
{
    // The helper record is keyed by the object id that the server will announce, and it has to be
    // there before the monster is created. For id 40 it adds "(Ria)" to the row's "Wisp" and
    // replaces the record's level 7 with 33.
    CHelperDatacontroller::GetInstance().SetFriendHelper({40, 33, u"Ria"});
    CMonster* supporter = objects.CreateMonsterFromInfo(AnnouncedMonsterInfo(40, kSupporterTable));
    ASSERT_NE(supporter, nullptr);
    EXPECT_EQ(supporter->GetName(), "Wisp(Ria)");
    EXPECT_EQ(supporter->GetLevel(), 33);
    EXPECT_TRUE(CParty::GetInstance().IsPartyMember(40, 0xFFFFFFFFu));

    // In full the name would have 4 + 2 + 300 = 306 wide characters. It is measured after
    // conversion back to UTF-16 because the limit counts wide characters, not UTF-8 bytes.
    CHelperDatacontroller::GetInstance().SetFriendHelper({41, 1, std::u16string(300, u'x')});
    CMonster* longName = objects.CreateMonsterFromInfo(AnnouncedMonsterInfo(41, kSupporterTable));
    ASSERT_NE(longName, nullptr);
    EXPECT_EQ(OS::Utf8ToUtf16(longName->GetName()).size(), 127u) << "cut to 128 wide characters with the end";

    CMonster* stranger = objects.CreateMonsterFromInfo(AnnouncedMonsterInfo(42, kSupporterTable));
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->GetName(), "Wisp");
    EXPECT_EQ(stranger->GetLevel(), 7) << "without a supporter record the record's level";
}

TEST_F(ObjectCreationTest, AFriendsSupporterInTheWorldStaysListedWhenThePartyEnds)
{
    CHelperDatacontroller::GetInstance().SetFriendHelper({40, 33, u"Ria"});
    CHelperDatacontroller::GetInstance().SetFriendHelper({43, 5, u"Gone"}); // its supporter is not in the world
    ASSERT_NE(objects.CreateMonsterFromInfo(AnnouncedMonsterInfo(40, kSupporterTable)), nullptr);
    CParty& party = CParty::GetInstance();
    party.AddMember(SPartyInfo{.entry = 1, .memberId = 90});
    party.ChangePartyLeader(90);
    ASSERT_EQ(party.GetMemberCount(), 2u);

    // Member 90 and the leadership go, while supporter 40 remains with entry 2, where the ordinary
    // member had entry 1. Helper 43 has a record but no monster in the world, so the count is 1
    // and not 2.
    party.DeleteParty();
    EXPECT_EQ(party.GetPartyLeaderID(), CParty::kNoLeader);
    ASSERT_EQ(party.GetMemberCount(), 1u);
    EXPECT_EQ(party.GetMember(0)->memberId, 40u);
    EXPECT_EQ(party.GetMember(0)->entry, 2);
    EXPECT_TRUE(party.IsParty()) << "a supporter alone, without a leader";
}

TEST_F(ObjectCreationTest, AMonsterWhoseAiDoesNotLoadLeavesNothingBehind)
{
    CGeneral general{""};
    general.m_iTestClient = 1;
    // Puts a local object behind the global instance for the length of this test.
    GeneralTesting::UseInstance(&general);
    const int entities = Vision::Game.GetEntityCount();
    EXPECT_EQ(objects.CreateMonster(hkvVec3(), 50, kAiTable, nullptr, nullptr), nullptr);
    EXPECT_EQ(objects.GetMonster(50), nullptr);
    // Removed entities are freed here first, so that the count shows whether the failed creation
    // left one behind.
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(Vision::Game.GetEntityCount(), entities) << "the entity made so far is removed";
    // Must happen before the local object goes out of scope. The checks above are EXPECTs, which
    // do not leave the function on failure, so this line is reached either way.
    GeneralTesting::UseInstance(nullptr);
}

// ---- players, monsters and NPCs from their rows ----

TEST_F(ObjectCreationTest, APlayerOfAClassOutsideOneToSixIsRefusedAndOneWithoutItsRowIsFiledBare)
{
    // 0 and 7 are the first values outside the range at either end. Both give null and a log line
    // that carries the class number.
    EXPECT_EQ(objects.CreatePlayer(hkvVec3(), "A", 0, 70, false, 0), nullptr);
    EXPECT_EQ(objects.CreatePlayer(hkvVec3(), "B", 7, 71, false, 0), nullptr);
    EXPECT_TRUE(log.Contains("Wrong class info.(0)"));
    EXPECT_TRUE(log.Contains("Wrong class info.(7)"));

    // Class 6 is within the range, but its row 6000 is missing. That is logged and not refused:
    // the player is still filed under its id, only without a particle component.
    VSmartPtr<CPlayer> bare = objects.CreatePlayer(hkvVec3(), "C", 6, 72, false, 0);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(log.Contains("TB_CHARACTER_INFO not found!! (6000)"));
    EXPECT_EQ(objects.GetPlayer(72u), bare.GetPtr());
    EXPECT_EQ(bare->GetComponentOfType<VCharacterParticleComponent>(), nullptr);

    // Class 1 has a row and differs from the class 6 this player was made with, yet the id alone
    // decides: the same object comes back and is not built again.
    EXPECT_EQ(objects.CreatePlayer(hkvVec3(5, 5, 5), "C", 1, 72, false, 0), bare) << "a known id is only moved";
    EXPECT_EQ(bare->GetPosition(), hkvVec3(5, 5, 5));
}

TEST_F(ObjectCreationTest, TheActionDataSetChoosesTheFilesAPlayerLoads)
{
    struct Case
    {
        int32_t set;
        const char* effects;
        const char* actionData;
    };
    // Class 1 leads to the row named "Warrior", which is the stem of each file name. The set only
    // picks the suffix, "_Lobby", "_District" or none, and does so alike for the effects and the
    // action data.
    const Case cases[] = {{0, "FXs\\Warrior_Lobby.XML", "Character\\ActionData\\Warrior_Lobby"},
                          {1, "FXs\\Warrior_District.XML", "Character\\ActionData\\Warrior_District"},
                          {2, "FXs\\Warrior.XML", "Character\\ActionData\\Warrior"}};
    uint32_t id = 80;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        // Creation reads this global, so it has to be set before CreatePlayer.
        g_nActionDataSet = c.set;
        VSmartPtr<CPlayer> player = objects.CreatePlayer(hkvVec3(), "Me", 1, ++id, true, 0);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->GetComponentOfType<VCharacterParticleComponent>(), nullptr);
        EXPECT_EQ(player->GetComponentOfType<VCharacterParticleComponent>()->GetFileName(), c.effects);
        const auto* triggers = player->GetComponentOfType<AnimationTriggerDetectorComponent>();
        ASSERT_NE(triggers, nullptr);
        EXPECT_EQ(triggers->GetActionDataName(), c.actionData);
        // The jump file is the one name that does not change with the set.
        EXPECT_EQ(triggers->GetJumpData(), std::vector<std::string>{"Character\\ActionData\\PC_Jump.jdf"});
        EXPECT_EQ(player->m_iMeshCategory, 2);
    }
}

TEST_F(ObjectCreationTest, EnteringAWorldGivesTheLocalPlayerTheWorldsActionDataSetOnce)
{
    struct Case
    {
        int32_t worldKind;
        uint8_t mazeType;
        int32_t set;
        ActionDataNames names;
        bool allAnimations;
    };
    // A personal room (maze type 6) keeps the district's set; a maze of type 12 loads every animation list.
    const Case cases[] = {{GameWorldManager::kDistrict, 0, 1, {"X_District.xml", "X_District.adf"}, false},
                          {GameWorldManager::kMaze, 12, 2, {"X.xml", "X.adf"}, true},
                          {GameWorldManager::kMaze, 5, 2, {"X.xml", "X.adf"}, false},
                          {GameWorldManager::kMaze, 6, 1, {"X_District.xml", "X_District.adf"}, false}};
    // The maze id stays the same throughout. Each pass replaces the table row behind it, so one id
    // can stand for mazes of different types.
    GameWorldManager::GetInstance().ChangeMaze(30005);
    uint32_t id = 60;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        // Starting from the lobby set gives entering the world a set to change, whichever case
        // runs before.
        g_nActionDataSet = kLobbyActionDataSet;
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = c.mazeType}});
        GameWorldManager::s_currentWorldKind = c.worldKind;
        auto* me = dynamic_cast<CMyPlayer*>(objects.CreatePlayer(hkvVec3(), "Me", 1, ++id, true, 0).GetPtr());
        ASSERT_NE(me, nullptr);
        // Gives both components names whose outcome is easy to follow: "X_Lobby" has to become
        // "X_District" for set 1 and plain "X" for set 2.
        ReplaceParticleComponent(*me, "X_Lobby.xml");
        ReplaceTriggerComponent(*me, "X_Lobby");
        me->OnActivateScene();
        EXPECT_EQ(g_nActionDataSet, c.set);
        EXPECT_EQ(me->ActionData().GetActionDataNames(), c.names);
        EXPECT_EQ(CMover::m_bLoadAllAnimXML, c.allAnimations);
        // The set in force is not made again for a character with its animations, unless forced.
        me->RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", 0);
        ReplaceParticleComponent(*me, "Y.xml");
        ReplaceTriggerComponent(*me, "Y");
        // The components just put in have no jump data, which makes it a marker. It stays empty
        // when the refresh with 0 is skipped, and it is filled when the second argument is 1 and
        // the set is made again.
        me->RefreshForWorldKind(c.set, 0);
        EXPECT_TRUE(me->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetJumpData().empty());
        me->RefreshForWorldKind(c.set, 1);
        EXPECT_FALSE(me->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetJumpData().empty())
            << "a forced refresh makes the set again";
    }
    // The world kind is static and TearDown does not reset it, so each test that changes it puts
    // it back at its end.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
}

TEST_F(ObjectCreationTest, InAMazeOfKindFiveAPartyMemberSharesTheCollisionGroupAndAStrangerDoesNot)
{
    // Three things together make the current maze type 5: this row, the maze id that points to it
    // and the world kind. The ASSERT below stops the test if the setup did not take.
    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30005, .kind = 5}});
    GameWorldManager::GetInstance().ChangeMaze(30005);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    ASSERT_EQ(GameWorldManager::GetInstance().GetCurrentMazeType(), 5);
    objects.CreatePlayer(hkvVec3(), "Me", 1, 90, true, 0);
    // The memberships are entered before the other characters are made, because their collision
    // groups are checked straight after creation.
    CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = 90});
    CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = 91});
    VSmartPtr<CPlayer> member = objects.CreatePlayer(hkvVec3(), "Ally", 1, 91, false, 0);
    VSmartPtr<CPlayer> stranger = objects.CreatePlayer(hkvVec3(), "Other", 1, 92, false, 0);
    ASSERT_TRUE(member && stranger);
    EXPECT_EQ(member->GetCollisionLayer(), 16);
    // The layer is 16 for party member and stranger alike; only the group tells them apart, 1 for
    // the member and 2 for the stranger.
    EXPECT_EQ(member->GetCollisionGroup(), 1);
    EXPECT_EQ(stranger->GetCollisionLayer(), 16);
    EXPECT_EQ(stranger->GetCollisionGroup(), 2);
    // A member of the local player's force shares the group too while the force is active.
    CForceMgr::GetInstance().SetForce(7, {93});
    // Takes away the change flags that setting the force may have raised, so that a flag found
    // afterwards comes from making the character.
    CForceMgr::GetInstance().RemoveMemberFlags(93, 0x1ff);
    VSmartPtr<CPlayer> forceMember = objects.CreatePlayer(hkvVec3(), "Ranger", 1, 93, false, 0);
    ASSERT_TRUE(forceMember);
    EXPECT_EQ(forceMember->GetCollisionGroup(), 1);
    EXPECT_TRUE(CForceMgr::GetInstance().HasMemberChanges(93)) << "the force window draws the member made anew";
    // The force belongs to a singleton that TearDown does not clear.
    CForceMgr::GetInstance().SetForce(0, {});
    GameWorldManager::s_currentWorldKind = 0;
}

TEST_F(ObjectCreationTest, OutsideTheLayeredMazesAnotherPlayersCapsuleTakesTheWorldsCollisionInfo)
{
    using Info = vHavokCharacterController::CollisionInfo;
    VSmartPtr<CPlayer> me = objects.CreatePlayer(hkvVec3(), "Me", 1, 94, true, 0);
    VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(), "Other", 1, 95, false, 0);
    ASSERT_TRUE(me && other && me->GetPhysicsControl() && other->GetPhysicsControl());
    EXPECT_EQ(other->GetCollisionLayer(), 15);
    EXPECT_EQ(other->GetCollisionGroup(), 1);
    // The capsule's info starts with the same 15 and 1 that the character reports as layer and
    // group, so the two have to agree.
    EXPECT_EQ(other->GetPhysicsControl()->GetCollisionInfo(), (Info{15, 1, 1, 1}));
    EXPECT_EQ(me->GetPhysicsControl()->GetCollisionInfo(), Info{}) << "the local player's is left as it is";
}

TEST_F(ObjectCreationTest, TwiceASecondALivingCharacterChoosesABlobShadowInTheMazesOfKindSixElseTheScenesShadow)
{
    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30006, .kind = 6}});
    VSmartPtr<CMonster> monster = objects.CreateMonster(hkvVec3(), 96, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_TRUE(monster);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // Sets the frame time by hand before each think, so the half-second delay is reached by known
    // steps and not by the real clock.
    const auto thinkFor = [&](float seconds)
    {
        Vision::GetTimer()->SetTimeDifference(seconds);
        monster->ThinkFunction();
    };
    // The steps add up: 0.5 is not more than half a second and nothing happens, then 0.1 brings
    // the total to 0.6 and the check runs.
    thinkFor(0.5f);
    EXPECT_EQ(scene.GetMoverShadowCheckCount(), 0) << "not before more than half a second";
    thinkFor(0.1f);
    EXPECT_EQ(scene.GetMoverShadowCheckCount(), 1) << "outside the blob-shadow mazes the scene chooses";
    EXPECT_FALSE(monster->HasBlobShadowComponent());

    GameWorldManager::GetInstance().ChangeMaze(30006);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    // Switched on first, so that finding it off below shows that choosing a blob shadow turned the
    // other one off.
    monster->EnableShadow(1);
    thinkFor(0.6f);
    EXPECT_EQ(scene.GetMoverShadowCheckCount(), 1);
    EXPECT_TRUE(monster->HasBlobShadowComponent());
    EXPECT_FALSE(monster->IsShadowEnabled());
    EXPECT_EQ(monster->IsBlobShadowEnabled(), monster->GetVisibleBitmask() != 0) << "a blob while it was drawn";
    monster->SetVisiblePlayer(0);
    thinkFor(0.6f);
    EXPECT_FALSE(monster->IsBlobShadowEnabled()) << "not drawn in the last frame";

    // Leaving the maze matters for the last check. In the maze the scene's count does not rise for
    // a living character either, so an unchanged 1 there would say nothing about a dead one.
    GameWorldManager::s_currentWorldKind = 0;
    monster->SetStatus(OBJ_STATUS_DIE);
    thinkFor(0.6f);
    EXPECT_EQ(scene.GetMoverShadowCheckCount(), 1) << "a dead character chooses no shadow";
}

TEST_F(ObjectCreationTest, AMonsterWithARimLightRowIsLitByItForAYearInItsColour)
{
    CMonster* lit = objects.CreateMonster(hkvVec3(), 141, kRimLitTable, nullptr, nullptr);
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->m_bCustomRimLight, 1);
    // A reference to the scene manager's list. It is read before the second monster is created, so
    // the last entry is still the one for the lit monster.
    const auto& calls = VGamePlugInSceneManager::GetInstance().GetCharacterEffectCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, 2);
    EXPECT_EQ(calls.back().characterId, lit->GetUniqueID());
    // A year in seconds: 365 * 24 * 3600 = 31536000. The 0.5 that follows is the rim-light row's
    // parameter.
    EXPECT_FLOAT_EQ(calls.back().valueA, 31536000.0f);
    EXPECT_FLOAT_EQ(calls.back().valueB, 0.5f);
    EXPECT_EQ(calls.back().colour, VColorRef(30, 20, 10, 255));
    CMonster* plain = objects.CreateMonster(hkvVec3(), 142, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->m_bCustomRimLight, 0) << "no rim-light id, no rim light";
}

TEST_F(ObjectCreationTest, AMonsterMadeWhileACutScenePlaysIsHiddenAndOneMadeAfterIsShown)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    g_Process.cutSceneManager->Start("Cut/Missing.cut");
    // Makes sure the setup holds: with no cut scene playing, the hidden state below would prove
    // nothing.
    ASSERT_TRUE(g_Process.cutSceneManager->IsPlay());
    CMonster* during = objects.CreateMonster(hkvVec3(), 143, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(during->GetVisibleBitmask(), 0u);
    // The manager hangs on a global that TearDown leaves alone, so the cut scene is cleared and
    // the manager destroyed here, before the second monster is made.
    g_Process.cutSceneManager->Clear();
    g_Process.cutSceneManager.reset();
    CMonster* after = objects.CreateMonster(hkvVec3(), 144, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->GetVisibleBitmask(), 0u);
}

TEST_F(ObjectCreationTest, TheSuperArmourBreakKeepsTheDefenceOffForItsTwoMotionsAndTheFiveSecondLoop)
{
    CMonster* monster = objects.CreateMonster(hkvVec3(), 145, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_NE(monster, nullptr);
    // The break time checked next builds on this value: two motions of one second and the
    // five-second loop give 1 + 1 + 5 = 7.
    EXPECT_FLOAT_EQ(monster->SuperArmorBreak().GetLoopTime(), 5.0f) << "no break-table record";
    // Each break motion is registered with the engine's default sequence length of one second.
    EXPECT_FLOAT_EQ(monster->SuperArmorBreak().GetBreakTime(), 7.0f);
}

TEST_F(ObjectCreationTest, AnNpcPlaysItsSpawnMotionAndAPlayerHasItsClassRowIdAndItsDefaultItems)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), 146, kCreatedNpcTable, "Guide");
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->m_sMotion, eMotion_Spawn);
    VSmartPtr<CPlayer> player = objects.CreatePlayer(hkvVec3(), "Mage", 2, 147, false, 0);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetTableID(), 2000);
    ASSERT_NE(player->GetEquip(), nullptr) << "the default items are equipped at creation";
    // Follows the chain from the Mage's row: its default part at index 5 is part 3300, whose
    // texture name is "Mage_Under", and the ".DDS" ending is added on the way.
    EXPECT_EQ(player->GetEquip()->GetOriginLowerUnderwearTextureName(), "Mage_Under.DDS");
}

TEST_F(ObjectCreationTest, AnInteractiveObjectOfAnUnknownInteractionIsNotMadeAndNotLogged)
{
    EXPECT_EQ(objects.CreateInteractiveObject(hkvVec3(), 150, 9999), nullptr);
    // Other lines may be in the log; only one that mentions the creating method fails the test.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("CreateInteractiveObject"), std::string::npos) << line;
}

TEST_F(ObjectCreationTest, ASoulMetryObjectIsNamedByTheSoulMetryRowThatListsItsInteraction)
{
    // Rows 61 and 62 are equal but for their ids, so the difference in name can come only from the
    // soul-metry row that lists 61.
    CInteractiveObject* named = objects.CreateInteractiveObject(hkvVec3(), 152, 61);
    CInteractiveObject* nameless = objects.CreateInteractiveObject(hkvVec3(), 153, 62);
    ASSERT_TRUE(named && nameless);
    EXPECT_EQ(named->GetName(), "Echo Stone");
    EXPECT_EQ(nameless->GetName(), "nameless");
}

TEST_F(ObjectCreationTest, AMonsterTheServerReportsPlaysTheMotionItsRecordNames)
{
    STMonsterInOutInfo record = AnnouncedMonsterInfo(151, kCreatedMonsterTable);
    record.values[2] = eMotion_Idle;
    CMonster* monster = objects.CreateMonsterFromInfo(record);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_sMotion, eMotion_Idle);
}

TEST_F(ObjectCreationTest, MissingRowsAreLoggedAndAnNpcWithoutANameOrScriptRowIsNamelessByItsScriptId)
{
    EXPECT_EQ(objects.CreateMonster(hkvVec3(), 1, 999, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("CreateMonster>> Wrong table ID(999)"));
    EXPECT_EQ(objects.CreateNpc(hkvVec3(), 2, 998, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("CreateNpc>> Wrong NPC table ID(998)"));

    CNpc* nameless = objects.CreateNpc(hkvVec3(), 3, kNamelessNpcTable, nullptr);
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->GetName(), "nameless:NPC_Script_ID(55)");
    CNpc* named = objects.CreateNpc(hkvVec3(), 4, kCreatedNpcTable, "Mira Who Keeps The Longest Name In Town");
    ASSERT_NE(named, nullptr);
    // The limit falls exactly after "Name", the 31st character, so the rest of the text is lost
    // together with the space before it.
    EXPECT_EQ(named->GetName(), "Mira Who Keeps The Longest Name") << "31 wide characters and the end";
}

TEST_F(ObjectCreationTest, AMonstersNameIsKeptWithinItsBufferToo)
{
    CMonster* named =
        objects.CreateMonster(hkvVec3(), 5, kCreatedMonsterTable, "Gob Who Keeps The Longest Name Of All", nullptr);
    ASSERT_NE(named, nullptr);
    // Here the 31st character is the space after "Name" and it stays: the cut goes by count and
    // does not trim.
    EXPECT_EQ(named->GetName(), "Gob Who Keeps The Longest Name ") << "31 wide characters and the end";
}

TEST_F(ObjectCreationTest, ADespawnedTableIdIsListedOnceAndNeverCreatedAgain)
{
    // The list holds table ids, not object ids. No monster of this table can be made under a new
    // object id, while one of another table still can. NPC tables are listed by a call of their
    // own.
    objects.AddDespawnMonster(kCreatedMonsterTable);
    objects.AddDespawnMonster(kCreatedMonsterTable);
    EXPECT_EQ(objects.CreateMonster(hkvVec3(), 1, kCreatedMonsterTable, nullptr, nullptr), nullptr);
    EXPECT_NE(objects.CreateMonster(hkvVec3(), 2, kChangedIntoTable, nullptr, nullptr), nullptr);
    objects.AddDespawnNpc(kCreatedNpcTable);
    EXPECT_EQ(objects.CreateNpc(hkvVec3(), 3, kCreatedNpcTable, nullptr), nullptr);
}

TEST_F(ObjectCreationTest, AMonsterChangeKeepsYawSectorAndHitPointsAndLowersTheGaugeToTheNewMaximum)
{
    CMonster* old = objects.CreateMonster(hkvVec3(10, 20, 0), 1, kCreatedMonsterTable, nullptr, nullptr);
    ASSERT_NE(old, nullptr);
    // The current yaw of 45 and the target yaw of 60 differ on purpose of the check: each has to
    // arrive in its own place on the new monster.
    old->SetOrientationYaw(45.0f);
    old->SetDestYawMode(60.0f, 0);
    old->SetSectorID(3);
    old->SetHP(321.0f);
    old->SetCurSuperArmorGage(80.0f);
    // Names the object id and the table id of the monster to come, so the change also moves it
    // from id 1 to id 2.
    old->BreakableParts().SetChangeTarget(2, static_cast<int32_t>(kChangedIntoTable));
    objects.QueueMonsterChange(1);
    // No monster has id 77. The entry must be dropped without stopping the real change, and the
    // queue has to be empty afterwards.
    objects.QueueMonsterChange(77);
    // The old monster leaves the map here, so its pointer is not used again and the new one is
    // looked up under id 2.
    objects.ProcessMonsterChanges();
    EXPECT_EQ(objects.GetMonster(1), nullptr);
    CMonster* changed = objects.GetMonster(2);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->GetTableID(), static_cast<int32_t>(kChangedIntoTable));
    EXPECT_EQ(changed->GetPosition(), hkvVec3(10, 20, 0));
    EXPECT_FLOAT_EQ(changed->GetOrientationYaw(), 45.0f);
    EXPECT_FLOAT_EQ(changed->Turn().GetDestYaw(), 60.0f);
    EXPECT_EQ(changed->GetSectorID(), 3);
    EXPECT_EQ(changed->Stats().GetHP(), 321.0f);
    // The old gauge of 80 is capped by the new maximum: min(80, 0) = 0.
    EXPECT_EQ(changed->GetCurSuperArmorGage(), 0.0f) << "the new monster's maximum is 0";
    EXPECT_EQ(objects.GetMonsterChangeCount(), 0u);
}

TEST_F(ObjectCreationTest, ASpawnBoxSpawnTakesTheNextClientIdOnlyForMonstersAndNpcs)
{
    const int32_t next = CMover::m_sCreateMonsterID;
    // The first argument is the kind, 0 for a monster and 1 for an NPC. Kind 2 and table id 0 are
    // both refused, and neither may use up a client id, so the counter must stand where it was.
    EXPECT_EQ(objects.SpawnFromSpawnBox(2, static_cast<int32_t>(kCreatedMonsterTable), hkvVec3(), 0, 0, 0), nullptr);
    EXPECT_EQ(objects.SpawnFromSpawnBox(0, 0, hkvVec3(), 0, 0, 0), nullptr);
    EXPECT_EQ(CMover::m_sCreateMonsterID, next);
    // After the position come yaw, waypoint and sector. The two successful spawns take consecutive
    // ids, the counter's old value and the one after it.
    CMoverEx* monster = objects.SpawnFromSpawnBox(0, static_cast<int32_t>(kCreatedMonsterTable), hkvVec3(), 90, 0, 6);
    CMoverEx* npc = objects.SpawnFromSpawnBox(1, static_cast<int32_t>(kCreatedNpcTable), hkvVec3(), 180, 4, 7);
    ASSERT_TRUE(monster && npc);
    EXPECT_EQ(monster->GetID(), static_cast<uint32_t>(next));
    EXPECT_EQ(npc->GetID(), static_cast<uint32_t>(next + 1));
    EXPECT_EQ(dynamic_cast<CMonster*>(monster)->m_iWaypointID, 0) << "waypoint 0 leaves the follower alone";
    EXPECT_EQ(monster->GetSectorID(), 6);
    EXPECT_FLOAT_EQ(npc->Turn().GetDestYaw(), 180.0f);
}

// ---- the pending records and the social actions ----

TEST_F(ObjectCreationTest, APendingPositionGoesToThePlayerRecordBeforeTheMonsterRecord)
{
    // Id 5 is put in both pending lists, id 6 only in the monsters' and id 7 in neither, so each
    // outcome of the search has its own id.
    STCharInfoEx player;
    player.charId = 5;
    objects.AddPendingPlayer(player);
    objects.AddPendingMonster(AnnouncedMonsterInfo(5, kCreatedMonsterTable));
    objects.AddPendingMonster(AnnouncedMonsterInfo(6, kCreatedMonsterTable));
    EXPECT_TRUE(objects.UpdatePendingPosition(5, hkvVec3(1, 2, 3), 9));
    EXPECT_EQ(objects.GetPendingPlayers().front().position.position, (std::array<float, 3>{1, 2, 3}));
    // The monster record with the same id keeps its x of 0, since the search ends at the player
    // record.
    EXPECT_EQ(objects.GetPendingMonsters().front().npc.place[0], 0.0f);
    EXPECT_TRUE(objects.UpdatePendingPosition(6, hkvVec3(4, 5, 6), 9));
    // The last argument lands in the slot that names the motion when the monster is created.
    EXPECT_EQ(objects.GetPendingMonsters().back().values[2], 9);
    EXPECT_FALSE(objects.UpdatePendingPosition(7, hkvVec3(), -1));

    EXPECT_TRUE(objects.SetPendingPlayerBuff(5, 12, 30, 1, 4, 0));
    // The same buff id again overwrites the entry instead of adding one: the size stays 1 and the
    // value goes from 4 to 5. Id 6 is pending only as a monster, so the call for it returns false.
    EXPECT_TRUE(objects.SetPendingPlayerBuff(5, 12, 31, 2, 5, 1));
    ASSERT_EQ(objects.GetPendingPlayers().front().buffs.size(), 1u);
    EXPECT_EQ(objects.GetPendingPlayers().front().buffs[0].value, 5);
    EXPECT_FALSE(objects.SetPendingPlayerBuff(6, 12, 1, 1, 1, 1));
}

TEST_F(ObjectCreationTest, AQueuedSocialActionKeepsTheFirstItemAndIsTakenOnce)
{
    objects.QueueSocialAction(5, 300);
    // The second item is ignored while one is queued. Taking returns 300 and removes it, and the
    // next take gives 0, the answer for an empty queue.
    objects.QueueSocialAction(5, 301);
    EXPECT_TRUE(objects.HasQueuedSocialAction(5));
    EXPECT_EQ(objects.TakeQueuedSocialAction(5), 300);
    EXPECT_EQ(objects.TakeQueuedSocialAction(5), 0);
    EXPECT_FALSE(objects.HasQueuedSocialAction(5));
}

TEST_F(ObjectCreationTest, AStallCountsAsNearUpTo300Units)
{
    objects.CreateOutGamePlayer(hkvVec3(), u"Seller", 1, 60);
    // Links the seller to the stall created next, which has the same id 60.
    objects.GetPlayer(60u)->Links().SetPersonalShopID(60);
    CPersonalShopObject* stall = objects.CreatePersonalShopObject(hkvVec3(300, 0, 0), 60, 0, "", "shop");
    ASSERT_NE(stall, nullptr);
    EXPECT_FALSE(objects.IsNearPersonalShop()) << "no local player";
    objects.CreatePlayer(hkvVec3(), "Me", 1, 61, true, 0);
    EXPECT_TRUE(objects.IsNearPersonalShop());
    // With the local player at the origin the stall's x is the distance: 300 still counts as near,
    // 300.01 no longer does.
    stall->SetPosition(hkvVec3(300.01f, 0, 0));
    EXPECT_FALSE(objects.IsNearPersonalShop());
}

// ---- drops ----

TEST_F(ObjectCreationTest, TheSameDropSerialReusesTheDropAndGoldIsNamedByItsCount)
{
    Testing::UITextRows uiText;
    // {0} is filled with the drop's count, so 150 gives "150 Gold".
    uiText.texts[391] = u"{0} Gold";
    uiText.Load();
    // This serial needs more than 32 bits; its low 32 bits are all 0, so it has to be carried in
    // full width to stay distinct.
    DropObjectInfo gold{.itemId = 800000001, .count = 150, .serial = 1ull << 40};
    CDropObject* first = objects.CreateDropObject(gold);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "150 Gold");
    EXPECT_EQ(first->GetID(), 800000001u);
    EXPECT_EQ(first->m_animationFile, "Item/DropMesh/Gold/Drop_Gold_01/Drop_Gold_Ani01.anim");
    const int entities = Vision::Game.GetEntityCount();
    EXPECT_EQ(objects.CreateDropObject(gold), first);
    EXPECT_EQ(Vision::Game.GetEntityCount(), entities) << "no second entity";

    DropObjectInfo other = gold;
    // Same item, same count, another serial. GetID returns the item id and is equal for both
    // drops, so it cannot serve to find one of them; the serial does.
    other.serial = 7;
    CDropObject* second = objects.CreateDropObject(other);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetID(), first->GetID()) << "told apart only by their serials";
    EXPECT_EQ(objects.GetDropObjectCount(), 2u);

    EXPECT_EQ(objects.CreateDropObject(DropObjectInfo{.itemId = 5, .serial = 9}), nullptr) << "no item row";
    // The first call removes the drop and the second finds nothing under that serial. The other
    // gold drop must remain, although both have the same item id.
    EXPECT_TRUE(objects.DestroyDropObject(7));
    EXPECT_FALSE(objects.DestroyDropObject(7));
    EXPECT_EQ(objects.GetDropObject(gold.serial), first);
}
} // namespace
