// The minimap widget over a scripted "minimap" movie: its frame's check boxes get their names and states when the
// frame's clip arrives and switch the icon layers, the wheel scales the map, the zoom buttons step, the channel
// menu marks a channel and asks the server for another one, and the frame's button opens the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/IWorldModeView.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/System/VSectorEventDataObject_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MinimapAdapters.h"
#include "GameClient/UI/Map/IMiniMapSectorHost.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Args = std::vector<std::vector<std::string>>;

// Each test body starts with the minimap's movie already loaded, because SetUp activates the panel
// and pumps it. Calls the movie received on arrival are therefore recorded before the test begins.
// A test that wants only its own calls takes CallCount() first and passes it as `from`.
class MiniMapTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The strings have to be in `uiStrings` before uiText.Load() below, and both before
        // Activate(). The check boxes get their names when the clip arrives during
        // PumpAndUpdate(), so a text added later would miss that one call. The first test expects
        // these five texts in this order.
        for (const auto& [id, text] : {std::pair<uint16_t, std::u16string>{851, u"Party"}, {852, u"League"},
                                       {853, u"Quests"}, {855, u"Portals"}, {856, u"NPC"}})
            uiStrings[id] = text;
        uiText.Load();
        movies.RegisterMovieScript("minimap.gfx", Testing::SampleMovie("minimap"));
        // The minimap hears of the maze's sectors from its start, as in the program.
        IMiniMapSectorHost::Install(&sectors);
        Activate();
        PumpAndUpdate();
        // The pointer is fetched after PumpAndUpdate() has let the movie arrive. A failed
        // assertion here in SetUp makes the test framework skip the test body, so the tests use
        // `minimap` without checking it again. TearDown still runs in that case.
        minimap = FindDialog<MiniMapControl_cl>();
        ASSERT_NE(minimap, nullptr);
    }
    void TearDown() override
    {
        // The socket's channel list is emptied because several tests fill it. The sector host is
        // taken out last, after the base's teardown but before the fixture's members are
        // destroyed. Otherwise the global host pointer would outlive the `sectors` object it
        // points to.
        socket.SetChannelList({});
        InGamePanelFixture::TearDown();
        IMiniMapSectorHost::Install(nullptr);
    }
    // Each row of the result is one recorded call and holds its arguments as text, so the boolean
    // true is compared as "true" and the index 2 as "2". `from` is a position in the whole record
    // of the panel, not among the calls of `function`, and therefore comes from CallCount().
    Args Calls(const std::string& function, size_t from = 0) const
    {
        return InGamePanelFixture::Calls("MinimapPanel", function, from);
    }
    size_t CallCount() const { return InGamePanelFixture::CallCount("MinimapPanel"); }
    // Plays the movie's part: the function name and arguments go through the container exactly as
    // a click or a wheel turn in the frame would send them. Tests assert the result where the call
    // has to be taken and drop it where only the state afterwards matters.
    bool Call(const char* function, const std::vector<ScaleformScriptArg>& args)
    {
        return Container()->CallExternal(function, args);
    }

    // Held by the fixture and not by a test body, since SetUp installs its address as the global
    // sector host and it has to stay valid until TearDown removes it.
    SectorHandler sectors;
    MiniMapControl_cl* minimap = nullptr;
};

// No start position is passed, as both calls were made during SetUp. The single row in each
// expectation also shows that the names and the states were sent exactly once. The order of the
// five arguments is the box index that MinimapCheckClick uses later: 0 party, 1 league, 2 quests,
// 3 portals, 4 NPCs.
TEST_F(MiniMapTest, TheFramesCheckBoxesAreNamedAndShownOnWhenItsClipArrives)
{
    EXPECT_EQ(Calls("SetCheckBoxName"), (Args{{"Party", "League", "Quests", "Portals", "NPC"}}));
    EXPECT_EQ(Calls("SetCheckBoxSelect"), (Args{{"true", "true", "true", "true", "true"}}));
}

TEST_F(MiniMapTest, ACheckBoxSwitchesItsLayersAndTheQuestBoxAllFourQuestLayers)
{
    // Box 2 is the one box that stands for several layers, so all four have to change together,
    // both off and on again. The party layer is looked at in between to show that a neighbouring
    // box's layer is left as it was.
    const int32_t quests[] = {MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestHelper,
                              MapIconLayer_QuestRepeat};
    ASSERT_TRUE(Call("MinimapCheckClick", {2, false}));
    for (const int32_t layer : quests)
        EXPECT_FALSE(minimap->IsLayerShown(layer)) << layer;
    EXPECT_TRUE(minimap->IsLayerShown(MapIconLayer_Party));
    // UpdateCheckBoxes() has to work the other way round, from the layers back to the boxes. With
    // the four quest layers off, the third argument becomes "false" while the other four stay
    // "true". Counting first keeps the call made during SetUp out of the comparison.
    const size_t before = CallCount();
    minimap->UpdateCheckBoxes();
    EXPECT_EQ(Calls("SetCheckBoxSelect", before), (Args{{"true", "true", "false", "true", "true"}}));
    Call("MinimapCheckClick", {2, true});
    for (const int32_t layer : quests)
        EXPECT_TRUE(minimap->IsLayerShown(layer)) << layer;

    // Pairs the remaining boxes with their single layer. Box 2 is left out because its four layers
    // were tried above, which is why the indices jump from 1 to 3.
    const struct
    {
        int box;
        int32_t layer;
    } boxes[] = {{0, MapIconLayer_Party}, {1, MapIconLayer_League}, {3, MapIconLayer_Portal}, {4, MapIconLayer_Npc}};
    for (const auto& b : boxes)
    {
        SCOPED_TRACE(b.box);
        Call("MinimapCheckClick", {b.box, false});
        EXPECT_FALSE(minimap->IsLayerShown(b.layer));
    }
    // Index 5 is one past the last box, so the click has to leave the layers alone. The monster
    // layer has no check box and must still be shown. Asking for layer 22 is expected to give
    // false.
    Call("MinimapCheckClick", {5, false});
    EXPECT_TRUE(minimap->IsLayerShown(MapIconLayer_Monster)) << "another box switches nothing";
    EXPECT_FALSE(minimap->IsLayerShown(22));
}

TEST_F(MiniMapTest, TheWheelScalesTheMapBetweenOneAndThreeAndTheZoomOnlySteps)
{
    // The scale is 1 plus 0.02 for each whole wheel step, held between 1 and 3. So 49 gives 1 +
    // 0.98 = 1.98 and 100 gives 3, while 150 stays at 3 and -60 at 1. The fraction is cut off
    // before the sum: 49.9 counts as 49 and gives 1.98, not 1.998.
    const struct
    {
        double wheel;
        float scale;
    } wheels[] = {{0, 1.0f}, {49, 1.98f}, {100, 3.0f}, {150, 3.0f}, {-60, 1.0f}, {49.9, 1.98f}};
    for (const auto& w : wheels)
    {
        SCOPED_TRACE(w.wheel);
        ASSERT_TRUE(Call("MinimapScroll", {w.wheel}));
        EXPECT_FLOAT_EQ(minimap->GetMapScale(), w.scale);
    }
    // The wheel goes back to 0 so that a scale other than 1 afterwards could come only from the
    // zoom buttons. The zoom step is held between 0 and 4: -1 from 0 stays at 0, and 10 stops at
    // 4. Being zoomed in means a step above 0.
    Call("MinimapScroll", {0});
    Call("zoomMiniMapView", {-1});
    EXPECT_EQ(minimap->GetZoomStep(), 0);
    EXPECT_FALSE(minimap->IsZoomedIn());
    Call("zoomMiniMapView", {10});
    EXPECT_EQ(minimap->GetZoomStep(), 4);
    EXPECT_TRUE(minimap->IsZoomedIn());
    EXPECT_FLOAT_EQ(minimap->GetMapScale(), 1.0f) << "the zoom does not scale the map";
    // The second number the movie registers is not taken over as the radius directly: 143 gives a
    // radius of 128. The view radius test below starts from the same pair of numbers.
    Call("registerMiniMapView", {0, 143});
    EXPECT_FLOAT_EQ(minimap->GetRegisteredViewRadius(), 128.0f);
    Call("lockMiniMapCompass", {false});
    EXPECT_FALSE(minimap->IsCompassLocked());
}

TEST_F(MiniMapTest, TheChannelMenuMarksAChannelByItsPlaceInTheServersList)
{
    // The movie is told a place in this list, not a channel number. Channel 8 is the third entry
    // and so marks "2". Channel 4 is not in the list and falls back to "0", the place of channel
    // 3.
    socket.SetChannelList({3, 5, 8});
    const size_t before = CallCount();
    minimap->SetChanelSelect(8);
    minimap->SetChanelSelect(4);
    EXPECT_EQ(Calls("SetChanelSelect", before), (Args{{"2"}, {"0"}})) << "a channel not listed marks the first";
}

TEST_F(MiniMapTest, TheChannelMenuNamesEachChannelOfTheRecordInItsOrderWithItsState)
{
    STChannelListInfo list;
    // The channel numbers are deliberately out of ascending order, so a menu that sorted them
    // would fail. The second number of each pair is the state, which follows the channel's name in
    // the menu.
    list.channels = {{5, 2}, {1, 0}, {12, 1}};
    minimap->SetChanelMenu(list);
    // The raw invocations are read here because the menu is passed as one array argument, which
    // has to be opened element by element. The last invocation on the panel clip is the one just
    // made by SetChanelMenu().
    const auto invocations = Container()->InvocationsOn(MiniMapControl_cl::kPanelClip);
    ASSERT_FALSE(invocations.empty());
    ASSERT_EQ(invocations.back().function, "SetChanelMenu");
    ASSERT_EQ(invocations.back().args.size(), 1u);
    const VScaleformValue& menu = invocations.back().args[0];
    ASSERT_TRUE(menu.IsArray());
    std::vector<std::string> elements;
    for (uint32_t i = 0; i < menu.GetArraySize(); ++i)
    {
        VScaleformValue element;
        ASSERT_TRUE(menu.GetElement(i, element));
        // The array is flat and alternates a name and a state: "CH. 5", 2, "CH. 1", 0 and so on.
        // Numbers are turned into text so that both sorts of element fit in one list and can be
        // compared in one step.
        elements.push_back(element.IsNumber() ? std::to_string(static_cast<int32_t>(element.GetNumber()))
                                              : element.GetString());
    }
    EXPECT_EQ(elements, (std::vector<std::string>{"CH. 5", "2", "CH. 1", "0", "CH. 12", "1"}));
}

TEST_F(MiniMapTest, AChannelFromTheMenuIsAskedOfTheServerAndOneBeyondTheListIsNot)
{
    // The peer has to be connected before the menu calls, since the test judges them by what
    // arrives on its side of the socket.
    ASSERT_TRUE(ConnectPeer());
    socket.SetChannelList({3, 5, 8});
    // The list has the indices 0 to 2, so 3 is the first one past its end and -1 lies before its
    // start. Neither may send anything. The valid index 1 comes last and accounts for the single
    // packet.
    Call("onChanelMenuChange", {3});
    Call("onChanelMenuChange", {-1});
    Call("onChanelMenuChange", {1});
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u) << "index 3 is beyond the list and -1 before it";
    EXPECT_EQ(sent[0].Main(), 241);
    EXPECT_EQ(sent[0].Sub(), 2);
    // The packet carries the channel number found at the index, not the index itself: index 1 is
    // channel 5. It is written as two bytes with the low one first, hence 5 and then 0.
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{5, 0}));
}

