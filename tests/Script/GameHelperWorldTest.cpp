// The script helper's services on the world, called as scripts call them: spawn boxes, despawning NPCs and
// monsters, interaction boxes, the background music's mute and the quest manager.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/Testing.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kNpcTable = 300;
constexpr uint32_t kMonsterTable = 1;

class GameHelperWorldTest : public Testing::ScriptTestFixture
{
protected:
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        GeneralTesting::UseInstance(&general);
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_NPC", std::vector<tb_NPC>{Testing::NpcRow(kNpcTable)});
        Testing::WriteTable(root, "tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kMonsterTable)});
        Testing::WriteCharacterParts(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }
    void TearDown() override
    {
        GameSoundSystem::GetInstance().SetMuteBGM(false);
        VGamePlugInSceneManager::GetInstance().Reset();
        ScriptTestFixture::TearDown();
        GeneralTesting::UseInstance(nullptr);
    }

    Testing::TempDir root;
    CGeneral general{root.Path()};
};

TEST_F(GameHelperWorldTest, ADespawnRemovesAtOnceOrDiesInTheNamedMotionAndAnUnknownIdChangesNothing)
{
    ASSERT_NE(objects->CreateNpc(hkvVec3(), 31, kNpcTable, nullptr), nullptr);
    CMonster* monster = objects->CreateMonster(hkvVec3(), 32, kMonsterTable, nullptr, nullptr);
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

    EXPECT_EQ(Eval("Quillmarsh.GetHelper():DespawnMonster(1, 'NoSuchAnimation') return 'done'"), "done");
    EXPECT_EQ(objects->GetMonsterCount(), 1u) << "a named animation lets it die in place";
    EXPECT_TRUE(monster->IsStatus(OBJ_STATUS_DIE));
    EXPECT_EQ(monster->GetHP(), 0.0f);
}

TEST_F(GameHelperWorldTest, ASpawnBoxSpawnsItsFirstMonsterWithTheBoxsKeySectorAndWaypoint)
{
    auto box = std::make_unique<VMonsterSpawnBox>();
    box->m_id = 5;
    box->m_slots[0].monsterId = kMonsterTable;
    box->m_position = hkvVec3(10.0f, 20.0f, 0.0f);
    box->m_rotation = hkvVec3(90.0f, 0.0f, 0.0f);
    box->m_objectKey = "Guard01";
    box->m_waypoint = 3;
    box->m_sectorId = 4;
    VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));

    EXPECT_EQ(Eval("Quillmarsh.GetHelper():ExecuteSpawnBox(6) return 'done'"), "done");
    EXPECT_EQ(objects->GetMonsterCount(), 0u) << "no box has that id";
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():ExecuteSpawnBox(5) return 'done'"), "done");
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
    for (const int32_t id : {9, 9, 10})
    {
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = id;
        box->Show(true);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    EXPECT_EQ(Eval("local helper = Quillmarsh.GetHelper()\n"
                   "helper:ShowInteractionBox(9, false)\n"
                   "helper:SetMuteBGSound(true)\n"
                   "return helper:GetQuestMgr():HasEpisode(1)"),
              "0");
    std::vector<bool> shown;
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
        shown.push_back(dynamic_cast<VInterActionBox*>(box)->IsShown());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true})) << "every box of the id, only those";
    EXPECT_TRUE(GameSoundSystem::GetInstance().IsBGMMuted());
    EXPECT_EQ(Eval("Quillmarsh.GetHelper():SetMuteBGSound(1)"),
              "Error in SetMuteBGSound (arg 2), expected 'bool' got 'number'");
}
} // namespace
