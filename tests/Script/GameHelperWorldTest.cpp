// The script helper's services on the world, called as scripts call them: spawn boxes, despawning NPCs and
// monsters, interaction boxes, the background music's mute, the quest manager and plain engine entities.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The only NPC and monster rows the tests load. The scripts below repeat these ids as literals,
// such as DespawnNPC(300, '') and DespawnMonster(1, ...), and use 301 and 2 as ids without a row,
// so a change here must be carried into those texts.
constexpr uint32_t kHelperNpcTable = 300;
constexpr uint32_t kHelperMonsterTable = 1;

// Loads tables from a temporary directory into the real managers, so that a script run through
// Eval acts on the same singletons and object manager that the C++ checks read. Eval hands back
// the script's result as text, or the error message when the call fails.
class GameHelperWorldTest : public Testing::ScriptTestFixture
{
protected:
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        // Empty tables come first, so that the filled NPC and monster tables written next are the
        // ones LoadAll reads.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_NPC", std::vector<tb_NPC>{Testing::NpcRow(kHelperNpcTable)});
        Testing::WriteTable(root, "tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kHelperMonsterTable)});
        Testing::WriteCharacterParts(root);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
        // half-loaded tables.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }
    void TearDown() override
    {
        // The sound system and the scene manager are singletons that outlive a test. Music or
        // boxes left in them would reach the next one.
        GameSoundSystem::GetInstance().StopBGM(nullptr);
        VGamePlugInSceneManager::GetInstance().Reset();
        ScriptTestFixture::TearDown();
        // The fixture's members are destroyed only after TearDown, so the global pointer is
        // cleared while the object it names still exists.
        GeneralTesting::UseInstance(nullptr);
    }

    // Must stay declared before general, whose initialiser reads its path. Members are built in
    // declaration order and destroyed in reverse.
    Testing::TempDir root;
    CGeneral general{root.Path()};
};

TEST_F(GameHelperWorldTest, AnEntityIsCreatedAtThePositionWithTheTextsGivenAndOtherValuesCountAsLeftOut)
{
    // Put in front of each script because Lua locals end with their chunk, so every Eval needs its
    // own position and helper.
    const std::string position = "local at = Quillmarsh.hkvVec3() at.x, at.y, at.z = 10, 20, 30\n"
                                 "local helper = Quillmarsh.GetHelper()\n";
    // Counts are compared with this starting value, so entities already in the world do not
    // matter.
    const int before = Vision::Game.GetEntityCount();
    EXPECT_EQ(Eval(position + "return swig_type(helper:CreateEntity(at))"), "VisBaseEntity_cl *");
    EXPECT_EQ(Eval(position + "return swig_type(helper:CreateEntity(at, {}, nil, 'Lantern', 7))"),
              "VisBaseEntity_cl *");
    VisBaseEntity_cl* lantern = Vision::Game.SearchEntity("Lantern");
    ASSERT_NE(lantern, nullptr);
    EXPECT_STREQ(lantern->GetClassTypeName(), "VisBaseEntity_cl") << "a table in place of the class";
    EXPECT_EQ(lantern->GetPosition(), hkvVec3(10, 20, 30));
    EXPECT_EQ(Eval(position + "helper:CreateEntity(at, 'VisBaseEntity_cl', nil, 42) return 'done'"), "done");
    EXPECT_NE(Vision::Game.SearchEntity("42"), nullptr) << "a number counts as its text";
    // The three are the unnamed entity, Lantern and 42.
    EXPECT_EQ(Vision::Game.GetEntityCount(), before + 3);
    // An unknown class is no script error: the call returns nil and leaves no entity under the
    // given name.
    EXPECT_EQ(Eval(position + "return tostring(helper:CreateEntity(at, 'NoSuchClass', nil, 'Ghost'))"), "nil");
    EXPECT_EQ(Vision::Game.SearchEntity("Ghost"), nullptr);

    // The message depends on the kind of wrong position. A number or a string is reported as
    // parameter 2, while a missing value, nil or an object of another type fails in the conversion
    // to hkvVec3*.
    const struct
    {
        const char* call;
        const char* error;
    } kRefusals[] = {
        {"helper:CreateEntity(5)", "Expected hkvVec3* as parameter 2"},
        {"helper:CreateEntity('x')", "Expected hkvVec3* as parameter 2"},
        {"helper:CreateEntity()", "Unable to convert self to hkvVec3*"},
        {"helper:CreateEntity(nil, 'VisBaseEntity_cl')", "Unable to convert self to hkvVec3*"},
        {"helper:CreateEntity(helper)", "Unable to convert self to hkvVec3*"},
    };
    for (const auto& c : kRefusals)
        EXPECT_EQ(Eval(position + c.call), c.error) << c.call;
    EXPECT_EQ(Vision::Game.GetEntityCount(), before + 3);
}

TEST_F(GameHelperWorldTest, ACharacterIgnoresGravityUntilTheScriptGivesItBack)
{
    // 32 is the object id the scripts pass to GetMonster, and the table id only selects the row.
    CMonster* monster = objects->CreateMonster(hkvVec3(), 32, kHelperMonsterTable, nullptr, nullptr);
    ASSERT_NE(monster, nullptr);
    monster->SetLocationState(VLocationSnapshot_cl::LOCATION_PLACED);
    const vHavokCharacterController* controller = monster->GetPhysicsControl();
    ASSERT_NE(controller, nullptr);
    // The nil character in the second call must be ignored without a script error, or the chunk
    // would not reach 'done'.
    EXPECT_EQ(Eval("local helper = Quillmarsh.GetHelper()\n"
                   "helper:SetIgnoreGravity(Quillmarsh.ObjectManager():GetMonster(32), true)\n"
                   "helper:SetIgnoreGravity(nil, true)\n"
                   "return 'done'"),
              "done");
    EXPECT_TRUE(monster->IsFlying());
    EXPECT_EQ(controller->m_fGravityScale, 0.0f);
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():SetIgnoreGravity(Quillmarsh.ObjectManager():GetMonster(32), false) "
                   "return 'done'"),
              "done");
    EXPECT_EQ(controller->m_fGravityScale, 1.0f) << "its normal gravity";
    EXPECT_FALSE(monster->IsFlying());
}