TEST_F(MiniMapTest, TheFramesButtonAsksForTheWorldMap)
{
    // Movies may have been loaded before the test, so loads are counted from here on and the
    // button has to add exactly one.
    const size_t loads = CountCalls("UILoad");
    ASSERT_TRUE(Call("MiniMapTotalMapButtonClick", {}));
    EXPECT_EQ(LoadedNames(loads), std::vector<std::string>{"totalmap"}) << "the world map's movie comes to open it";
}
TEST_F(MiniMapTest, TheFrameShowsThePlayersPositionInHundredsOnlyWhenItChangesAndAtMostEveryFourHundredths)
{
    CObjectMng objects;
    // The coordinates are chosen with one negative so that rounding shows. Dividing by 100 and
    // cutting towards zero turns (-150, 250) into "-1, 2"; rounding down would have given "-2, 2".
    CPlayer* me = objects.CreatePlayer(hkvVec3(-150, 250, 0), "Me", 1, 1, true, 0).GetPtr();
    ASSERT_NE(me, nullptr);
    IVTimer* timer = Vision::GetTimer();
    const float start = timer->GetTime();
    const size_t before = CallCount();
    // Times are offsets from the timer's value at the start. Update() is handed an elapsed time of
    // 0, so a refresh in this test can only come from the engine timer and not from the argument.
    const auto frame = [&](float at) {
        timer->SetTime(start + at);
        minimap->Update(0.0f);
    };
    // The first frame sends the position since nothing was sent before, and the one at 1.02 finds
    // the same place. At 1.05 the player stands at (-199, 299), which still gives -1 and 2, so
    // nothing is sent. The step to (250, 250) is made 0.02 s before the frame at 1.07, inside the
    // refresh limit, and is due with the frame at 1.10.
    frame(1.0f);
    frame(1.02f);
    me->SetPosition(hkvVec3(-199, 299, 0));
    frame(1.05f);
    me->SetPosition(hkvVec3(250, 250, 0));
    frame(1.07f);
    // Past the next refresh whatever the timer's start: float times a few thousand seconds in lose the last
    // digits of a difference of exactly four hundredths.
    frame(1.10f);
    EXPECT_EQ(Calls("SetMyPosition", before), (Args{{"-1, 2"}, {"2, 2"}}))
        << "the first position always; the same whole numbers not again; a move shown at the next refresh";
    // The engine timer is shared by the whole program, so its old value is put back for the tests
    // that follow. The local player is taken out before `objects` goes out of scope.
    timer->SetTime(start);
    objects.DestroyMyPlayer();
}

TEST_F(MiniMapTest, TheMoviesTeardownTakesTheIconsWithItButTheSocialItems)
{
    // The same id is listed in four layers, so what survives the teardown depends on the layer
    // alone and not on the id.
    for (const int32_t layer : {MapIconLayer_Party, MapIconLayer_Monster, MapIconLayer_Spawn, MapIconLayer_Social})
        minimap->GetMapIcons().Add(layer, 3);
    minimap->UnregisterCallbacks();
    EXPECT_FALSE(minimap->GetMapIcons().Contains(MapIconLayer_Party, 3));
    EXPECT_FALSE(minimap->GetMapIcons().Contains(MapIconLayer_Monster, 3));
    EXPECT_FALSE(minimap->GetMapIcons().Contains(MapIconLayer_Spawn, 3));
    EXPECT_TRUE(minimap->GetMapIcons().Contains(MapIconLayer_Social, 3));
    // A wheel value of 100 would give a scale of 3 if the call still arrived, so a scale of 1
    // shows that the handler is gone. The result of the call is left unchecked.
    Call("MinimapScroll", {100});
    EXPECT_FLOAT_EQ(minimap->GetMapScale(), 1.0f) << "the frame's calls reach nothing any more";
    // UnregisterCallbacks() leaves the social layer filled, so the test empties it by hand.
    minimap->GetMapIcons().Clear(MapIconLayer_Social);
}

// A map whose picture units are world units (y turned over): a world position (x, y) is the map position
// (x, 1000 - y), so that the view's distances can be read off the world positions.
class MiniMapViewTest : public MiniMapTest
{
protected:
    // The base goes first, since the later steps need the loaded movie. The local player stands at
    // (500, 500), which this map turns into the same point, so he is the centre of the view. The
    // compass is locked because an unlocked view turns with the camera, and then the expected map
    // positions would no longer hold.
    void SetUp() override
    {
        MiniMapTest::SetUp();
        root.Write("Map/View.xml", "<MapContents><MapData><Title>view</Title><MapTopology>MiniMap</MapTopology>"
                                   "<TextureFile>Map/view_mini.dds</TextureFile><TopPosition>(0,0,0)</TopPosition>"
                                   "<BottomPosition>(1000,1000,0)</BottomPosition><TopPosition2D>(0,1000)"
                                   "</TopPosition2D><BottomPosition2D>(1000,0)</BottomPosition2D></MapData>"
                                   "</MapContents>");
        Vision::File.AddDataDirectory(root.Path());
        me = objects.CreatePlayer(hkvVec3(500, 500, 0), "Me", 1, 1, true, 0).GetPtr();
        ASSERT_NE(me, nullptr);
        Call("lockMiniMapCompass", {true});
    }
    void TearDown() override
    {
        // Everything here undoes something that outlives a single test: map data, data directories
        // and the timer are shared. It runs before the base's teardown, while `minimap` can still
        // be used. Only three layers are emptied, so tests that fill others clear those
        // themselves.
        for (const int32_t layer : {MapIconLayer_Party, MapIconLayer_Arrow, MapIconLayer_Npc})
            minimap->GetMapIcons().Clear(layer);
        CMapDataManager::GetInstance().Clear();
        Vision::File.RemoveDataDirectory(root.Path());
        objects.DestroyMyPlayer();
        Vision::GetTimer()->SetTime(start);
        MiniMapTest::TearDown();
    }
    // One frame a little later than the last, past the next refresh.
    void Frame()
    {
        // The step of 0.05 s is longer than the refresh limit of 0.04 s, so every Frame() is due
        // for a refresh. `at` keeps growing through the test and never goes back, as the limit is
        // measured against the time of the last refresh.
        at += 0.05f;
        Vision::GetTimer()->SetTime(start + at);
        minimap->Update(0.05f);
    }
    // Tells whether an icon was drawn at the last redraw, which is not the same as being listed:
    // GetMapIcons() may contain an id that the view or a filter keeps out of the requests. Null
    // means not drawn. The pointer leads into the layer's own request list, so it has to be
    // fetched anew after each Frame().
    const MapIconRequest* RequestFor(int32_t layer, uint32_t id) const
    {
        for (const MapIconRequest& request : minimap->GetLayerRequests(layer))
            if (request.entity->m_id == id) return &request;
        return nullptr;
    }

    // A member online on the map of the location the party holds for the player, on the player's channel moved
    // by `otherChannel`.
    void JoinParty(uint32_t id, bool online = true, int32_t otherChannel = 0)
    {
        SPartyInfo member;
        // The entry kind marks the member as one that came with the party messages. The district
        // alarm test below shows that a helper's entry is treated differently.
        member.entry = SPartyInfo::kMessageEntry;
        member.memberId = id;
        member.login = online;
        // The location is a 64-bit number with the map id in its upper half. Shifting by 32 brings
        // the id down and the cast keeps its low 16 bits, so an upper half of 2 gives map 2.
        // Taking it from the party makes the member count as being on the player's own map.
        member.mapId = static_cast<int16_t>(static_cast<uint16_t>(CParty::GetInstance().GetOwnLocation() >> 32));
        // An offset of 0 puts the member on the player's channel whatever number that is at the
        // moment; any other offset puts it on a different one.
        member.channel = socket.GetChannel() + otherChannel;
        CParty::GetInstance().AddMember(member);
    }

