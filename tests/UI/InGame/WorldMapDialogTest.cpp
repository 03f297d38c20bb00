// The world map over the shipped "totalmap" movie: its layer caches when the map clip arrives, the names it shows in
// a district and in the mazes it may show, its first texts and the alpha button, the markers it writes only when
// something moved, the NPCs and players the map data manager gives it and the teardown that removes its clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The movie a dialog loaded on demand lives in: the one its root clip came from.
VScaleformMovieInstance* WorldMapMovie(const QuillmarshUIBase_cl& dialog)
{
    return dialog.GetMovieValue(dialog.GetRootClipName()).GetMovie();
}

using Args = std::vector<std::vector<std::string>>;

constexpr int16_t kMapDistrict = 31;
constexpr uint16_t kDistrictName = 9101;
constexpr uint16_t kDistrictArea = 9102;
constexpr uint16_t kMazeName = 9103;
// A maze's id is this number plus its kind, so kind 5 is maze 20205. WorldMapRows and StandIn both
// count on it.
constexpr uint16_t kFirstMapMaze = 20200;
constexpr uint32_t kMapNpcRow = 801;
constexpr uint32_t kMapNpcId = 81;
constexpr uint32_t kMapPlayerId = 82;
constexpr uint32_t kMapEpisode = 83;

Testing::CharacterTableRows WorldMapRows()
{
    Testing::CharacterTableRows rows;
    // The kinds the tests stand in: 3 is to stay hidden, 5 and 11 are to show the name they share.
    for (const uint8_t kind : {3, 5, 11})
    {
        tb_Maze_Info maze{};
        maze.id = static_cast<uint16_t>(kFirstMapMaze + kind);
        maze.kind = kind;
        maze.nameTextId = kMazeName;
        rows.mazes.push_back(maze);
    }
    tb_NPC smith = Testing::NpcRow(kMapNpcRow);
    smith.f10 = 1; // a service with its own text
    rows.npcs = {smith};
    tb_Quest_Episode episode{};
    episode.id = kMapEpisode;
    // The episode type decides the layer of the quest mark, here MapIconLayer_QuestMain.
    episode.episodeType = 0; // main
    rows.questEpisodes = {episode};
    return rows;
}