TEST_F(GameHelperWorldTest, ADespawnRemovesAtOnceOrDiesInTheNamedMotionAndAnUnknownIdChangesNothing)
{
    // Object ids 31 and 32 differ from the table ids 300 and 1, which shows that the despawn calls
    // match on the table id.
    ASSERT_NE(objects->CreateNpc(hkvVec3(), 31, kHelperNpcTable, nullptr), nullptr);
    CMonster* monster = objects->CreateMonster(hkvVec3(), 32, kHelperMonsterTable, nullptr, nullptr);
    ASSERT_NE(monster, nullptr);

    EXPECT_EQ(Eval("local helper = Quillmarsh.GetHelper()\n"
                   "helper:DespawnNPC(301, '')\n"
                   "helper:DespawnMonster(2, 'Missing')\n"
                   "return 'done'"),
              "done");
    EXPECT_EQ(objects->GetNpcCount(), 1u) << "no NPC of that table id";
    EXPECT_FALSE(monster->IsStatus(OBJ_STATUS_DIE));

    EXPECT_EQ(Eval("Quillmarsh.GetHelper():DespawnNPC(300, '') return 'done'"), "done");
    EXPECT_EQ(objects->GetNpcCount(), 0u) << "an empty animation name removes it at once";

    // The animation need not exist. Any non-empty name here takes the dying path, so the monster
    // stays counted with the die status and no HP.
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():DespawnMonster(1, 'NoSuchAnimation') return 'done'"), "done");
    EXPECT_EQ(objects->GetMonsterCount(), 1u) << "a named animation lets it die in place";
    EXPECT_TRUE(monster->IsStatus(OBJ_STATUS_DIE));
    EXPECT_EQ(monster->GetHP(), 0.0f);
}

TEST_F(GameHelperWorldTest, ADespawnBeforeTheCharacterAppearsKeepsItFromAppearing)
{
    // No character exists yet, so the order is the point: the request is kept by table id and
    // makes the later creation return null, with an empty animation name as well as a named one.
    EXPECT_EQ(Eval("local helper = Quillmarsh.GetHelper()\n"
                   "helper:DespawnNPC(300, '')\n"
                   "helper:DespawnMonster(1, 'Fall')\n"
                   "return 'done'"),
              "done");
    EXPECT_EQ(objects->CreateNpc(hkvVec3(), 31, kHelperNpcTable, nullptr), nullptr);
    EXPECT_EQ(objects->CreateMonster(hkvVec3(), 32, kHelperMonsterTable, nullptr, nullptr), nullptr);
    EXPECT_EQ(objects->GetNpcCount() + objects->GetMonsterCount(), 0u);
}