    // The scene's boxes: a sector, a portal (leading into a sector) or a spawn box over x from..to, y from 400 to
    // 600 (z -100 to 100).
    VEventBox& AddBox(int32_t type, int32_t id, float from, float to)
    {
        // Sectors need the derived type because callers cast the returned reference to VSectorBox
        // to set its portal or widen it. Portals and spawns get by with the base type.
        std::unique_ptr<VEventBox> box = type == VEventBox::kSector ? std::make_unique<VSectorBox>()
                                                                    : std::make_unique<VEventBox>();
        box->m_type = type;
        box->m_id = id;
        box->m_box = hkvAlignedBBox(hkvVec3(from, 400, -100), hkvVec3(to, 600, 100));
        // The position is kept apart from the box and set to its centre. A box from 460 to 480
        // therefore stands at (470, 500, 0). Callers that change m_box afterwards do not move this
        // point.
        box->m_position = box->m_box.getCenter();
        // The scene manager takes ownership. The reference stays good only until the boxes are
        // cleared or the scene manager is reset, which LeaveWorlds() does.
        return *VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // The world the minimap shows: a maze (its sectors read from the scene's boxes and the player's one found) or
    // district 2 for id 0.
    void EnterWorld(int32_t mazeId)
    {
        const bool maze = mazeId != 0;
        // The current world is kept in two places, the statics of GameWorldManager and the fields
        // of WorldResourceHandler. Both are set to the same kind and id, since code under test may
        // ask either of them.
        GameWorldManager::s_currentWorldKind = maze ? GameWorldManager::kMaze : GameWorldManager::kDistrict;
        GameWorldManager::s_currentWorldId = maze ? mazeId : 2;
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = GameWorldManager::s_currentWorldKind;
        world.m_currentWorldId = GameWorldManager::s_currentWorldId;
        // Sectors already read are dropped before they are read again, and only then can Update()
        // look up the player's sector. The scene's boxes must therefore be listed and the player
        // placed before EnterWorld() is called. A box added later is not among the sectors until
        // the next call.
        sectors.DeInitSectors();
        sectors.InitSectors();
        sectors.Update();
    }
    void LeaveWorlds()
    {
        // The sectors go before the scene's boxes they were read from. TearDown does not call
        // this, so a test that used EnterWorld() has to do it itself; otherwise the maze would
        // still be the current world in the next test.
        sectors.DeInitSectors();
        VGamePlugInSceneManager::GetInstance().Reset();
        GameWorldManager::s_currentWorldKind = worldKind;
        GameWorldManager::s_currentWorldId = worldId;
        WorldResourceHandler::GetInstance().m_zoneKind = zoneKind;
        WorldResourceHandler::GetInstance().m_currentWorldId = zoneWorld;
    }

    Testing::TempDir root;
    CObjectMng objects;
    CPlayer* me = nullptr;
    // These four and `start` are filled when the fixture is constructed, before SetUp runs. They
    // therefore hold the values from before the test touched anything, and those are what
    // LeaveWorlds() and TearDown put back.
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    const int32_t worldId = GameWorldManager::s_currentWorldId;
    const int32_t zoneKind = WorldResourceHandler::GetInstance().m_zoneKind;
    const int32_t zoneWorld = WorldResourceHandler::GetInstance().m_currentWorldId;
    const float start = Vision::GetTimer()->GetTime();
    // Starts a full second after `start`, so that the first Frame() is well past any refresh made
    // during SetUp.
    float at = 1.0f;
};

TEST_F(MiniMapViewTest, TheSceneMapLoadsThePictureOfTheEntryThatHoldsThePlayer)
{
    // Loads are counted relative to this number because SetUp may already have asked for a
    // picture. The path sent to the movie has lost its folder and changed its ending:
    // "Map/view_mini.dds" arrives as "view_mini.png".
    const size_t loads = InGamePanelFixture::Calls("MiniMap", "LoadMapPath").size();
    minimap->LoadSceneMap(u"Map/View");
    EXPECT_EQ(InGamePanelFixture::Calls("MiniMap", "LoadMapPath").size(), loads + 1);
    EXPECT_EQ(InGamePanelFixture::Calls("MiniMap", "LoadMapPath").back(), std::vector<std::string>{"view_mini.png"});
    ASSERT_NE(CMapDataManager::GetInstance().GetMiniMapData(), nullptr);
    // Both ways of looking for the player's entry are tried again with nothing changed. Each finds
    // the entry that is already current, so the count must stay where the first load left it.
    minimap->RefreshMapArea();
    minimap->LoadSceneMap(u"Map/View");
    EXPECT_EQ(InGamePanelFixture::Calls("MiniMap", "LoadMapPath").size(), loads + 1)
        << "the same entry is not loaded again";
}

// The picture follows the player from area to area, and looks again for the player's area after each way the
// answer can change: the player moved, the entries loaded anew, the current entry set from elsewhere.
TEST_F(MiniMapViewTest, ThePictureFollowsThePlayerIntoEachAreaAndIsAskedAgainAfterEachChangeOfTheMapData)
{
    // Builds one map entry that covers the world from x = `from` to x = `to` at full depth. The
    // title also names the picture, so the entry "west" gives "west_mini.png" and a load tells
    // which area was chosen.
    const auto entry = [](const char* title, int32_t from, int32_t to)
    {
        return std::string("<MapData><Title>") + title + "</Title><MapTopology>MiniMap</MapTopology><TextureFile>Map/" +
               title + "_mini.dds</TextureFile><TopPosition>(" + std::to_string(from) +
               ",0,0)</TopPosition><BottomPosition>(" + std::to_string(to) +
               ",1000,0)</BottomPosition><TopPosition2D>(0,1000)</TopPosition2D><BottomPosition2D>(1000,0)"
               "</BottomPosition2D></MapData>";
    };
    root.Write("Map/Areas.xml", "<MapContents>" + entry("west", 0, 500) + entry("east", 500, 1000) + "</MapContents>");
    me->SetPosition(hkvVec3(250, 500, 0));
    // The player stands at x = 250, inside the western entry, so this call already loads the
    // west's picture. That is why the first case below expects no load.
    minimap->LoadSceneMap(u"Map/Areas");
    CMapDataManager& maps = CMapDataManager::GetInstance();
    const auto loads = [this] { return InGamePanelFixture::Calls("MiniMap", "LoadMapPath"); };
    const struct
    {
        const char* name;
        std::function<void()> change;
        // Null where no picture may be loaded. The cases run in order and each starts where the
        // one before it stopped. When the west's entry is set while the player stands in the east,
        // the next look has to find the east again and load it, although the player did not move.
        const char* picture;
    } cases[] = {
        {"standing in the west", [] {}, nullptr},
        {"walking within the west", [&] { me->SetPosition(hkvVec3(260, 500, 0)); }, nullptr},
        {"walking into the east", [&] { me->SetPosition(hkvVec3(750, 500, 0)); }, "east_mini.png"},
        {"standing in the east", [] {}, nullptr},
        {"the west's entry set from elsewhere", [&] { maps.SetMiniMapData(maps.GetEntry(0)); }, "east_mini.png"},
        {"the entries loaded anew",
         [&]
         {
             maps.Clear();
             maps.Load("Map/Areas");
         },
         "east_mini.png"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = loads().size();
        c.change();
        // The second call must add nothing: one change may cost one load at most. With a due
        // picture the count therefore grows by exactly 1, and without one it stays the same.
        minimap->RefreshMapArea();
        minimap->RefreshMapArea();
        const Args now = loads();
        ASSERT_EQ(now.size(), before + (c.picture ? 1 : 0));
        if (c.picture) EXPECT_EQ(now.back(), std::vector<std::string>{c.picture});
    }
}

TEST_F(MiniMapViewTest, TheViewRadiusIsTheRegisteredOneOverTheMapScale)
{
    Call("registerMiniMapView", {0, 143});
    // A wheel value of 50 gives a scale of 1 + 50 * 0.02 = 2. The registered radius of 128 is
    // divided by it to 64, and the square follows as 4096. Both are read after a redraw.
    Call("MinimapScroll", {50});
    Frame();
    EXPECT_FLOAT_EQ(minimap->GetViewRadius(), 64.0f);
    EXPECT_FLOAT_EQ(minimap->GetViewRadiusSquared(), 4096.0f);
}

TEST_F(MiniMapViewTest, ThingsOutsideTheViewStandAtItsEdgeWithAnArrowAndComeBackWithout)
{
    minimap->LoadSceneMap(u"Map/View");
    const struct
    {
        uint32_t id;
        float worldY;
        bool inView;
        // Player 11 maps to y = 0, which is 500 from the centre, and player 12 to y = 380, which
        // is 120 away. Both lie outside and are pulled back to y = 400. Player 13 maps to y = 450,
        // only 50 away, and keeps its own place.
        float mapY;
    } cases[] = {{11, 1000, false, 400}, {12, 620, false, 400}, {13, 550, true, 450}};
    for (const auto& c : cases)
    {
        ASSERT_NE(objects.CreatePlayer(hkvVec3(500, c.worldY, 0), "Other", 1, c.id, false, 0).GetPtr(), nullptr);
        minimap->GetMapIcons().Add(MapIconLayer_Party, c.id);
        JoinParty(c.id);
    }
    Frame();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const MapIconRequest* request = RequestFor(MapIconLayer_Party, c.id);
        ASSERT_NE(request, nullptr);
        const float distance = 500.0f - (1000.0f - c.worldY);
        // The request keeps the square of the real distance, not of the shortened one. Player 11
        // has 250000 here although its icon is drawn 100 from the centre.
        EXPECT_FLOAT_EQ(request->value, distance * distance);
        const VUserInterfaceMapEntity& entity = *request->entity;
        const Scaleform::Render::Point position = entity.GetMapPosition(1.0f);
        EXPECT_NEAR(position.x, 500.0f, 0.01f);
        EXPECT_NEAR(position.y, c.mapY, 0.01f) << "100 from the centre at the edge";
        // The position mode tells the two cases apart: an icon in view follows its object, while
        // one at the edge is held at the point computed for it. The arrow is listed in its own
        // layer under the id of the thing it points to.
        EXPECT_EQ(entity.m_positionMode,
                  c.inView ? VUserInterfaceMapEntity::kModeFollow : VUserInterfaceMapEntity::kModeFixed);
        const MapIconRequest* arrow = RequestFor(MapIconLayer_Arrow, c.id);
        EXPECT_EQ(arrow != nullptr, !c.inView);
        if (arrow)
        {
            EXPECT_NEAR(arrow->entity->GetMapPosition(1.0f).y, 400.0f, 0.01f);
        }
    }
    // Asking for id 11 again with a new place brings that player to y = 560, which is 60 from the
    // centre and so in view. The next redraw has to remove the arrow from the list as well as from
    // the requests.
    objects.CreatePlayer(hkvVec3(500, 560, 0), "Other", 1, 11, false, 0);
    Frame();
    EXPECT_EQ(RequestFor(MapIconLayer_Arrow, 11), nullptr) << "back in view, its arrow goes";
    EXPECT_FALSE(minimap->GetMapIcons().Contains(MapIconLayer_Arrow, 11));
    EXPECT_EQ(RequestFor(MapIconLayer_Party, 11)->entity->m_positionMode, VUserInterfaceMapEntity::kModeFollow);
    for (const auto& c : cases)
        objects.DestroyPlayer(c.id);
    // The party is a single object for the whole program, so its members would otherwise still be
    // there in the next test.
    CParty::GetInstance().DeleteParty();
}

TEST_F(MiniMapViewTest, ALayerWithoutArrowsShowsWhatLiesWithinOneHundredAndTwentyOnly)
{
    minimap->LoadSceneMap(u"Map/View");
    // The first player is 110 from the centre and the second 130, one on each side of the limit of
    // 120. This reach is longer than the radius of 100 at which the party layer above puts its
    // edge icons. The NPC layer is used here with player ids, since a layer lists bare ids.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 610, 0), "Near", 1, 21, false, 0).GetPtr(), nullptr);
    ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 630, 0), "Far", 1, 22, false, 0).GetPtr(), nullptr);
    minimap->GetMapIcons().Add(MapIconLayer_Npc, 21);
    minimap->GetMapIcons().Add(MapIconLayer_Npc, 22);
    Frame();
    EXPECT_NE(RequestFor(MapIconLayer_Npc, 21), nullptr);
    EXPECT_EQ(RequestFor(MapIconLayer_Npc, 22), nullptr);
    EXPECT_TRUE(minimap->GetLayerRequests(MapIconLayer_Arrow).empty());
    objects.DestroyPlayer(21);
    objects.DestroyPlayer(22);
}

// The minimap knows a placed social item by its social-item id and draws it where the item stands, within the
// view only: another object that happens to carry the same id as its object id does not move it.
TEST_F(MiniMapViewTest, ASocialItemStandsWhereItsObjectStandsAndOnlyWithinTheView)
{
    // The placed items need rows for both social-item ids. The tables have to live as long as the
    // objects that look up their rows, so they stay in scope for the whole test.
    const Testing::CharacterTables tables{{.socialItems = {{.id = 21}, {.id = 22}}}};
    minimap->LoadSceneMap(u"Map/View");
    // This player carries 21 as its object id and stands about 566 from the centre. If the layer
    // looked its icons up by object id, it would find this player and drop the icon.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(900, 900, 0), "Namesake", 1, 21, false, 0).GetPtr(), nullptr);
    // The object ids 501 and 502 differ from the social-item ids 21 and 22, so the two kinds of id
    // cannot be mixed up unnoticed. The items are 110 and 130 from the centre, on either side of
    // the limit of 120.
    for (const auto& [objectId, socialItemId, y] : {std::tuple{501u, 21, 610.0f}, std::tuple{502u, 22, 630.0f}})
    {
        CSocialItemObject* item = objects.CreateSocialItemObject(
            {.position = hkvVec3(500, y, 0), .objectId = objectId, .socialItemId = static_cast<uint16_t>(socialItemId)});
        ASSERT_NE(item, nullptr);
        STSocialItemInfo info;
        info.value4 = socialItemId;
        item->SetSocialItemInfo(info);
    }
    minimap->GetMapIcons().Add(MapIconLayer_Social, 21);
    minimap->GetMapIcons().Add(MapIconLayer_Social, 22);
    Frame();
    EXPECT_NE(RequestFor(MapIconLayer_Social, 21), nullptr) << "near, though a far player has the same id";
    EXPECT_EQ(RequestFor(MapIconLayer_Social, 22), nullptr) << "beyond the view";
    // The social layer is not among those TearDown empties, and the movie's teardown leaves it
    // filled, so it is cleared here.
    minimap->GetMapIcons().Clear(MapIconLayer_Social);
    objects.DestroyAllSocialItemObject();
    objects.DestroyPlayer(21);
}

TEST_F(MiniMapViewTest, TheViewIsRefreshedAtMostEveryFourHundredthsAndTheClipsTurnWithTheLockedCompass)
{
    minimap->LoadSceneMap(u"Map/View");
    me->SetDestYawMode(90.0f, 0);
    Frame();
    VScaleformValue player;
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetMember("player", player));
    VScaleformDisplayInfo info;
    ASSERT_TRUE(player.GetDisplayInfo(info));
    // The clip turns by minus the sum of the yaw and 180: a yaw of 90 gives -270 and a yaw of 0
    // gives -180. An unset rotation is read as 0, which fails the comparison.
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -270.0);
    me->SetDestYawMode(0.0f, 0);
    // The time is moved by hand instead of through Frame(), because 0.01 s has to stay inside the
    // refresh limit. The clip therefore still shows the old yaw although the player has turned.
    // The following Frame() adds 0.05 s and brings the new one.
    at += 0.01f;
    Vision::GetTimer()->SetTime(start + at);
    minimap->Update(0.01f);
    ASSERT_TRUE(player.GetDisplayInfo(info));
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -270.0) << "no second refresh within 0.04 s";
    Frame();
    ASSERT_TRUE(player.GetDisplayInfo(info));
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -180.0);
}

// The clips are written only when the numbers they turn by change; a map clip the movie sets up anew is turned
// at the next redraw though nothing moved.
TEST_F(MiniMapViewTest, TheClipsTurnAgainWhenTheMovieSetsTheMapUpAnewThoughNothingMoved)
{
    minimap->LoadSceneMap(u"Map/View");
    me->SetDestYawMode(90.0f, 0);
    Frame();
    VScaleformValue player;
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetMember("player", player));
    VScaleformDisplayInfo info;
    ASSERT_TRUE(player.GetDisplayInfo(info));
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -270.0);
    // Writing a rotation of 0 straight into the clip gives it the look of one the movie has just
    // created. The yaw stays at 90, so without the notice below nothing would tell the minimap
    // that its last written number is no longer what the clip shows.
    VScaleformDisplayInfo atRest;
    atRest.rotation = 0.0;
    player.SetDisplayInfo(atRest);
    // Reports the map clip as registered, which has to make the minimap forget what it wrote
    // before. The next redraw then writes -270 again from an unchanged yaw.
    minimap->OnValueRegistered(MiniMapControl_cl::kMapClip);
    Frame();
    ASSERT_TRUE(player.GetDisplayInfo(info));
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -270.0);
    // An ordinary turn afterwards shows that the usual comparison works again once the clip was
    // written anew.
    me->SetDestYawMode(0.0f, 0);
    Frame();
    ASSERT_TRUE(player.GetDisplayInfo(info));
    EXPECT_DOUBLE_EQ(info.rotation.value_or(0.0), -180.0);
}

TEST_F(MiniMapViewTest, TheMoviesTeardownRemovesEveryIconClipItAttached)
{
    minimap->LoadSceneMap(u"Map/View");
    ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 520, 0), "Near", 1, 31, false, 0).GetPtr(), nullptr);
    minimap->GetMapIcons().Add(MapIconLayer_Npc, 31);
    Frame();
    VScaleformValue layer;
    // The layer clip is fetched before the teardown and kept, so that its members can be looked at
    // afterwards when the minimap has let go of it.
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetMember("icons_NPC_layer", layer));
    // One listed icon is enough to have a whole batch of clips attached, numbered from 0. The
    // teardown must remove them all, not just the one that was drawn, which is why both loops run
    // over the full count.
    for (int n = 0; n < MiniMapControl_cl::kIconRefillCount; ++n)
        EXPECT_TRUE(layer.HasMember("NPC_icon" + std::to_string(n))) << n;
    minimap->UnregisterCallbacks();
    for (int n = 0; n < MiniMapControl_cl::kIconRefillCount; ++n)
        EXPECT_FALSE(layer.HasMember("NPC_icon" + std::to_string(n))) << n;
    objects.DestroyPlayer(31);
}