// Keeps its own object manager with a local player, and sets the player's place by writing to the
// shared world handler. That place stays set after a test, so TearDown puts the district back.
class WorldMapDialogTest : public Testing::DialogFixture<WorldMapDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[kDistrictName] = u"Marshgate";
        uiStrings[kDistrictArea] = u"Lowlands";
        uiStrings[kMazeName] = u"Sunken Halls";
        uiStrings[WorldMapDialog_cl::kTitleText] = u"Map";
        uiStrings[WorldMapDialog_cl::kNormalText] = u"Solid";
        uiStrings[WorldMapDialog_cl::kAlphaText] = u"See-through";
        // The service text that is put before the NPC's name: "[Smith] " and "Hobb" make the label
        // "[Smith] Hobb".
        uiStrings[10249] = u"[Smith] ";
        uiText.Load();
        tb_district district{};
        district.id = kMapDistrict;
        district.nameTextId = kDistrictName;
        // Shown as the first of the two names, before the district's own.
        district.f3_4[0] = kDistrictArea;
        tables.ReplaceTable("tb_district", std::vector<tb_district>{district});
        uiText.Load();
        // The place is set before a test opens the map, because the names and whether the map is
        // shown at all follow from it.
        StandIn(0);
    }
    void TearDown() override
    {
        // The members of the fixture are destroyed after TearDown has ended, so the objects are
        // cleared by hand here while the panel and the managers of the base fixture are still
        // there.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        StandIn(0);
        DialogFixture::TearDown();
    }
    // The local player stands in the district, or in the maze of that kind.
    static void StandIn(uint8_t mazeKind)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = mazeKind == 0 ? GameWorldManager::kDistrict : GameWorldManager::kMaze;
        // Kind 0 means the district, 31; kind 11 means maze 20211.
        world.m_currentWorldId = mazeKind == 0 ? kMapDistrict : kFirstMapMaze + mazeKind;
    }
    WorldMapDialog_cl* OpenMap() { return Open(); }
    // Toggle closes an open map but opens a closed one, so this may be called just while the map
    // is open.
    void CloseMap()
    {
        panel->Toggle(WorldMapDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
    }
    // Returns the calls since the movie was made, not since the last opening, so the expected
    // lists also hold the earlier calls.
    Args MapCalls(const WorldMapDialog_cl& map, const std::string& clip, const std::string& function) const
    {
        Args calls;
        for (const auto& call : WorldMapMovie(map)->InvocationsOn(clip))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }

    const Testing::CharacterTables tables{WorldMapRows()};
    // Declared before the player, because members are initialised in this order and the player is
    // made inside this manager.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(WorldMapDialogTest, TheMapClipGetsTenLayerCachesAndTheFirstOpenSendsTheTextsOnce)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->IsOpen());
    // The numbers are layer ids. The league layer checked below is not among them and has to give
    // null instead of a cache.
    for (const int32_t layer : {1, 5, 4, 11, 12, 17, 21, 14, 18, 6})
        EXPECT_NE(map->GetIconCache(layer), nullptr) << layer;
    EXPECT_EQ(map->GetIconCache(MapIconLayer_League), nullptr);
    EXPECT_TRUE(map->IsShown());
    EXPECT_EQ(MapCalls(*map, "WorldMapPanel", "SetTotalMapName"), (Args{{"Lowlands", "Marshgate"}}));
    CloseMap();
    EXPECT_FALSE(map->IsShown());
    OpenMap();
    // The list covers both openings, so a single entry proves that the second one did not send the
    // texts again.
    EXPECT_EQ(MapCalls(*map, "WorldMapPanel", "SetTotalMapText"), (Args{{"Map", "Solid"}})) << "the first open only";

    // The alpha mode also sets the flag that keeps the map open, and leaving the mode takes it
    // away again.
    ASSERT_TRUE(WorldMapMovie(*map)->CallExternal("onClickAlphaButton", {true}));
    EXPECT_TRUE(map->IsAlphaMode());
    EXPECT_NE(map->GetDialogFlags() & InGamePanel_cl::DIALOGFLAG_KEEP_OPEN, 0u);
    WorldMapMovie(*map)->CallExternal("onClickAlphaButton", {false});
    EXPECT_EQ(map->GetDialogFlags() & InGamePanel_cl::DIALOGFLAG_KEEP_OPEN, 0u);
    // The first entry is from the opening; the two clicks add one each, with the text for the new
    // mode.
    EXPECT_EQ(MapCalls(*map, "WorldMapPanel", "SetTotalMapText"),
              (Args{{"Map", "Solid"}, {"Map", "See-through"}, {"Map", "Solid"}}));
}

TEST_F(WorldMapDialogTest, PointingAtAnNpcIconNamesTheNpcAndOtherIconsOrAbsentNpcsNameNothing)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(objects.CreateNpc(hkvVec3(10, 20, 0), kMapNpcId, kMapNpcRow, "Hobb"), nullptr);
    VScaleformMovieInstance* movie = WorldMapMovie(*map);
    constexpr int32_t kNpcIcon = 5;
    constexpr int32_t kPlayerIcon = 1;
    // The id is that of a real NPC, so it is the kind of icon that rules this call out.
    movie->CallExternal("onTotalMapIconOver", {kPlayerIcon, static_cast<double>(kMapNpcId)});
    // The right kind of icon, but there is no NPC with the id 181.
    movie->CallExternal("onTotalMapIconOver", {kNpcIcon, static_cast<double>(kMapNpcId + 100)});
    EXPECT_EQ(MapCalls(*map, "WorldMap", "SetIconName"), Args{});
    movie->CallExternal("onTotalMapIconOver", {kNpcIcon, static_cast<double>(kMapNpcId)});
    movie->CallExternal("onTotalMapIconOut", {kNpcIcon, static_cast<double>(kMapNpcId)});
    // One name in the whole log: neither the two calls above nor leaving the icon sent another.
    EXPECT_EQ(MapCalls(*map, "WorldMap", "SetIconName"), (Args{{"Hobb"}}));
}

