// The party frame's party-find button: it opens the applications to the party's posting anywhere in a district,
// and in a maze only where the party may gather.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;
// The maze rows and StandIn both build an id as this base plus the kind, so kind 5 is maze 20106
// in either place. If the sum changes in one of them, the current world id no longer names a row.
constexpr uint16_t kFirstMaze = 20101;

tb_Maze_Info PartyFindMaze(uint16_t id, uint8_t kind)
{
    tb_Maze_Info row{};
    row.id = id;
    row.kind = kind;
    return row;
}

// The fixture is built anew for each test, but WorldResourceHandler and CPacketParser are
// singletons, so what StandIn writes there outlives the test unless TearDown puts it back.
class PartyFindButtonTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("partyfind.gfx", Testing::SampleMovie("partyfind"));
        // The empty tables go down first, so that the maze rows written afterwards are the ones
        // LoadAll reads.
        Testing::WriteEmptyTables(root);
        std::vector<tb_Maze_Info> mazes;
        for (uint8_t kind : {1, 5, 6, 11})
            mazes.push_back(PartyFindMaze(static_cast<uint16_t>(kFirstMaze + kind), kind));
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", mazes);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Activate();
        PumpAndUpdate();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        ASSERT_NE(objects.GetMyPlayer(), nullptr);
        frame = panel->Find<PartyDialog_cl>();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override
    {
        // The player is still there at this point, as objects is destroyed after TearDown, so its
        // safe-area flag is reset too.
        StandIn(0, 0);
        InGamePanelFixture::TearDown();
    }
    // The local player stands in the maze of that kind (0: in a district).
    static void StandIn(uint8_t mazeKind, uint8_t safeArea)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = mazeKind == 0 ? GameWorldManager::kDistrict : GameWorldManager::kMaze;
        world.m_currentWorldId = mazeKind == 0 ? 0 : kFirstMaze + mazeKind;
        CPacketParser::GetInstance().SetInMaze(mazeKind == 0 ? 0 : 1);
        // TearDown also runs after a SetUp that stopped early, when there may be no player to
        // flag.
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->LocalEventBoxes().SetSafeAreaFlag(safeArea);
    }
    // Whether the click opens the applications (which the test closes again).
    bool ClickOpensTheApplications()
    {
        frame->OnClickPartyfindBtn();
        PumpAndUpdate();
        PumpAndUpdate();
        // The dialog is looked up after the click and the updates; a missing one counts as not
        // open.
        auto* applications = panel->Find<PartySupporterDialog_cl>();
        const bool open = applications && applications->IsOpen();
        // A dialog left open would let the next case read as open whatever its own click did.
        if (open) panel->Toggle(PartySupporterDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        return open;
    }

    Testing::TempDir root;
    CObjectMng objects;
    PartyDialog_cl* frame = nullptr;
};

TEST_F(PartyFindButtonTest, TheApplicationsOpenInADistrictAndInAMazeOnlyWhereThePartyMayGather)
{
    struct Case
    {
        const char* where;
        uint8_t mazeKind;
        uint8_t safeArea;
        bool opens;
    };
    // Kind 5 stands here with both flags, so the safe area alone turns its answer; kind 6 opens
    // without the flag, and kind 1 stays shut with it.
    const Case cases[] = {
        {"a district", 0, 0, true},
        {"a gathering maze", 6, 0, true},
        {"a maze of kind 5 outside its safe area", 5, 0, false},
        {"a maze of kind 5 inside its safe area", 5, 1, true},
        {"a maze of kind 11 inside its safe area", 11, 1, true},
        {"a maze of another kind, even in a safe area", 1, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        StandIn(c.mazeKind, c.safeArea);
        EXPECT_EQ(ClickOpensTheApplications(), c.opens);
    }
}
} // namespace