TEST_F(MiniMapViewTest, OnlyPartyMembersOnlineOnThePlayersMapAndChannelShowInThePartyLayer)
{
    minimap->LoadSceneMap(u"Map/View");
    // Each row after the first breaks one condition: 42 is offline, 43 is three channels away and
    // 44 is no member at all. All four stand 20 from the centre, so the distance cannot be what
    // hides one. The channel is an offset from the player's own.
    const struct
    {
        uint32_t id;
        bool member;
        bool online;
        int32_t channel;
        bool shown;
    } cases[] = {{41, true, true, 0, true}, {42, true, false, 0, false}, {43, true, true, 3, false},
                 {44, false, true, 0, false}};
    for (const auto& c : cases)
    {
        ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 520, 0), "Other", 1, c.id, false, 0).GetPtr(), nullptr);
        minimap->GetMapIcons().Add(MapIconLayer_Party, c.id);
        if (c.member) JoinParty(c.id, c.online, c.channel);
    }
    Frame();
    for (const auto& c : cases)
        EXPECT_EQ(RequestFor(MapIconLayer_Party, c.id) != nullptr, c.shown) << c.id;
    for (const auto& c : cases)
        objects.DestroyPlayer(c.id);
    CParty::GetInstance().DeleteParty();
}

// Outside a party the force's members take the party's place: present, on the map the force holds for the player
// and, in a district, on the player's channel, which a member's location key carries in its bits 24 to 31.
TEST_F(MiniMapViewTest, OnlyForceMembersPresentOnThePlayersMapAndChannelShowInThePartyLayer)
{
    minimap->LoadSceneMap(u"Map/View");
    const int32_t channel = socket.GetChannel();
    // As with the party, the first row meets every condition and each further row fails one of
    // them. `mapOffset` is added to the current map id, while `channel` is a full channel number
    // and not an offset.
    const struct
    {
        uint32_t id;
        uint8_t presence;
        int32_t mapOffset;
        int32_t channel;
        bool shown;
    } cases[] = {{61, 1, 0, channel, true},
                 {62, 0, 0, channel, false},
                 {63, 1, 1, channel, false},
                 {64, 1, 0, channel + 3, false}};
    CForceMgr& force = CForceMgr::GetInstance();
    for (const auto& c : cases)
    {
        ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 520, 0), "Other", 1, c.id, false, 0).GetPtr(), nullptr);
        minimap->GetMapIcons().Add(MapIconLayer_Party, c.id);
        STPartyMemberInfo record;
        record.charId = c.id;
        record.online = c.presence;
        record.values[0] = MiniMapControl_cl::CurrentWorldId() + c.mapOffset;
        // Map and channel share one key: the map id goes into the upper 32 bits and the channel
        // into the eight bits from 24 on. Map 2 on channel 1 becomes 8589934592 + 16777216 =
        // 8606711808. The values are widened first, as a 32-bit number cannot be shifted by 32.
        record.mapKey = (int64_t{MiniMapControl_cl::CurrentWorldId() + c.mapOffset} << 32) |
                        (int64_t{static_cast<uint8_t>(c.channel)} << 24);
        force.AddMember(&record, false);
    }
    Frame();
    for (const auto& c : cases)
        EXPECT_EQ(RequestFor(MapIconLayer_Party, c.id) != nullptr, c.shown) << c.id;
    for (const auto& c : cases)
        objects.DestroyPlayer(c.id);
    force.Clear();
}

// A monster in view shows unless its row keeps it off the minimap: a row whose state byte (the one before the
// display flags) is 5, or display flags with the bit of value 4.
TEST_F(MiniMapViewTest, AMonsterInViewShowsUnlessItsRowsStateOrDisplayFlagsKeepItOff)
{
    tb_Monster plain = Testing::MonsterRow(7101);
    tb_Monster stateFive = Testing::MonsterRow(7102);
    stateFive.reactionClass = 5;
    tb_Monster stateFour = Testing::MonsterRow(7103);
    // State 4 is tried next to state 5 to show that the rule asks for exactly 5 and does not start
    // at some lower value. The same number 4 in the display flags does hide the monster, so the
    // two fields must not be confused.
    stateFour.reactionClass = 4;
    tb_Monster hidden = Testing::MonsterRow(7104);
    hidden.flags = 4;
    const Testing::CharacterTables tables{{.monsters = {plain, stateFive, stateFour, hidden}}};
    minimap->LoadSceneMap(u"Map/View");
    const struct
    {
        const char* name;
        uint32_t id;
        uint32_t tableId;
        bool shown;
    } cases[] = {{"a plain row", 81, 7101, true},
                 {"row state 5", 82, 7102, false},
                 {"row state 4", 83, 7103, true},
                 {"display flag 4", 84, 7104, false}};
    for (const auto& c : cases)
    {
        // All four monsters stand at the same point close to the player, which leaves the row as
        // the only difference between them.
        ASSERT_NE(objects.CreateMonster(hkvVec3(510, 510, 0), c.id, c.tableId, "Crab", nullptr), nullptr) << c.name;
        minimap->GetMapIcons().Add(MapIconLayer_Monster, c.id);
    }
    Frame();
    for (const auto& c : cases)
        EXPECT_EQ(RequestFor(MapIconLayer_Monster, c.id) != nullptr, c.shown) << c.name;
    minimap->GetMapIcons().Clear(MapIconLayer_Monster);
    // DeleteAll() also takes away the local player along with the monsters, and it comes after the
    // monster layer has been emptied of their ids.
    objects.DeleteAll();
}

TEST_F(MiniMapViewTest, LeagueMembersInSightOnThisMapAndChannelShowWithTheirOwnClipsAndTeardownRemovesBoth)
{
    minimap->LoadSceneMap(u"Map/View");
    CLeagueManager& league = CLeagueManager::GetInstance();
    STLeagueInfo info{};
    // The league has to be known before members are added to it. Like the party it is shared by
    // the whole program, which is why the end of the test clears both its members and its own
    // record.
    league.SetMyLeagueInfo(&info);
    const int32_t world = GameWorldManager::s_currentWorldId;
    for (const uint32_t id : {51u, 52u, 53u})
    {
        STLeagueMemberInfo member;
        member.charId = id;
        league.SetMembers(&member);
        ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 520, 0), "Other", 1, id, false, 0).GetPtr(), nullptr);
    }
    const auto channel = static_cast<uint8_t>(socket.GetChannel());
    // Setting a location is what makes a member count as online. Member 51 is on this map, 52 on
    // the next map id, and 53 gets no location and stays offline. All three have a player in
    // sight, so sight alone does not list them.
    league.SetMemberLocation(51, static_cast<uint16_t>(world), channel);
    league.SetMemberLocation(52, static_cast<uint16_t>(world + 1), channel); // another map
    ASSERT_NE(objects.CreatePlayer(hkvVec3(500, 530, 0), "Mate", 1, 54, false, 0).GetPtr(), nullptr);
    minimap->GetMapIcons().Add(MapIconLayer_Party, 54);
    JoinParty(54);
    Frame();
    // The test listed nothing in the league layer itself. The redraw collected the ids from the
    // league's members and the players in sight, unlike the party layer, where the icon for 54 had
    // to be added first.
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_League), std::vector<uint32_t>{51})
        << "in sight, online, on this map and channel; 53 is not online";
    ASSERT_NE(RequestFor(MapIconLayer_League, 51), nullptr);
    VScaleformValue layer;
    // Party and league icons are attached to the same layer clip, so their names need different
    // stems. With a common stem the two number 0 clips would get in each other's way.
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetMember("icons_party_layer", layer));
    EXPECT_TRUE(layer.HasMember("party_icon0")) << "the party's member";
    EXPECT_TRUE(layer.HasMember("league_icon0")) << "the league's, in the same layer clip under its own name";
    minimap->UnregisterCallbacks();
    EXPECT_FALSE(layer.HasMember("party_icon0"));
    EXPECT_FALSE(layer.HasMember("league_icon0"));
    for (const uint32_t id : {51u, 52u, 53u, 54u})
        objects.DestroyPlayer(id);
    league.ClearMembers();
    league.ResetLeagueInfo();
    CParty::GetInstance().DeleteParty();
}

TEST_F(MiniMapViewTest, APlayerLeavingSightStaysAsAnOnlineMemberAndGoesAsAnOfflineOneOrAsALeagueMemberGone)
{
    CLeagueManager& league = CLeagueManager::GetInstance();
    STLeagueInfo info{};
    league.SetMyLeagueInfo(&info);
    STLeagueMemberInfo friendly;
    friendly.charId = 93;
    league.SetMembers(&friendly);
    // A party member and a league member are judged by their own group, so each layer has one row
    // that stays and one that goes. For 94 `online` is false because it is in no league at all.
    const struct
    {
        uint32_t id;
        int32_t layer;
        bool online;
        bool stays;
    } cases[] = {{91, MapIconLayer_Party, true, true},
                 {92, MapIconLayer_Party, false, false},
                 {93, MapIconLayer_League, true, true},
                 {94, MapIconLayer_League, false, false}};
    for (const auto& c : cases)
    {
        VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(500, 520, 0), "Other", 1, c.id, false, 0);
        ASSERT_NE(other.GetPtr(), nullptr);
        minimap->GetMapIcons().Add(c.layer, c.id);
        if (c.layer == MapIconLayer_Party) JoinParty(c.id, c.online);
        if (c.id == 93) league.SetMemberLocation(93, 1, 0); // online; 94 is in no league
        // This is the step a player leaving sight goes through, and it is called while the player
        // object still exists. Destroying the player afterwards must not be what decides the
        // result, so the list is checked in between.
        CMapDataManager::GetInstance().RemoveMapIcon(*other);
        EXPECT_EQ(minimap->GetMapIcons().Contains(c.layer, c.id), c.stays) << c.id;
        objects.DestroyPlayer(c.id);
    }
    league.ClearMembers();
    league.ResetLeagueInfo();
    CParty::GetInstance().DeleteParty();
    // TearDown does not empty the league layer, and the icon of 93 is still in it.
    minimap->GetMapIcons().Clear(MapIconLayer_League);
}

TEST_F(MiniMapViewTest, AnNpcWhoseQuestIconNamesAMainEpisodeGetsAMainQuestMarkByItsState)
{
    tb_Quest_Episode main{};
    main.id = 61;
    // The episode type decides the layer: 0 goes to the main quests and 1 to the sub quests. Both
    // NPCs share one row, so the difference between their marks can come only from the episode
    // each one is given.
    main.episodeType = 0;
    tb_Quest_Episode sub{};
    sub.id = 62;
    sub.episodeType = 1;
    const Testing::CharacterTables tables{{.npcs = {Testing::NpcRow(60)}, .questEpisodes = {main, sub}}};
    minimap->LoadSceneMap(u"Map/View");
    CNpc* giver = objects.CreateNpc(hkvVec3(500, 520, 0), 71, 60, "Giver");
    CNpc* other = objects.CreateNpc(hkvVec3(500, 530, 0), 72, 60, "Other");
    ASSERT_NE(giver, nullptr);
    ASSERT_NE(other, nullptr);
    // The first number is the state and the second the episode. The mark's frame follows from the
    // state by a fixed assignment and is not equal to it: state 5 gives frame 2 and state 2 gives
    // frame 4.
    giver->SetQuestIcon(5, 61);
    other->SetQuestIcon(2, 62);
    Frame();
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_QuestMain), std::vector<uint32_t>{71});
    EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_QuestMain, 71), 2) << "state 5 shows frame 2";
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_QuestSub), std::vector<uint32_t>{72});
    EXPECT_EQ(minimap->GetMapIcons().GetFrame(MapIconLayer_QuestSub, 72), 4) << "state 2 shows frame 4";
    const VUserInterfaceMapEntity* mark = minimap->GetMapIcons().Find(MapIconLayer_QuestMain, 71);
    EXPECT_NE(dynamic_cast<const MinimapAdapters::HUDFlagAdapter*>(mark), nullptr) << "a quest mark is a flag";
    // Episode 0 means that the NPC has nothing to offer. The state is left at 2, so the mark has
    // to go because of the episode alone.
    other->SetQuestIcon(2, 0);
    Frame();
    EXPECT_TRUE(minimap->GetMapIcons().GetIds(MapIconLayer_QuestSub).empty()) << "no episode, no mark";
    for (const int32_t layer : {MapIconLayer_QuestMain, MapIconLayer_QuestSub})
        minimap->GetMapIcons().Clear(layer);
    objects.DeleteAll();
}