TEST_F(GameHelperWorldTest, ASpawnBoxSpawnsItsFirstMonsterWithTheBoxsKeySectorAndWaypoint)
{
    auto box = std::make_unique<VMonsterSpawnBox>();
    box->m_id = 5;
    // Only the first slot is filled, and one run of the box gives exactly one monster.
    box->m_slots[0].monsterId = kHelperMonsterTable;
    box->m_position = hkvVec3(10.0f, 20.0f, 0.0f);
    // The first rotation component is the yaw: 90 here is read back from GetDestYaw below.
    box->m_rotation = hkvVec3(90.0f, 0.0f, 0.0f);
    box->m_objectKey = "Guard01";
    box->m_waypoint = 3;
    box->m_sectorId = 4;
    // Ownership moves to the scene manager, so box is null from here on and must be set up
    // completely before.
    VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));

    EXPECT_EQ(Eval("Quillmarsh.GetHelper():ExecuteSpawnBox(6) return 'done'"), "done");
    EXPECT_EQ(objects->GetMonsterCount(), 0u) << "no box has that id";
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():ExecuteSpawnBox(5) return 'done'"), "done");
    // Fatal because the next line dereferences begin(), which is invalid on an empty map.
    ASSERT_EQ(objects->GetMonsterCount(), 1u);
    CMonster* monster = objects->GetMonsters().begin()->second.GetPtr();
    EXPECT_STREQ(monster->GetObjectKey(), "Guard01");
    EXPECT_EQ(monster->GetSectorID(), 4);
    EXPECT_EQ(monster->m_iWaypointID, 3);
    EXPECT_EQ(monster->GetPosition(), hkvVec3(10.0f, 20.0f, 0.0f));
    EXPECT_FLOAT_EQ(monster->GetDestYaw(), 90.0f);
}

TEST_F(GameHelperWorldTest, InteractionBoxesTheMusicAndTheQuestManagerAnswerScripts)
{
    // Id 9 is there twice, to show that one call reaches every box sharing the id, and 10 shows
    // that others stay as they were.
    for (const int32_t id : {9, 9, 10})
    {
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = id;
        box->Show(true);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // The mute reaches the music that plays.
    GameSoundSystem::GetInstance().ChangeBGM("BGM/Field", -1.0f, "BGM/Field", 1);
    EXPECT_EQ(Eval("local helper = Quillmarsh.GetHelper()\n"
                   "helper:ShowInteractionBox(9, false)\n"
                   "helper:SetMuteBGSound(true)\n"
                   "return helper:GetQuestMgr():HasEpisode(1)"),
              "0");
    std::vector<bool> shown;
    // The sorted list puts both boxes of id 9 before 10, hence false, false, true. The kind filter
    // is what lets the cast result be used without a null check.
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
        shown.push_back(dynamic_cast<VInterActionBox*>(box)->IsShown());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true})) << "every box of the id, only those";
    EXPECT_TRUE(GameSoundSystem::GetInstance().IsBGMMuted());
    // The flag must be a real Lua boolean. The number 1 is refused with an error and not taken as
    // true.
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():SetMuteBGSound(1)"),
              "Error in SetMuteBGSound (arg 2), expected 'bool' got 'number'");
}

TEST_F(GameHelperWorldTest, AScriptWritesASkillIntoASetOfASkillKeyAndABadTextOrPlaceStoresNothing)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // The skill list is a singleton the fixture does not reset, so the test clears the list and
    // its pending slots itself, here and again at the end.
    skills.Reset();
    for (auto& pending : skills.GetPendingSkillSlots())
        pending = {};
    const Testing::LogCapture log;
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():SetSkillDect(1, 2, '5001') return 'done'"), "done");
    // The arguments are set, key and text, but storage is by key first: set 1 and key 2 land in
    // row 2, column 1.
    EXPECT_EQ(skills.QuickRow(2)[1], 5001) << "stored without an in-game panel too";
    EXPECT_TRUE(skills.GetPendingSkillSlots()[2].changed) << "the key is sent as changed";
    EXPECT_TRUE(log.Contains("SetSkillDect : 5001"));
    // The refused calls cover text that is no number, trailing letters, empty text, a set past 3,
    // a key past the last slot and a negative set. Each still returns normally to the script.
    for (const char* refused : {"(1, 2, 'abc')", "(1, 2, '12x')", "(1, 2, '')", "(4, 2, '7')", "(1, 6, '7')",
                                "(-1, 0, '7')"})
        EXPECT_EQ(Eval(std::string("Quillmarsh.GetHelper():SetSkillDect") + refused + " return 'done'"), "done")
            << refused;
    EXPECT_EQ(skills.QuickRow(2)[1], 5001);
    // Checks every set and key, so a refused call that wrote to another place would show up. Only
    // set 1 with key 2 holds 5001, and only key 2 is marked as changed.
    for (int32_t set = 0; set < 4; ++set)
        for (int32_t key = 0; key < CMySkillList::kSkillSlotCount; ++key)
        {
            EXPECT_EQ(skills.QuickRow(key)[static_cast<size_t>(set)], set == 1 && key == 2 ? 5001 : 0)
                << set << "," << key;
            EXPECT_EQ(skills.GetPendingSkillSlots()[static_cast<size_t>(key)].changed, key == 2) << key;
        }
    skills.Reset();
    for (auto& pending : skills.GetPendingSkillSlots())
        pending = {};
}
} // namespace