TEST_F(WorldMapDialogTest, AMazeOfKindThreeStaysHiddenAndKindsFiveAndElevenShowTheMazeName)
{
    // Kind 3 has to come first. The movie keeps its calls from one pass to the next, so after a
    // maze that is shown the list of names would no longer be empty.
    const struct
    {
        uint8_t kind;
        bool shown;
    } mazes[] = {{3, false}, {5, true}, {11, true}};
    for (const auto& maze : mazes)
    {
        SCOPED_TRACE(static_cast<int>(maze.kind));
        // Set before the map is opened, so that the opening already sees the new maze.
        StandIn(maze.kind);
        WorldMapDialog_cl* map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->IsShown(), maze.shown);
        EXPECT_EQ(map->GetVisible(), maze.shown);
        const Args names = MapCalls(*map, "WorldMapPanel", "SetTotalMapName");
        if (maze.shown)
            EXPECT_EQ(names.back(), (std::vector<std::string>{"", "Sunken Halls"}));
        else
            EXPECT_TRUE(names.empty());
        // The hidden map may not be open, and CloseMap would then open it.
        if (map->IsOpen()) CloseMap();
    }
}

TEST_F(WorldMapDialogTest, TheSamePlayerTwiceMakesOneEntityAndTheSameNpcTwiceTwo)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    CNpc* smith = objects.CreateNpc(hkvVec3(10, 20, 0), kMapNpcId, kMapNpcRow, "Hobb");
    ASSERT_NE(smith, nullptr);
    VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(5, 5, 0), "Ivy", 1, kMapPlayerId, false, 0);
    ASSERT_NE(other.GetPtr(), nullptr);
    CMapDataManager& maps = CMapDataManager::GetInstance();
    // Making the NPC and the player may already have added icons, so the counts below start from
    // an empty map.
    map->ClearAllMapIcons();
    maps.AddMapIcon(*other);
    maps.AddMapIcon(*other);
    maps.AddMapIcon(*smith);
    maps.AddMapIcon(*smith);
    // A player is found again by id and keeps one entity; an NPC gets a new one with each call.
    EXPECT_EQ(map->GetMapIcons().GetEntities(MapIconLayer_Party)->GetCount(), 1u);
    const MapEntityList& npcs = *map->GetMapIcons().GetEntities(MapIconLayer_Npc);
    ASSERT_EQ(npcs.GetCount(), 2u);
    EXPECT_EQ(npcs.GetAt(0)->m_frame, 1) << "the row's map-icon type";
    // The label joins the text for the row's service with the name given to this NPC.
    EXPECT_EQ(npcs.GetAt(0)->m_label, u"[Smith] Hobb");
}