// A quest layer collects its marks again only when the NPCs' quest marks or its own icons changed; each way they
// can change shows at the next redraw.
TEST_F(MiniMapViewTest, AQuestMarkFollowsEachChangeOfItsNpcsOrItsLayerAtTheNextRedraw)
{
    tb_Quest_Episode main{};
    main.id = 61;
    main.episodeType = 0;
    const Testing::CharacterTables tables{{.npcs = {Testing::NpcRow(60)}, .questEpisodes = {main}}};
    minimap->LoadSceneMap(u"Map/View");
    CNpc* giver = objects.CreateNpc(hkvVec3(500, 520, 0), 71, 60, "Giver");
    ASSERT_NE(giver, nullptr);
    giver->SetQuestIcon(5, 61);
    Frame();
    MapIconLists& icons = minimap->GetMapIcons();
    ASSERT_EQ(icons.GetIds(MapIconLayer_QuestMain), std::vector<uint32_t>{71});
    // The cases build on each other, so `marks` and `giversFrame` describe the state after all
    // changes so far. From the second case on the first giver keeps frame 4, whatever happens to
    // the other one. A frame of -1 stands for an id that is no longer listed.
    struct Case
    {
        const char* name;
        void (*change)(CObjectMng& objects, MapIconLists& icons, CNpc& giver);
        std::vector<uint32_t> marks;
        int32_t giversFrame;
    };
    const Case cases[] = {
        {"nothing changed", [](CObjectMng&, MapIconLists&, CNpc&) {}, {71}, 2},
        {"the giver's icon set to another state",
         [](CObjectMng&, MapIconLists&, CNpc& npc) { npc.SetQuestIcon(2, 61); },
         {71},
         4},
        {"a second giver listed",
         [](CObjectMng& objects, MapIconLists&, CNpc&)
         { objects.CreateNpc(hkvVec3(500, 530, 0), 72, 60, "Second")->SetQuestIcon(7, 61); },
         {71, 72},
         4},
        {"the layer emptied from outside",
         [](CObjectMng&, MapIconLists& icons, CNpc&) { icons.Clear(MapIconLayer_QuestMain); },
         {71, 72},
         4},
        {"a mark's frame set from outside",
         [](CObjectMng&, MapIconLists& icons, CNpc&) { icons.SetFrame(MapIconLayer_QuestMain, 71, 9); },
         {71, 72},
         4},
        {"the giver's episode taken away",
         [](CObjectMng&, MapIconLists&, CNpc& npc) { npc.SetQuestIcon(2, 0); },
         {72},
         -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // For the two changes made to the layer from outside, the redraw has to restore what the
        // NPCs say: the emptied layer gets 71 and 72 back, and the frame set to 9 returns to 4. A
        // collection triggered only by the NPCs would miss both.
        c.change(objects, icons, *giver);
        Frame();
        EXPECT_EQ(icons.GetIds(MapIconLayer_QuestMain), c.marks);
        EXPECT_EQ(icons.GetFrame(MapIconLayer_QuestMain, 71), c.giversFrame);
        EXPECT_EQ(RequestFor(MapIconLayer_QuestMain, 71) != nullptr, c.giversFrame >= 0) << "drawn as listed";
    }
    icons.Clear(MapIconLayer_QuestMain);
    objects.DeleteAll();
}

// A redraw that would find everything it reads as the last one left it is not made: a weak monster far outside
// the view has its edge arrow made and dropped at every redraw, so the arrow layer's count tells whether one ran.
// Each way an input of the layers can change is drawn at the next refresh, after which the view rests again; what
// keeps no count of its changes (a party member's state, a hidden mover's visibility limit) is drawn at every one,
// and so is an icon whose cache could attach no clip for it, until it is drawn or gone.
TEST_F(MiniMapViewTest, AViewAtRestIsNotRedrawnAndEachChangeOfWhatItReadsIsDrawnAtTheNextRefresh)
{
    tb_Maze_Info sectored{};
    sectored.id = 10931;
    tb_Maze_Info open = sectored;
    open.id = 10932;
    open.kind = 5;
    tb_Monster strong = Testing::MonsterRow(7112, 0, 3);
    // An episode of one hunting quest (kind 3) for the strong monsters (target kind 1).
    tb_Quest_Episode hunt{};
    hunt.id = 62;
    hunt.questIds[0] = 621;
    tb_Quest_Condition crabs{};
    crabs.id = 621;
    crabs.questKind = 3;
    crabs.targetKind = 1;
    crabs.targetId = strong.id;
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(7111), strong},
                                           .npcs = {Testing::NpcRow(60)},
                                           .questEpisodes = {hunt},
                                           .questConditions = {crabs},
                                           .mazes = {sectored, open}}};
    minimap->LoadSceneMap(u"Map/View");
    // The maze's two sectors side by side, and in the eastern one a portal that leads back into the western one.
    const auto listBoxes = [this]
    {
        // The western sector is stretched over the full depth because the far monster stands at y
        // = 900, outside the usual 400 to 600. In a maze with sectors it would otherwise not
        // belong to the player's sector, would get no arrow, and the test would lose the sign by
        // which it recognises a redraw.
        auto& west = static_cast<VSectorBox&>(AddBox(VEventBox::kSector, 90, 400, 540));
        west.m_box = hkvAlignedBBox(hkvVec3(400, 0, -100), hkvVec3(540, 1000, 100));
        AddBox(VEventBox::kSector, 91, 540, 700);
        AddBox(VEventBox::kPortal, 96, 560, 580).m_nextSectorId = 90;
    };
    listBoxes();
    // The main camera is created so that one of the cases can turn it. The pointer to its look
    // modifier is kept, as that case changes the viewing direction there.
    auto* look =
        CLogicCamera_cl::CreateMainCamera()->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(look, nullptr);
    EnterWorld(10931);
    // This monster is close to the player and is the one most cases change. The next one is 400
    // away and exists for its edge arrow alone. Both stand in the western sector with the player.
    CMonster* near = objects.CreateMonster(hkvVec3(510, 510, 0), 81, 7111, "Crab", nullptr);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(objects.CreateMonster(hkvVec3(500, 900, 0), 82, 7111, "Far", nullptr), nullptr);
    CNpc* npc = objects.CreateNpc(hkvVec3(520, 520, 0), 83, 60, "Giver");
    ASSERT_NE(npc, nullptr);
    MapIconLists& icons = minimap->GetMapIcons();
    icons.Add(MapIconLayer_Monster, 81);
    icons.Add(MapIconLayer_Monster, 82);
    icons.Add(MapIconLayer_Npc, 83);
    icons.Add(MapIconLayer_Portal, 96);
    Frame();
    ASSERT_NE(RequestFor(MapIconLayer_Monster, 81), nullptr);
    // Runs one Frame() and compares the arrow layer's change count before and after. Calling it
    // uses up a waiting redraw, so a second call right after tells whether the view has come to
    // rest.
    const auto redrawn = [&]
    {
        const uint32_t before = icons.GetChangeCount(MapIconLayer_Arrow);
        Frame();
        return icons.GetChangeCount(MapIconLayer_Arrow) != before;
    };
    ASSERT_FALSE(redrawn()) << "at rest";
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    CMapDataManager& maps = CMapDataManager::GetInstance();
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // This handler never reads any sectors. Installing it stands for a host that cannot name the
    // player's sector, which in this maze leaves the monster undrawn.
    SectorHandler otherSectors;
    const struct
    {
        const char* name;
        std::function<void()> change;
        // False for the changes after which the view is drawn at every refresh, because something
        // it reads keeps no count. The second look after the change then expects another redraw
        // instead of rest.
        bool settles = true;
        // How the change is seen where it leaves no monster to draw with an arrow.
        std::function<bool()> seen = nullptr;
    } cases[] = {
        {"the player steps", [&] { me->SetPosition(hkvVec3(505, 500, 0)); }},
        {"the player turns", [&] { me->SetDestYawMode(45.0f, 0); }},
        {"a monster steps", [&] { near->SetPosition(hkvVec3(515, 510, 0)); }},
        {"a monster hidden", [&] { near->SetVisibleBitmask(0); }, false},
        {"the monster shown again", [&] { near->SetVisibleBitmask(0xFFFFFFFF); }},
        {"a monster's row set anew", [&] { near->InitFromTable(GameTableManager::GetInstance()->FindMonster(7112)); }},
        {"a hunting quest's target coming", [&] { quests.AddEpisode(hunt.id, CQuestMgr::kEpisodeProgress); }, true,
         [&]
         {
             Frame();
             // The case before gave monster 81 the row 7112, which is the target the quest asks
             // for, so its frame changes to 6 while the quest runs. Without that earlier case this
             // one would find no target, so their order matters.
             return RequestFor(MapIconLayer_Monster, 81)->entity->m_frame == 6;
         }},
        {"the hunting quest's target going", [&] { quests.ClearQuestData(); }},
        {"a monster filed", [&] { objects.CreateMonster(hkvVec3(530, 510, 0), 84, 7111, "Crab", nullptr); }},
        {"a monster gone", [&] { objects.DestroyMonster(84); }},
        {"an icon listed for an id that names nothing yet", [&] { icons.Add(MapIconLayer_Monster, 85); }},
        {"a monster of that id filed", [&] { objects.CreateMonster(hkvVec3(530, 510, 0), 85, 7111, "Crab", nullptr); }},
        {"that monster gone", [&] { objects.DestroyMonster(85); }},
        {"a box of that id listed", [&] { AddBox(VEventBox::kSpawn, 85, 480, 500); }},
        {"the icon for that id gone", [&] { icons.Remove(MapIconLayer_Monster, 85); }},
        {"the local player's id set after it was filed", [&] { me->SetID(2); }},
        {"an icon listed from outside", [&] { icons.Add(MapIconLayer_Npc, 81); }},
        {"an NPC's quest mark set", [&] { npc->SetQuestIcon(5, 61); }},
        {"the NPCs' layer switched off", [&] { Call("MinimapCheckClick", {4, false}); }},
        {"the NPCs' layer switched on", [&] { Call("MinimapCheckClick", {4, true}); }},
        {"the map scaled", [&] { Call("MinimapScroll", {50}); }},
        {"the view registered anew", [&] { Call("registerMiniMapView", {0, 200}); }},
        {"the compass unlocked", [&] { Call("lockMiniMapCompass", {false}); }},
        {"the camera turned, the unlocked view with it", [&] { look->m_vViewDir = hkvVec3(1.0f, 0.0f, 0.0f); }},
        {"the compass locked", [&] { Call("lockMiniMapCompass", {true}); }},
        {"the minimap's entry set again", [&] { maps.SetMiniMapData(maps.GetMiniMapData()); }},
        {"a box listed", [&] { AddBox(VEventBox::kSpawn, 95, 460, 480); }},
        {"the sectors forgotten", [&] { sectors.DeInitSectors(); }, true,
         [&]
         {
             Frame();
             // With the sectors gone the player is in none, and this maze shows monsters only from
             // the player's sector. The far monster's arrow is missing too, so the change count
             // says nothing here and the absent request is checked instead.
             return RequestFor(MapIconLayer_Monster, 81) == nullptr;
         }},
        {"the sectors read again and the player found in one",
         [&]
         {
             sectors.InitSectors();
             sectors.Update();
         }},
        {"another sector host installed", [&] { IMiniMapSectorHost::Install(&otherSectors); }, true,
         [&]
         {
             Frame();
             return RequestFor(MapIconLayer_Monster, 81) == nullptr;
         }},
        {"the first sector host back", [&] { IMiniMapSectorHost::Install(&sectors); }},
        {"the eastern sector left, so its portal back into the player's sector lit",
         [&]
         {
             // The event is raised by hand while the player stays in the west. It reports sector
             // 91 as left, and portal 96 inside that sector leads back into sector 90, where the
             // player stands. The portal's frame therefore changes and has to be drawn.
             VisCallback_cl& events = sectors.GetSectorEventCallback();
             VSectorEventDataObject_cl left(&events, VGamePlugInSceneManager::GetInstance().FindEventBox(91),
                                            VSectorEventDataObject_cl::kLeft, 0);
             events.TriggerCallbacks(&left);
         }},
        {"an icon listed whose cache can attach no clip for it",
         [&]
         {
             VScaleformValue layer;
             minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetMember("icons_NPCProtect_layer", layer);
             // The layer clip is removed from the movie before the icon is listed, so there is
             // nothing to attach an icon clip to. The request stays open and is tried at each
             // redraw until the next case takes the icon away.
             layer.Apply("removeMovieClip");
             icons.Add(MapIconLayer_NpcProtect, 83);
         },
         false},
        {"the icon that could not be drawn gone", [&] { icons.Remove(MapIconLayer_NpcProtect, 83); }},
        {"the maze's kind changed", [&] { world.m_currentWorldId = open.id; }},
        {"the maze's kind back", [&] { world.m_currentWorldId = sectored.id; }},
        {"the world no longer a maze", [&] { GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict; }},
        // Away from the maze nothing reads the sectors, whose boxes go here.
        {"the scene's boxes cleared", [&] { VGamePlugInSceneManager::GetInstance().ClearEventBoxes(); }},
        {"the boxes listed again and the sectors read from them",
         [&]
         {
             // The boxes were cleared in the case before, so they are listed again with the same
             // ids. The sectors are then read from the new boxes, and the player is looked up
             // last. The portal inside the eastern sector is listed anew as well.
             listBoxes();
             sectors.DeInitSectors();
             sectors.InitSectors();
             sectors.Update();
         }},
        {"the world a maze again", [&] { GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze; }},
        {"a party member's icon listed", [&] { icons.Add(MapIconLayer_Party, 81); }, false},
        {"the party member's icon gone", [&] { icons.Remove(MapIconLayer_Party, 81); }},
        {"the map clip set up anew", [&] { minimap->OnValueRegistered(MiniMapControl_cl::kMapClip); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.change();
        // The first Frame() after a change has to draw it, and the second shows whether the view
        // rests again. Since every case leaves the view as it found it or changed for good, the
        // cases depend on their order and cannot be moved freely.
        EXPECT_TRUE(c.seen ? c.seen() : redrawn());
        EXPECT_EQ(redrawn(), !c.settles);
    }
    // After the hunting quest has gone, the monster falls back from frame 6 to the one its new row
    // gives it. This shows that the row set many cases earlier is still the one drawn.
    EXPECT_EQ(RequestFor(MapIconLayer_Monster, 81)->entity->m_frame, 5) << "drawn with the row set anew";
    LeaveWorlds();
    for (const int32_t layer : {MapIconLayer_Monster, MapIconLayer_Spawn, MapIconLayer_QuestMain, MapIconLayer_Portal})
        icons.Clear(layer);
    // One case scaled the map, so the wheel is set back to 0. The camera is removed as well, since
    // it was created for this test.
    Call("MinimapScroll", {0});
    CLogicCamera_cl::RemoveMainCamera();
    objects.DeleteAll();
}

// In a maze a portal is kept by its frame or placed with an arrow, and dropped outside the view in a maze of kind
// 1; a quest NPC outside the view leaves its quest layer in mazes of kinds 0 and 1 but keeps its arrow and its NPC
// icon at the edge. The maze's one sector holds everything; of the portals, in these mazes, only the sector's own
// shows, so each portal is tried as the sector's portal in turn.
TEST_F(MiniMapViewTest, InAMazePortalsAndQuestNpcsOutsideTheViewFollowTheMazesKind)
{
    tb_Quest_Episode main{};
    main.id = 61;
    main.episodeType = 0;
    tb_Maze_Info keeps{};
    keeps.id = 10901;
    keeps.kind = 0;
    tb_Maze_Info drops = keeps;
    drops.id = 10902;
    drops.kind = 1;
    tb_Maze_Info open = keeps;
    open.id = 10903;
    open.kind = 5;
    const Testing::CharacterTables tables{
        {.npcs = {Testing::NpcRow(60)}, .questEpisodes = {main}, .mazes = {keeps, drops, open}}};
    minimap->LoadSceneMap(u"Map/View");
    // Sector 80 spans x from 0 to 1000 and is widened to the same range in y. Player, portals and
    // NPC are then all inside it, so the sector cannot be the reason something is missing. The
    // portals at y = 900 are 400 from the player and outside the view.
    auto& sector = static_cast<VSectorBox&>(AddBox(VEventBox::kSector, 80, 0, 1000));
    sector.m_box = hkvAlignedBBox(hkvVec3(0, 0, -100), hkvVec3(1000, 1000, 100));
    // Both portals stand far ahead of the player, outside the view.
    for (const int32_t id : {81, 82})
        AddBox(VEventBox::kPortal, id, 480, 520).SetPosition(hkvVec3(500, 900, 0));
    CNpc* giver = objects.CreateNpc(hkvVec3(500, 900, 0), 71, 60, "Giver");
    ASSERT_NE(giver, nullptr);
    giver->SetQuestIcon(5, 61);
    minimap->GetMapIcons().Add(MapIconLayer_Npc, 71);
    const struct
    {
        const char* name;
        int32_t mazeId;
        // The first flag belongs to portal 81, which gets frame 2, and the second to portal 82,
        // which gets frame 3. In a maze of kind 1 the frame 2 portal is kept while the other one
        // is dropped. In a district neither is drawn from outside the view.
        bool portalKeptByFrame;
        bool portalAtEdge;
        bool questMarkShown;
    } cases[] = {{"district", 0, false, false, true},
                 {"maze of kind 0", 10901, true, true, false},
                 {"maze of kind 1", 10902, true, false, false},
                 {"maze of kind 5", 10903, true, true, true}};
    for (const auto& c : cases)
        for (const int32_t sectorPortal : {81, 82})
        {
            SCOPED_TRACE(std::string(c.name) + ", the sector's portal " + std::to_string(sectorPortal));
            // The sector's portal is set before EnterWorld(), which reads the sectors again. Only
            // the portal named here can show in these mazes, so each maze is entered twice and the
            // checks below look at the named one alone.
            sector.m_sectorPortalId = sectorPortal;
            EnterWorld(c.mazeId);
            // The portal icons are added anew in each pass because the layer is cleared at its
            // end. The frames are set after the icons exist, since a frame belongs to a listed
            // icon.
            for (const uint32_t id : {81u, 82u})
                minimap->GetMapIcons().Add(MapIconLayer_Portal, id);
            minimap->GetMapIcons().SetFrame(MapIconLayer_Portal, 81, 2);
            minimap->GetMapIcons().SetFrame(MapIconLayer_Portal, 82, 3);
            Frame();
            if (sectorPortal == 81)
                EXPECT_EQ(RequestFor(MapIconLayer_Portal, 81) != nullptr, c.portalKeptByFrame);
            else
            {
                EXPECT_EQ(RequestFor(MapIconLayer_Portal, 82) != nullptr, c.portalAtEdge);
                EXPECT_EQ(RequestFor(MapIconLayer_Arrow, 82) != nullptr, c.portalAtEdge);
            }
            EXPECT_EQ(RequestFor(MapIconLayer_QuestMain, 71) != nullptr, c.questMarkShown);
            // The quest mark may leave its layer, but the way to the NPC must stay visible in all
            // four worlds. The arrow is therefore expected without a condition, together with the
            // NPC's own icon held at the edge.
            EXPECT_NE(RequestFor(MapIconLayer_Arrow, 71), nullptr) << "the quest NPC's arrow stays";
            const MapIconRequest* npc = RequestFor(MapIconLayer_Npc, 71);
            ASSERT_NE(npc, nullptr) << "its NPC icon stands at the edge";
            EXPECT_EQ(npc->entity->m_positionMode, VUserInterfaceMapEntity::kModeFixed);
            minimap->GetMapIcons().Clear(MapIconLayer_Portal);
        }
    LeaveWorlds();
    for (const int32_t layer : {MapIconLayer_QuestMain, MapIconLayer_Portal})
        minimap->GetMapIcons().Clear(layer);
    objects.DeleteAll();
}

// A maze parted into two sectors side by side, the player in the western one: an NPC shows only in the player's
// sector, and so does a spawn box; of the portals, a maze of kind 2 or 8 shows those whose box its sector holds,
// the other mazes the sector's own portal only, wherever it stands. The open mazes (kind 5) and the districts
// show everything. Once the player has crossed, the other sector's things show instead.
TEST_F(MiniMapViewTest, InAMazeOnlyWhatStandsInThePlayersSectorShows)
{
    tb_Maze_Info sectored{};
    sectored.id = 10911;
    sectored.kind = 0;
    tb_Maze_Info byBox = sectored;
    byBox.id = 10912;
    byBox.kind = 2;
    tb_Maze_Info byBoxToo = sectored;
    byBoxToo.id = 10913;
    byBoxToo.kind = 8;
    tb_Maze_Info open = sectored;
    open.id = 10914;
    open.kind = 5;
    const Testing::CharacterTables tables{
        {.npcs = {Testing::NpcRow(60)}, .mazes = {sectored, byBox, byBoxToo, open}}};
    minimap->LoadSceneMap(u"Map/View");
    // The border between the two sectors runs at x = 540. A player at 500 is in the western one
    // and a player at 580 in the eastern one.
    auto& west = static_cast<VSectorBox&>(AddBox(VEventBox::kSector, 90, 400, 540));
    AddBox(VEventBox::kSector, 91, 540, 700);
    // The western sector's own portal stands in the eastern one.
    west.m_sectorPortalId = 93;
    AddBox(VEventBox::kPortal, 92, 460, 480);
    AddBox(VEventBox::kPortal, 93, 580, 600);
    AddBox(VEventBox::kSpawn, 94, 460, 480);
    AddBox(VEventBox::kSpawn, 95, 580, 600);
    ASSERT_NE(objects.CreateNpc(hkvVec3(520, 520, 0), 96, 60, "West"), nullptr);
    ASSERT_NE(objects.CreateNpc(hkvVec3(560, 520, 0), 97, 60, "East"), nullptr);
    // All things listed here stay within 120 of the player from both of his places; the farthest
    // is a western box at x = 470 seen from 580, which is 110 away. What is missing has therefore
    // been hidden by the sector rule and not by the view.
    for (const auto& [layer, ids] : {std::pair<int32_t, std::vector<uint32_t>>{MapIconLayer_Npc, {96, 97}},
                                     {MapIconLayer_Portal, {92, 93}},
                                     {MapIconLayer_Spawn, {94, 95}}})
        for (const uint32_t id : ids)
            minimap->GetMapIcons().Add(layer, id);
    const auto shown = [this](int32_t layer, uint32_t id) { return RequestFor(layer, id) != nullptr; };
    const struct
    {
        const char* name;
        int32_t mazeId;
        float playerX;
        // In kind 0 the western sector shows portal 93, its own one, although that stands in the
        // east, while portal 92 inside its box is hidden. From the east neither shows, as that
        // sector was given no portal of its own. In kinds 2 and 8 the box decides instead.
        bool westNpc, eastNpc, westPortal, eastPortal, westSpawn, eastSpawn;
    } cases[] = {{"district", 0, 500, true, true, true, true, true, true},
                 {"maze of kind 0, west", 10911, 500, true, false, false, true, true, false},
                 {"maze of kind 0, crossed east", 10911, 580, false, true, false, false, false, true},
                 {"maze of kind 2, west", 10912, 500, true, false, true, false, true, false},
                 {"maze of kind 8, crossed east", 10913, 580, false, true, false, true, false, true},
                 {"maze of kind 5", 10914, 500, true, true, true, true, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The player is moved before EnterWorld(), because the sectors are updated there and the
        // player's sector is found from his position at that moment.
        me->SetPosition(hkvVec3(c.playerX, 500, 0));
        EnterWorld(c.mazeId);
        Frame();
        EXPECT_EQ(shown(MapIconLayer_Npc, 96), c.westNpc);
        EXPECT_EQ(shown(MapIconLayer_Npc, 97), c.eastNpc);
        EXPECT_EQ(shown(MapIconLayer_Portal, 92), c.westPortal);
        EXPECT_EQ(shown(MapIconLayer_Portal, 93), c.eastPortal);
        EXPECT_EQ(shown(MapIconLayer_Spawn, 94), c.westSpawn);
        EXPECT_EQ(shown(MapIconLayer_Spawn, 95), c.eastSpawn);
    }
    LeaveWorlds();
    for (const int32_t layer : {MapIconLayer_Portal, MapIconLayer_Spawn, MapIconLayer_Arrow})
        minimap->GetMapIcons().Clear(layer);
    objects.DeleteAll();
}

// Walking out of a sector into the next: the left sector's portals that lead into the sector the player is now in
// show frame 4 and have their effect switched on; a portal leading elsewhere, or one outside the left sector's box,
// keeps its frame and effect.
TEST_F(MiniMapViewTest, LeavingASectorLightsItsPortalsThatLeadIntoThePlayersNewSector)
{
    tb_Maze_Info sectored{};
    sectored.id = 10921;
    sectored.kind = 0;
    const Testing::CharacterTables tables{{.mazes = {sectored}}};
    AddBox(VEventBox::kSector, 90, 400, 540);
    AddBox(VEventBox::kSector, 91, 540, 700);
    // This portal meets both conditions: it stands inside the sector that will be left and leads
    // into the one to be entered. Each of the other two fails one of them: 93 leads to sector 99,
    // and 94 already stands beyond the border.
    VEventBox& back = AddBox(VEventBox::kPortal, 92, 460, 480);
    back.m_nextSectorId = 91;
    VEventBox& elsewhere = AddBox(VEventBox::kPortal, 93, 480, 500);
    elsewhere.m_nextSectorId = 99;
    VEventBox& outside = AddBox(VEventBox::kPortal, 94, 580, 600);
    outside.m_nextSectorId = 91;
    for (const uint32_t id : {92u, 93u, 94u})
        minimap->GetMapIcons().Add(MapIconLayer_Portal, id);
    me->SetPosition(hkvVec3(500, 500, 0));
    EnterWorld(10921);
    ASSERT_EQ(sectors.GetCurrentSectorID(), 90);
    me->SetPosition(hkvVec3(600, 500, 0));
    // The first Update(), inside EnterWorld(), found the player in sector 90. This second one
    // finds him in 91 and reports the crossing to the listeners. The minimap hears of it through
    // the host installed in SetUp.
    sectors.Update();
    ASSERT_EQ(sectors.GetCurrentSectorID(), 91);
    const MapIconLists& icons = minimap->GetMapIcons();
    // No Frame() is needed before this check. The frame and the portal's effect are changed when
    // the sector is left and do not wait for a redraw.
    EXPECT_EQ(icons.GetFrame(MapIconLayer_Portal, 92), 4);
    EXPECT_EQ(back.GetEffectType(), 1);
    for (const VEventBox* kept : {&elsewhere, &outside})
    {
        SCOPED_TRACE(kept->GetID());
        EXPECT_EQ(icons.GetFrame(MapIconLayer_Portal, static_cast<uint32_t>(kept->GetID())), 0);
        EXPECT_EQ(kept->GetEffectType(), 0);
    }
    LeaveWorlds();
    minimap->GetMapIcons().Clear(MapIconLayer_Portal);
}

// In a maze each interaction object gets a quest flag, but not one whose row is of kind 1 or 2 nor one whose box is
// done (state 2), and a flag whose box becomes done goes; outside mazes no flag is collected.
TEST_F(MiniMapViewTest, InAMazeTheInteractionObjectsStillToBeUsedCarryQuestFlags)
{
    tb_Maze_Info open{};
    open.id = 10931;
    open.kind = 5;
    std::vector<tb_Interaction_Object> rows;
    for (const uint8_t kind : {0, 1, 2, 3})
    {
        tb_Interaction_Object row{};
        // The row ids run from 700 to 703 in step with the kind, so a box's row can be worked out
        // from its id below.
        row.id = 700u + kind;
        row.f2 = kind;
        row.range = 500;
        rows.push_back(row);
    }
    const Testing::CharacterTables tables{{.mazes = {open}, .interactions = rows}};
    minimap->LoadSceneMap(u"Map/View");
    InterActionManager::GetInstance().Reset();
    // Boxes 710 to 713 beside the player, one per row kind 0 to 3; and 714 of kind 3 already done.
    for (int32_t id = 710; id <= 714; ++id)
    {
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = id;
        // Box 710 gets row 700, and so on up to 713 with row 703. Box 714 would point past the
        // last row and is held at 703. It therefore shares the kind of 713 and differs from it
        // only in being done.
        box->m_interactionId = static_cast<uint32_t>(700 + std::min(id - 710, 3));
        box->m_position = hkvVec3(480.0f + static_cast<float>(id - 710) * 10.0f, 520.0f, 0.0f);
        if (id == 714) box->SetState(2);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }
    // The interaction objects are made from the scene's boxes, so this has to follow the loop that
    // adds them.
    ASSERT_TRUE(InterActionManager::GetInstance().SetupInteractionBoxes());
    const MapIconLists& icons = minimap->GetMapIcons();
    EnterWorld(0);
    Frame();
    EXPECT_TRUE(icons.GetIds(MapIconLayer_QuestObject).empty()) << "a district collects none";
    EnterWorld(10931);
    Frame();
    // Boxes 711 and 712 are left out because of their kinds 1 and 2, and 714 because of its state.
    // The same boxes gave no flag in the district a moment before, so the world alone made the
    // difference.
    EXPECT_EQ(icons.GetIds(MapIconLayer_QuestObject), (std::vector<uint32_t>{710, 713}));
    VGamePlugInSceneManager::GetInstance().FindEventBox(713)->SetState(2);
    Frame();
    EXPECT_EQ(icons.GetIds(MapIconLayer_QuestObject), std::vector<uint32_t>{710}) << "a box done loses its flag";
    InterActionManager::GetInstance().Reset();
    objects.DestroyAllInteractiveObjects();
    LeaveWorlds();
    minimap->GetMapIcons().Clear(MapIconLayer_QuestObject);
}

TEST_F(MiniMapTest, HidingTheMinimapHidesItsFrameOnlyAndTheMapStays)
{
    minimap->SetVisible(false);
    VScaleformDisplayInfo frame;
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kPanelClip).GetDisplayInfo(frame));
    EXPECT_EQ(frame.visible, std::optional<bool>(false));
    VScaleformDisplayInfo map;
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kMapClip).GetDisplayInfo(map));
    // An unset visibility is accepted here as well as true, since nothing needs to have been
    // written to the map clip. The only forbidden value is false.
    EXPECT_NE(map.visible, std::optional<bool>(false));
    minimap->SetVisible(true);
    ASSERT_TRUE(minimap->GetMovieValue(MiniMapControl_cl::kPanelClip).GetDisplayInfo(frame));
    EXPECT_EQ(frame.visible, std::optional<bool>(true));
}

TEST_F(MiniMapTest, TheDistrictAlarmLeadsToTheEventMapFromADistrictOnlyAfterAConfirmAndNeverFromItself)
{
    // The two boxes are put into the text data before uiText.Load() reads it, so that the alarm
    // has something to open. 60296 asks for confirmation and 55063 refuses.
    for (const uint16_t id : {55063, 60296})
    {
        popups[id].id = id;
        popups[id].buttonCount = 2;
    }
    uiText.Load();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneId = world.m_zoneId;
    const int32_t zoneKind = world.m_zoneKind;
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    const struct
    {
        int32_t zoneId;
        int32_t zoneKind;
        int32_t boxId;
    } cases[] = {{MiniMapControl_cl::kEventMazeId, 1, 0}, {2, 0, 60296}, {10001, 1, 55063}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.zoneId);
        world.m_zoneId = c.zoneId;
        world.m_zoneKind = c.zoneKind;
        ASSERT_TRUE(Call("onClickDistrictAlarm", {}));
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        // The box is closed before the next case, since GetCurrentBoxId() would otherwise still
        // give the old id. A `boxId` of 0 means that the click opened nothing, so there is nothing
        // to close.
        if (c.boxId != 0) box->RemoveMessageBox(c.boxId);
    }
    world.m_zoneId = zoneId;
    world.m_zoneKind = zoneKind;
}