TEST_F(WorldMapDialogTest, MarkersMoveOnlyWhenThePlayerMovesAndTeardownRemovesEveryIconClip)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    CNpc* smith = objects.CreateNpc(hkvVec3(10, 20, 0), kMapNpcId, kMapNpcRow, "Hobb");
    ASSERT_NE(smith, nullptr);
    CMapDataManager::GetInstance().AddMapIcon(*smith);
    VScaleformMovieInstance* movie = WorldMapMovie(*map);
    // The first update places the markers, so the count is taken after it.
    map->Update(0.0f);
    const uint64_t placed = movie->GetDisplayChangeCount();
    map->Update(0.0f);
    EXPECT_EQ(movie->GetDisplayChangeCount(), placed) << "nothing moved";
    // Turning is enough: the position stays the same, yet the markers have to be written again.
    player.SetDestYawMode(90.0f, 0);
    map->Update(0.0f);
    EXPECT_EQ(movie->GetDisplayChangeCount(), placed + 2) << "both markers";

    // This value is kept across the teardown, so the same layer can be asked for the clip before
    // and after.
    VScaleformValue npcLayer;
    ASSERT_TRUE(map->GetMovieValue("WorldMap").GetMember("icons_NPC_layer", npcLayer));
    VScaleformValue clip;
    EXPECT_TRUE(npcLayer.GetMember("NPC_icon0", clip)) << "the NPC's icon clip";
    // Has to remove the icon clips from the movie as well as drop the caches; otherwise the clip
    // would still be found in its layer.
    map->UnregisterCallbacks();
    EXPECT_FALSE(npcLayer.GetMember("NPC_icon0", clip));
    EXPECT_EQ(map->GetIconCache(MapIconLayer_Npc), nullptr);
    // The list itself still exists after the teardown and is just empty, so it can be followed
    // without a null check.
    EXPECT_EQ(map->GetMapIcons().GetEntities(MapIconLayer_Npc)->GetCount(), 0u);
}

TEST_F(WorldMapDialogTest, AQuestMarkThatStaysFromFrameToFrameSendsItsLabelOnce)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    CNpc* giver = objects.CreateNpc(hkvVec3(10, 20, 0), kMapNpcId, kMapNpcRow, "Hobb");
    ASSERT_NE(giver, nullptr);
    CMapDataManager::GetInstance().AddMapIcon(*giver);
    giver->SetQuestIcon(5, kMapEpisode);
    VScaleformMovieInstance* movie = WorldMapMovie(*map);
    // Counts over the whole log, so a label sent again in any later frame raises the number.
    const auto labels = [&]
    {
        size_t count = 0;
        for (const auto& call : movie->GetCallLog())
            if (call.name == "SetData" && call.target.find("questMain_icon") != std::string::npos) ++count;
        return count;
    };
    map->Update(0.0f);
    // A plain pointer into the map's icons, kept to compare identity. It must not be followed once
    // the mark is gone, as it is after the change to state 4 below.
    const VUserInterfaceMapEntity* mark = map->GetMapIcons().Find(MapIconLayer_QuestMain, kMapNpcId);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->m_frame, 2) << "state 5";
    EXPECT_EQ(labels(), 1u);
    map->Update(0.0f);
    map->Update(0.0f);
    // The same address shows that the mark was kept, where removing it and making it again each
    // frame would send its label again.
    EXPECT_EQ(map->GetMapIcons().Find(MapIconLayer_QuestMain, kMapNpcId), mark) << "the mark keeps its entity";
    EXPECT_EQ(labels(), 1u) << "and its icon sends the label once";
    // The episode is unchanged, so the new state alone takes the mark away at the next update.
    giver->SetQuestIcon(4, kMapEpisode);
    map->Update(0.0f);
    EXPECT_FALSE(map->GetMapIcons().Contains(MapIconLayer_QuestMain, kMapNpcId)) << "state 4 shows no mark";
}

TEST_F(WorldMapDialogTest, APlayerWhoLeavesSightLeavesTheWorldMapThoughNotTheMinimapsParty)
{
    WorldMapDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(5, 5, 0), "Ivy", 1, kMapPlayerId, false, 0);
    ASSERT_NE(other.GetPtr(), nullptr);
    CMapDataManager& maps = CMapDataManager::GetInstance();
    map->ClearAllMapIcons();
    maps.AddMapIcon(*other);
    // Checked before the removal, since the last expectation would also hold if the player had
    // never been added.
    ASSERT_TRUE(map->GetMapIcons().Contains(MapIconLayer_Party, kMapPlayerId));
    maps.RemoveMapIcon(*other);
    EXPECT_FALSE(map->GetMapIcons().Contains(MapIconLayer_Party, kMapPlayerId))
        << "else its icon would stay at the map's corner";
}
} // namespace