// The world-mode event as the district alarm reads it: only the server clock and the panel matter here.
class DistrictAlarmClock final : public IWorldModeView
{
public:
    int64_t GetServerTime() const override { return now; }
    bool HasInGamePanel() const override { return true; }
    bool IsPresentationAllowed() const override { return false; }
    bool IsMazeLoaded() const override { return false; }
    uint8_t GetMazeKind() const override { return 0; }
    int32_t GetMazeId() const override { return 0; }
    std::u16string GetUIText(uint16_t) const override { return {}; }
    std::u16string FormatUIText(uint16_t, const std::u16string&) const override { return {}; }
    void SetDistrictAlarmVisible(bool) override {}
    void DeleteRaidNotice() override {}
    void SetRaidNotice(const std::u16string&, float) override {}
    void PlayInfoMovie(const std::u16string&) override {}

    // A fixed time makes the minutes exact. The test sets the event's end as an offset from it, so
    // no case depends on how long the test runs.
    int64_t now = 1700000000;
};

TEST_F(MiniMapTest, TheDistrictAlarmTellsTheEventsStateWithItsMinutesUnderThePointerAndItsOwnTextAtRest)
{
    for (const auto& [id, text] : {std::pair<uint16_t, std::u16string>{37007, u"Siege: {0} min"},
                                   {37025, u"Siege ending: {0} min"}, {60295, u"The marsh siege"}})
        uiStrings[id] = text;
    uiText.Load();
    DistrictAlarmClock clock;
    CWorldModeManager& modes = CWorldModeManager::GetInstance();
    // The view is handed over before the manager is initialised, because it is where the manager
    // gets the server time. At the end it is taken away again, as `clock` lives only in this test.
    modes.SetView(&clock);
    modes.Init();
    // Minutes are cut to whole ones but shown as at least 1: 600 s gives 10, 179 s gives 2, and
    // both 30 s and -300 s give 1. The state picks the sentence; only state 2 uses the text about
    // the ending. The last row names ten minutes yet still shows 1, because without Update() the
    // new end time is not used.
    const struct
    {
        const char* name;
        uint8_t state;
        int64_t secondsLeft;
        bool applied;
        std::string over;
        bool restText;
    } cases[] = {{"running, ten minutes", 0, 600, true, "Siege: 10 min", true},
                 {"a named notice, two and a bit", 2, 179, true, "Siege ending: 2 min", true},
                 {"under a minute", 4, 30, true, "Siege: 1 min", true},
                 {"over", 1, -300, true, "Siege: 1 min", false},
                 {"not applied yet", 0, 600, false, "Siege: 1 min", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const WorldModeStateInfo info{71, clock.now, clock.now + c.secondsLeft, c.state, u""};
        modes.SetModeState(&info);
        if (c.applied) modes.Update();
        const size_t from = InGamePanelFixture::CallCount("HelpAlarm");
        ASSERT_TRUE(Call("onOverDistrictAlarm", {}));
        EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetDistrictAlarm", from), (Args{{c.over}}));
        const size_t rest = InGamePanelFixture::CallCount("HelpAlarm");
        ASSERT_TRUE(Call("onOutDistrictAlarm", {}));
        // When the event is over or its state was not applied, no call at all is expected on
        // leaving the alarm. This is different from a call with an empty text, which would appear
        // as a row.
        EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetDistrictAlarm", rest),
                  c.restText ? Args{{"The marsh siege"}} : Args{});
    }
    modes.Init();
    modes.SetView(nullptr);
}

// Two week groups may each have an alarm: every call names its group first, on the alarm column.
TEST_F(MiniMapTest, EachWeeklyMissionAlarmCallNamesItsWeekGroupFirstOnTheAlarmColumn)
{
    const size_t from = InGamePanelFixture::CallCount("HelpAlarm");
    // The flag comes first in this method and the group second, but the movie receives them the
    // other way round: "7", then "true". The four methods that follow already take the group
    // first.
    minimap->SetVisibleWeeklyMissionAlarm(true, 7, u"Harvest week");
    minimap->SetVisibleWeeklyMissionAlarmText(7, false);
    minimap->SetWeeklyMissionAlarmText(7, u"Three missions left");
    minimap->SetWeeklyMissionAlarmBtnText(7, u"Open");
    minimap->SetWeeklyMissionAlarmCount(7, 2);
    EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetVisibleWeeklyMissionAlarm", from),
              (Args{{"7", "true", "Harvest week"}}));
    EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetVisibleWeeklyMissionAlarmText", from), (Args{{"7", "false"}}));
    EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetWeeklyMissionAlarmText", from),
              (Args{{"7", "Three missions left"}}));
    EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetWeeklyMissionAlarmBtnText", from), (Args{{"7", "Open"}}));
    EXPECT_EQ(InGamePanelFixture::Calls("HelpAlarm", "SetWeeklyMissionAlarmCount", from), (Args{{"7", "2"}}));
}

TEST_F(MiniMapTest, TheChannelMenuIsUsableInADistrictWhileNoItemProcessRunsAndTheMovieHearsOfChangesOnly)
{
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    minimap->RefreshChanelEnabled();
    ASSERT_FALSE(Calls("SetChanelEnabled").empty()) << "the first state is always sent";
    EXPECT_EQ(Calls("SetChanelEnabled").back(), std::vector<std::string>{"true"});
    const size_t before = CallCount();
    // Nothing changed since the last call, so this one sends nothing. Locking then gives "false",
    // unlocking "true" and the maze "false", which makes three calls out of four refreshes.
    minimap->RefreshChanelEnabled();
    panel->SetItemProcessLock(true);
    minimap->RefreshChanelEnabled();
    panel->SetItemProcessLock(false);
    minimap->RefreshChanelEnabled();
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    minimap->RefreshChanelEnabled();
    GameWorldManager::s_currentWorldKind = worldKind;
    EXPECT_EQ(Calls("SetChanelEnabled", before), (Args{{"false"}, {"true"}, {"false"}})) << "changes only";
}

TEST_F(MiniMapTest, StartingAndEndingAnItemProcessTellsTheChannelMenuAtOnce)
{
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    // Brings the sent state to "true" first, as only changes are sent. Without it the lock could
    // meet a state that is already "false" and send nothing.
    minimap->RefreshChanelEnabled();
    const size_t before = CallCount();
    // RefreshChanelEnabled() is not called after this, so the call that is checked must come from
    // SetItemProcessLock() itself.
    panel->SetItemProcessLock(true);
    EXPECT_EQ(Calls("SetChanelEnabled", before), (Args{{"false"}})) << "without waiting for the next frame";
    panel->SetItemProcessLock(false);
    EXPECT_EQ(Calls("SetChanelEnabled", before), (Args{{"false"}, {"true"}}));
    GameWorldManager::s_currentWorldKind = worldKind;
}
} // namespace

namespace
{
// Makes a maze row with nothing set but its id and kind. All other fields are zero, so a test that
// needs a name, a difficulty or a required level sets it afterwards.
tb_Maze_Info ChanelMaze(uint16_t id, uint8_t kind)
{
    tb_Maze_Info row{};
    row.id = id;
    row.kind = kind;
    return row;
}

TEST_F(MiniMapTest, InTheOpenMazesTheChannelMenuNeedsTheSpecialEventBoxAndNoPartyInKindFiveNoForceNoRestriction)
{
    constexpr uint16_t kFieldMaze = 10911;
    constexpr uint16_t kOpenMaze = 10912;
    constexpr uint16_t kOtherMaze = 10913;
    const Testing::CharacterTables tables{
        {.mazes = {ChanelMaze(kFieldMaze, 5), ChanelMaze(kOpenMaze, 11), ChanelMaze(kOtherMaze, 1)}}};
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t worldKind = GameWorldManager::s_currentWorldKind;
    const int32_t zoneKind = world.m_zoneKind;
    const int32_t zoneWorld = world.m_currentWorldId;
    CParty& party = CParty::GetInstance();
    // In a maze of kind 5 or 11 the player has to be inside the box and neither in a force nor
    // restricted; kind 5 also forbids a party. The district row sets party, force and restriction
    // together and is still enabled, so none of them counts there.
    struct Case
    {
        const char* name;
        uint16_t maze; // 0: a district
        uint8_t inBox;
        bool inParty;
        bool inForce;
        uint8_t restricted;
        bool enabled;
    };
    const Case cases[] = {
        {"a district", 0, 0, true, true, 1, true},
        {"kind 5 inside the box", kFieldMaze, 1, false, false, 0, true},
        {"kind 5 outside the box", kFieldMaze, 0, false, false, 0, false},
        {"kind 5 inside the box in a party", kFieldMaze, 1, true, false, 0, false},
        {"kind 11 inside the box in a party", kOpenMaze, 1, true, false, 0, true},
        {"kind 11 inside the box in a force", kOpenMaze, 1, false, true, 0, false},
        {"kind 11 inside the box while restricted", kOpenMaze, 1, false, false, 1, false},
        {"another maze inside a box", kOtherMaze, 1, false, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const bool maze = c.maze != 0;
        GameWorldManager::s_currentWorldKind = maze ? GameWorldManager::kMaze : GameWorldManager::kDistrict;
        world.m_zoneKind = GameWorldManager::s_currentWorldKind;
        world.m_currentWorldId = maze ? c.maze : 2;
        me.LocalEventBoxes().SetSafeAreaFlag(c.inBox);
        me.Status().WorldState().SetRestricted(c.restricted);
        // Party and force are emptied at the start of each case, so a membership from the case
        // before does not decide the next one.
        party.DeleteParty();
        if (c.inParty)
        {
            SPartyInfo mate{};
            mate.memberId = 31;
            party.AddMember(mate);
        }
        CForceMgr::GetInstance().Clear();
        // The force's member list contains 7, the local player's own id, so that he counts as
        // being in it.
        if (c.inForce) CForceMgr::GetInstance().SetForce(40, {7, 41});
        minimap->RefreshChanelEnabled();
        ASSERT_FALSE(Calls("SetChanelEnabled").empty());
        // The movie hears of changes only, so a case with the same result as the one before adds
        // no call. The last call still gives the current state. The static question below has to
        // agree with it, as both follow the same rule.
        EXPECT_EQ(Calls("SetChanelEnabled").back(), std::vector<std::string>{c.enabled ? "true" : "false"});
        EXPECT_EQ(MiniMapControl_cl::IsChanelChangeAllowed(), c.enabled);
    }
    party.DeleteParty();
    CForceMgr::GetInstance().Clear();
    GameWorldManager::s_currentWorldKind = worldKind;
    world.m_zoneKind = zoneKind;
    world.m_currentWorldId = zoneWorld;
    objects.DestroyMyPlayer();
}

TEST_F(MiniMapTest, TheDistrictAlarmLeadsOutOfTheOpenFieldOnlyFromItsSpecialEventBoxAndNowhereWhileRestricted)
{
    for (const uint16_t id : {55063, 60296})
    {
        popups[id].id = id;
        popups[id].buttonCount = 2;
    }
    constexpr uint16_t kFieldMaze = 10921;
    const Testing::CharacterTables tables{{.mazes = {ChanelMaze(kFieldMaze, 5)}}};
    uiText.Load();
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneId = world.m_zoneId;
    const int32_t zoneKind = world.m_zoneKind;
    const int32_t zoneWorld = world.m_currentWorldId;
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    // Zone id and world id are both the maze of kind 5. Outside the box the way is refused with
    // 55063, inside it the confirmation 60296 comes. The restricted player stands inside the box
    // and still gets no box at all, so the restriction outweighs the place.
    const struct
    {
        const char* name;
        uint8_t inBox;
        uint8_t restricted;
        int32_t boxId;
    } cases[] = {{"inside the box", 1, 0, 60296}, {"outside the box", 0, 0, 55063}, {"restricted", 1, 1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        world.m_zoneId = kFieldMaze;
        world.m_zoneKind = GameWorldManager::kMaze;
        world.m_currentWorldId = kFieldMaze;
        me.LocalEventBoxes().SetSafeAreaFlag(c.inBox);
        me.Status().WorldState().SetRestricted(c.restricted);
        ASSERT_TRUE(Call("onClickDistrictAlarm", {}));
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        if (c.boxId != 0) box->RemoveMessageBox(c.boxId);
    }
    world.m_zoneId = zoneId;
    world.m_zoneKind = zoneKind;
    world.m_currentWorldId = zoneWorld;
    objects.DestroyMyPlayer();
}

// The map's maze row names the level below which the alarm only says so (pop-up 55062); without a local player the
// level counts as 1.
TEST_F(MiniMapTest, TheDistrictAlarmKeepsAPlayerBelowTheMapsRequiredLevelOut)
{
    for (const uint16_t id : {55062, 60296})
    {
        popups[id].id = id;
        popups[id].buttonCount = 2;
    }
    constexpr uint16_t kLevelledMap = 10941;
    tb_Maze_Info levelled = ChanelMaze(kLevelledMap, 0);
    // The row is found by the zone id, even though the zone's kind is set to district below. The
    // level rule thus applies to a map of either kind.
    levelled.requiredLevel = 10;
    const Testing::CharacterTables tables{{.mazes = {levelled}}};
    uiText.Load();
    CObjectMng objects;
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneId = world.m_zoneId;
    const int32_t zoneKind = world.m_zoneKind;
    world.m_zoneId = kLevelledMap;
    world.m_zoneKind = GameWorldManager::kDistrict;
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    // The level must be at least the required one: 9 against 10 is refused, 10 against 10 is not.
    // Without a player the level counts as 1, so a required level of 2 refuses and one of 1 lets
    // through.
    const struct
    {
        const char* name;
        int32_t level; // 0: no local player
        uint8_t required;
        int32_t boxId;
    } cases[] = {{"one level short", 9, 10, 55062},
                 {"at the level", 10, 10, 60296},
                 {"no player, level 2 asked", 0, 2, 55062},
                 {"no player, level 1 asked", 0, 1, 60296}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        levelled.requiredLevel = c.required;
        // Changing the local row alone would have no effect, since the tables hold their own copy.
        // The table is therefore replaced in each pass.
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{levelled});
        if (c.level > 0) Testing::MakeLocalPlayer(objects, 7, "me").SetLevel(static_cast<uint8_t>(c.level));
        ASSERT_TRUE(Call("onClickDistrictAlarm", {}));
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        if (c.boxId != 0) box->RemoveMessageBox(c.boxId);
        // The player is removed after each case, so that the two rows without a player really run
        // without one.
        objects.DestroyMyPlayer();
    }
    world.m_zoneId = zoneId;
    world.m_zoneKind = zoneKind;
}

TEST_F(MiniMapTest, AMemberInAMazeHoldsTheDistrictAlarmBackOnlyWhileAnotherMemberFromThePartyMessagesIsThere)
{
    popups[60296].id = 60296;
    popups[60296].buttonCount = 2;
    constexpr uint16_t kMemberMaze = 10931;
    constexpr uint32_t kMe = 7;
    const Testing::CharacterTables tables{{.mazes = {ChanelMaze(kMemberMaze, 0)}}};
    uiText.Load();
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, kMe, "me");
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneId = world.m_zoneId;
    const int32_t zoneKind = world.m_zoneKind;
    world.m_zoneId = 2;
    world.m_zoneKind = GameWorldManager::kDistrict;
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    // The two cases differ only in how the other member came into the party. Maze, login and
    // member id are the same, so the entry kind alone decides whether the alarm opens its box.
    const struct
    {
        const char* name;
        int32_t otherEntry;
        int32_t boxId;
    } cases[] = {{"a member from the party messages in a maze", SPartyInfo::kMessageEntry, 0},
                 {"only a supporter's entry in a maze", SPartyInfo::kHelperEntry, 60296}};
    CParty& party = CParty::GetInstance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        party.DeleteParty();
        SPartyInfo self;
        self.entry = SPartyInfo::kMessageEntry;
        self.memberId = kMe;
        self.login = true;
        // The player himself is on map 2, outside any maze. He is a member from the party messages
        // too, but the rule asks for another one, so his entry must not hold the alarm back.
        self.mapId = 2;
        party.AddMember(self);
        SPartyInfo other;
        other.entry = c.otherEntry;
        other.memberId = kMe + 1;
        other.login = true;
        other.mapId = kMemberMaze;
        party.AddMember(other);
        // The party names a member in a maze in both cases, a helper included. This makes sure
        // that the second case passes because of the entry kind and not because the member was
        // overlooked.
        ASSERT_TRUE(party.GetPartyMemberMazeInfo() != nullptr);
        ASSERT_TRUE(Call("onClickDistrictAlarm", {}));
        EXPECT_EQ(box->GetCurrentBoxId(), c.boxId);
        if (c.boxId != 0) box->RemoveMessageBox(c.boxId);
    }
    party.DeleteParty();
    world.m_zoneId = zoneId;
    world.m_zoneKind = zoneKind;
    objects.DestroyMyPlayer();
}

TEST_F(MiniMapTest, TheEpisodeLineNamesAMazesNumberNameAndDifficultyButInKindSevenTheNameAloneAndInOpenMazesNothing)
{
    uiStrings[31048] = u"Lv";
    uiStrings[736] = u"Hard";
    uiStrings[9301] = u"Reed Caves";
    auto episodeMaze = [](uint16_t id, uint8_t kind)
    {
        tb_Maze_Info row = ChanelMaze(id, kind);
        row.nameTextId = 9301;
        row.difficulty = 1;
        // This number becomes the 3 in "Lv 3. Reed Caves". The difficulty of 1 leads to the text
        // "Hard", and both texts have to be in `uiStrings` before the load below.
        row.f16_17[0] = 3;
        return row;
    };
    const Testing::CharacterTables tables{
        {.mazes = {episodeMaze(10931, 1), episodeMaze(10932, 7), episodeMaze(10933, 5), episodeMaze(10934, 11)}}};
    uiText.Load();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneKind = world.m_zoneKind;
    const int32_t zoneWorld = world.m_currentWorldId;
    const struct
    {
        // The line has two parts, the name and the difficulty. In kind 7 the number and the
        // difficulty fall away, and in kinds 5 and 11 both parts are empty. Even then one call is
        // expected, which wipes out whatever line was shown before.
        uint16_t maze;
        std::vector<std::string> line;
    } cases[] = {{10931, {"Lv 3. Reed Caves", "Hard"}},
                 {10932, {"Reed Caves", ""}},
                 {10933, {"", ""}},
                 {10934, {"", ""}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.maze);
        world.m_zoneKind = GameWorldManager::kMaze;
        world.m_currentWorldId = c.maze;
        const size_t from = CallCount();
        minimap->SetEpisode(GameTableManager::GetInstance()->GetMazeInfo(c.maze));
        EXPECT_EQ(Calls("SetEpisode", from), Args{c.line});
    }
    // The zone's kind has to be changed along with passing no row, since the loop left the handler
    // in a maze. The movie again gets two empty texts and not silence.
    world.m_zoneKind = GameWorldManager::kDistrict;
    const size_t from = CallCount();
    minimap->SetEpisode(nullptr);
    EXPECT_EQ(Calls("SetEpisode", from), (Args{{"", ""}})) << "a district has no episode line";
    world.m_zoneKind = zoneKind;
    world.m_currentWorldId = zoneWorld;
}
} // namespace
