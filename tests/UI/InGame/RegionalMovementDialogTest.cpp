// The travel map over a scripted "regionalmovement" movie: its set-up once per movie (again after a teardown),
// the confirmation a destination asks for and the request it sends (the ride for a transport of kind 0, the
// district transport for the others), and the clicks that do nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/RegionalMovementAdapters.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// The movie a dialog loaded on demand lives in: the one its root clip came from.
VScaleformMovieInstance* TravelMapMovie(const QuillmarshUIBase_cl& dialog)
{
    return dialog.GetMovieValue(dialog.GetRootClipName()).GetMovie();
}

// The row and the id are different keys: 811 finds the NPC's tb_NPC row when it is created, 91
// names the living object and is what DestroyNpc takes.
constexpr uint32_t kFerrymanRow = 811;
constexpr uint32_t kFerrymanId = 91;
// These keys are ids of tb_District_Transport rows and also the argument a click on the map
// passes. The ferryman stands at key 1, and keys 2 and 3 are its destinations.
constexpr uint16_t kHereKey = 1;
constexpr uint16_t kRideKey = 2;
constexpr uint16_t kDistrictKey = 3;
constexpr uint16_t kRideLine = 10;
constexpr uint16_t kDistrictLine = 11;
constexpr int16_t kFarDistrict = 42;

tb_Transport_Info TravelLine(uint16_t id, uint8_t kind, int16_t district)
{
    tb_Transport_Info row{};
    row.id = id;
    row.kind = kind;
    row.destinationDistrictId = static_cast<uint16_t>(district);
    row.fare = 30;
    row.destinationBoxId = 9;
    return row;
}

// An NPC whose first service slot is the travel to the place of the key.
tb_NPC TravelNpc(uint32_t id, uint16_t travelKey, uint8_t mapIcon)
{
    tb_NPC row = Testing::NpcRow(id);
    // The two indices differ by one: the service kind goes in at 1 and its value at 0. The value
    // is the key of the place the NPC serves, which is how a clicked or drawn NPC leads to a
    // tb_District_Transport row.
    row.exchangeGroups[1] = tb_NPC::kTravelService;
    row.serviceValues[0] = travelKey;
    row.f10 = mapIcon;
    return row;
}

Testing::CharacterTableRows TravelRows()
{
    Testing::CharacterTableRows rows;
    // The kind separates the two requests. The ride of kind 0 stays in district 41, where the
    // ferryman's place is, while the line of kind 2 leads to district 42.
    rows.transports = {TravelLine(kRideLine, 0, 41), TravelLine(kDistrictLine, 2, kFarDistrict)};
    rows.npcs = {TravelNpc(kFerrymanRow, kHereKey, 1)};
    return rows;
}

tb_District_Transport Place(uint16_t key, int16_t district)
{
    tb_District_Transport row{};
    row.id = key;
    row.districtId = static_cast<uint16_t>(district);
    return row;
}

class RegionalMovementDialogTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The row of the confirmation box goes in before the texts are loaded. ClickAndConfirm
        // relies on this box, since a confirmed answer to it is what sends the request.
        popups[RegionalMovementDialog_cl::kConfirmBox] =
            Testing::PopUpRow(RegionalMovementDialog_cl::kConfirmBox, 2, 0, 0, {1, 1, 0});
        uiText.Load();
        tb_District_Transport here = Place(kHereKey, 41);
        // Both lists must keep the same order, because entry 0 of the one belongs to entry 0 of
        // the other. The place's own key is left out of the destinations.
        here.transportIds = {kRideLine, kDistrictLine};
        here.destinationKeys = {kRideKey, kDistrictKey};
        tables.ReplaceTable("tb_District_Transport", std::vector<tb_District_Transport>{
                                                         here, Place(kRideKey, 41), Place(kDistrictKey, kFarDistrict)});
        uiText.Load();
        // The script has to be known before OpenMap, whose toggle makes the dialog load its movie.
        movies.RegisterMovieScript("regionalmovement.gfx", Testing::SampleMovie("regionalmovement"));
        Activate();
        PumpAndUpdate();
        // The NPC takes over its table row at creation, so the tables must be complete by now. A
        // test that replaces tb_NPC later has to destroy the ferryman and create it again.
        ferryman = objects.CreateNpc(hkvVec3(0, 50, 0), kFerrymanId, kFerrymanRow, "Ferryman");
        ASSERT_NE(ferryman, nullptr);
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The button list is static and outlives the dialog and the fixture, so entries left in it
        // would show up in the next test. It is emptied before the objects and the panel go.
        RegionalMovementDialog_cl::TravelButtonList().DeleteAll();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }
    RegionalMovementDialog_cl* OpenMap()
    {
        // This is a toggle, so it opens the map only when the map is closed. Two updates run
        // before the dialog is looked up, and as the lookup can yield null the callers check the
        // pointer they get.
        panel->Toggle(RegionalMovementDialog_cl::kDialogType, ferryman);
        PumpAndUpdate();
        PumpAndUpdate();
        return panel->Find<RegionalMovementDialog_cl>();
    }
    // Clicks the destination and confirms the box it opens.
    std::vector<Testing::PeerMessage> ClickAndConfirm(RegionalMovementDialog_cl& map, uint16_t key)
    {
        // The click comes in the way the movie would report it. The call must be handled even for
        // a destination that leads nowhere, so a refused click shows in the empty result and not
        // here.
        EXPECT_TRUE(TravelMapMovie(map)->CallExternal("onRegionalMovementIconClick", {static_cast<int>(key)}));
        MessageBoxDialog_cl* box = GetMessageBox();
        // The answer is given only when the box on screen is the travel confirmation. A refused
        // destination opens none, nothing is answered, and the returned list stays empty.
        if (box && box->IsOpen(RegionalMovementDialog_cl::kConfirmBox)) box->AnswerCurrent(true);
        return Testing::SentBeforeMarker(socket, Peer());
    }

    // Members are built in this order and destroyed in reverse, so the tables exist before the
    // object manager and the player and are still there when those two go.
    const Testing::CharacterTables tables{TravelRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    // The object manager owns the NPC and this is a plain pointer to it. A test that destroys the
    // NPC must clear or replace the pointer before it is used again.
    CNpc* ferryman = nullptr;
};

TEST_F(RegionalMovementDialogTest, ARideOfKindZeroSendsFiveTwentyTwoAndOtherKindsFourSixtyFour)
{
    RegionalMovementDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->IsOpen());
    EXPECT_EQ(map->GetNpc(), ferryman);
    const struct
    {
        uint16_t key;
        uint8_t main;
        uint8_t sub;
    } clicks[] = {{kRideKey, 5, 22}, {kDistrictKey, 4, 64}};
    // Both clicks go to the same open map, so the second also shows that a confirmed journey
    // leaves the map able to take another click.
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.key);
        const auto sent = ClickAndConfirm(*map, click.key);
        // The size is asserted and not just expected, because the next lines read the first
        // element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), click.main);
        EXPECT_EQ(sent[0].Sub(), click.sub);
    }
    // Key 1 has a row but is missing from its own destination list {2, 3}, and 77 is in neither
    // the table nor the list. Both clicks are handled by the callback and still send nothing.
    EXPECT_TRUE(ClickAndConfirm(*map, kHereKey).empty()) << "the NPC's own place";
    EXPECT_TRUE(ClickAndConfirm(*map, 77).empty()) << "a place without a row";
}

// The map keeps its NPC by id: once the ferryman has left sight a click asks nothing and the map closes without
// touching him.
TEST_F(RegionalMovementDialogTest, AnNpcThatLeftWhileTheMapIsOpenIsNotUsedByAClickOrTheClose)
{
    RegionalMovementDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The NPC is destroyed behind the open map's back, followed by an object update. A map that
    // held a pointer would now hold a dangling one, whereas a lookup by id finds nothing and
    // yields null.
    ASSERT_TRUE(objects.DestroyNpc(kFerrymanId));
    objects.Update(0.0f);
    ferryman = nullptr;
    EXPECT_EQ(map->GetNpc(), nullptr);
    EXPECT_TRUE(ClickAndConfirm(*map, kRideKey).empty()) << "no travel without the NPC";
    map->Close();
    EXPECT_FALSE(map->IsOpen());
}

TEST_F(RegionalMovementDialogTest, ATeardownClearsTheSetUpSoThatTheNextMovieIsSetUpAgain)
{
    RegionalMovementDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsSetUp());
    // The icon cache is made during set-up and dropped by the teardown, so its presence tells more
    // than the flag alone: a flag that is cleared while the cache stays would fail below.
    EXPECT_NE(map->GetIconCache(RegionalMovementDialog_cl::kButtonLayer), nullptr);
    // The map is closed before its callbacks are taken away. The dialog object itself stays, which
    // is why the same pointer serves for the second set-up.
    panel->Toggle(RegionalMovementDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    map->UnregisterCallbacks();
    EXPECT_FALSE(map->IsSetUp());
    EXPECT_EQ(map->GetIconCache(RegionalMovementDialog_cl::kButtonLayer), nullptr);
    // The callbacks have to be back before the map opens, since the second opening must run the
    // set-up again and build the caches anew.
    map->RegisterCallbacks();
    OpenMap();
    EXPECT_TRUE(map->IsSetUp());
    // Layers 9 and 19 are the ones the ride buttons and the district buttons are placed on in the
    // test below.
    for (const int32_t layer : {9, 19, 20})
        EXPECT_NE(map->GetIconCache(layer), nullptr) << layer;
}

// The buttons come from the zone's travel NPCs, those of the loaded world's spawn boxes first, then those of the
// transport NPC places of the current zone: each names its destination district and the fare after the customer
// grade's discount, a district travel NPC's on the district layer; a transport the player may not take yet, or
// an NPC of another zone, gets none.
TEST_F(RegionalMovementDialogTest, TheMapHasAButtonForEachTravelNpcOfTheZoneThePlayerMayTake)
{
    constexpr uint32_t kRiderRow = 812;
    constexpr uint32_t kCitadelRow = 813;
    constexpr uint32_t kElsewhereRow = 814;
    constexpr uint16_t kLockedKey = 4;
    constexpr uint16_t kLockedLine = 12;
    constexpr int16_t kZone = 41;
    // The locked line shares kind 2 and district 42 with the open district line and adds a
    // required level of 90, which the player does not meet.
    tb_Transport_Info locked = TravelLine(kLockedLine, 2, kFarDistrict);
    locked.requiredLevel = 90;
    tables.ReplaceTable("tb_Transport_Info", std::vector<tb_Transport_Info>{TravelLine(kRideLine, 0, kZone),
                                                                            TravelLine(kDistrictLine, 2, kFarDistrict),
                                                                            locked});
    tb_District_Transport here = Place(kHereKey, kZone);
    here.transportIds = {kRideLine, kDistrictLine, kLockedLine};
    here.destinationKeys = {kRideKey, kDistrictKey, kLockedKey};
    tables.ReplaceTable("tb_District_Transport",
                        std::vector<tb_District_Transport>{here, Place(kRideKey, kZone), Place(kDistrictKey, kFarDistrict),
                                                           Place(kLockedKey, kFarDistrict)});
    // The rider serves key 2 and the citadel's NPC key 3. The latter alone carries the district
    // icon, which moves its button to layer 19, while the rider's goes to layer 9.
    tables.ReplaceTable("tb_NPC", std::vector<tb_NPC>{TravelNpc(kFerrymanRow, kHereKey, 1),
                                                      TravelNpc(kRiderRow, kRideKey, 1),
                                                      TravelNpc(kCitadelRow, kDistrictKey, tb_NPC::kDistrictTravelIcon),
                                                      TravelNpc(kElsewhereRow, kLockedKey, 1)});
    tables.ReplaceTable("tb_district", std::vector<tb_district>{{.id = kZone, .nameTextId = 5001},
                                                                {.id = kFarDistrict, .nameTextId = 5002}});
    // Rows 1 and 2 match the zone kind 0 set below. Row 3 has the right zone id but zone kind 1,
    // so if the kind were ignored the rider would get a second button at (500, 200).
    tables.ReplaceTable("tb_Transport_NPC_Pos",
                        std::vector<tb_Transport_NPC_Pos>{{.id = 1, .zoneKind = 0, .zoneId = kZone, .npcId = kCitadelRow,
                                                           .position = {300, 200, 0}},
                                                          {.id = 2, .zoneKind = 0, .zoneId = kZone, .npcId = kElsewhereRow,
                                                           .position = {400, 200, 0}},
                                                          {.id = 3, .zoneKind = 1, .zoneId = kZone, .npcId = kRiderRow,
                                                           .position = {500, 200, 0}}});
    // A label is built from the district's name, a line break, this fare text and the number:
    // district 41 gives 5001, and with the fare of 30 the result is "Harbour\nFare 30".
    uiText.texts[5001] = u"Harbour";
    uiText.texts[5002] = u"Citadel";
    uiText.texts[21402] = u"Fare ";
    uiText.Load();
    // The ferryman keeps the row it was made with: it comes again with the reloaded tables' one.
    ASSERT_TRUE(objects.DestroyNpc(kFerrymanId));
    objects.Update(0.0f);
    ferryman = objects.CreateNpc(hkvVec3(0, 50, 0), kFerrymanId, kFerrymanRow, "Ferryman");
    ASSERT_NE(ferryman, nullptr);
    auto box = std::make_unique<VMonsterSpawnBox>();
    box->m_id = 12;
    // A button made from a spawn box stands at the box's position, hence (100, 0, 0) for the
    // rider. The ferryman in slot 2 serves key 1, which is no destination of the map, and gets no
    // button.
    box->m_position = hkvVec3(100, 0, 0);
    box->m_slots[1] = {kRiderRow, 1, 0};
    box->m_slots[2] = {kFerrymanRow, 2, 0};
    // The scene manager takes ownership, so the local pointer is empty from here on. The manager
    // is shared by the whole process and is reset at the end of the test.
    VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The zone id and the zone kind together choose which rows of tb_Transport_NPC_Pos count for
    // this map.
    world.m_currentWorldId = kZone;
    world.m_zoneKind = 0;
    // Cleared first, so that the value found after the opening can only have been set by it.
    COptionManager::GetInstance().SetOpenedCitadel(false);

    RegionalMovementDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    struct Button
    {
        uint32_t key;
        std::u16string label;
        int32_t layer;
        hkvVec3 position;
        // The comparison covers key, label, layer and position at once, and comparing whole
        // vectors checks the order of the buttons too.
        bool operator==(const Button&) const = default;
    };
    std::vector<Button> buttons;
    for (const auto& entity : RegionalMovementDialog_cl::TravelButtonList())
    {
        // A cast to a reference throws when the entity has another type, so a foreign entry in the
        // list fails the test instead of being skipped.
        const auto& button = dynamic_cast<const RegionalMovementAdapters::HUDEntityAdapter&>(*entity);
        buttons.push_back({button.m_id, button.m_label, button.m_frame, button.m_worldPosition});
    }
    EXPECT_EQ(buttons, (std::vector<Button>{{kRideKey, u"Harbour\nFare 30", 9, hkvVec3(100, 0, 0)},
                                            {kDistrictKey, u"Citadel\nFare 30", 19, hkvVec3(300, 200, 0)}}));
    EXPECT_TRUE(COptionManager::GetInstance().IsOpenedCitadel()) << "the first district button is remembered";

    // The pad: a 30 x 30 button over each travel button, from the map picture's corner at (600, 270).
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // The pad manager is global. Its state is noted here so that the layout is unloaded at the end
    // only if there was none before this test.
    const bool emptyBefore = pad.GetPanelCount() == 0;
    const std::filesystem::path layout = std::filesystem::temp_directory_path() / "travel-pad-layout.xml";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before LoadLayout reads it.
    std::ofstream(layout) << "<GamePadData><ScaleformPanel PanelName=\"RegionalMovement\"/></GamePadData>\n";
    ASSERT_TRUE(pad.LoadLayout(layout.string().c_str()));
    std::filesystem::remove(layout);
    ASSERT_TRUE(panel->IsUIMode()) << "the open map holds the cursor";
    COptionManager& options = COptionManager::GetInstance();
    // The option runs against its name: 1 is the value with which no buttons are laid out, 0 the
    // one with which they are. This variable keeps the previous setting for the end of the test.
    const int32_t padOff = options.GetUseGamePad();
    options.SetUseGamePad(1);
    map->RefreshGamePadButtons();
    EXPECT_EQ(pad.FindPanel(RegionalMovementDialog_cl::kPadPanel)->groups.count(0), 0u) << "not while the pad is off";
    options.SetUseGamePad(0);
    map->RefreshGamePadButtons();
    const GamePadPanelDesc* padPanel = pad.FindPanel(RegionalMovementDialog_cl::kPadPanel);
    ASSERT_NE(padPanel, nullptr);
    ASSERT_EQ(padPanel->groups.count(0), 1u);
    // This refers to the list inside the panel, not to a copy. It is read before the next refresh,
    // and after that the group is looked up afresh.
    const std::vector<GamePadButton>& padButtons = padPanel->groups.at(0);
    ASSERT_EQ(padButtons.size(), 3u) << "one for every travel NPC found, also the locked one whose button was refused";
    // The expected place goes through the same world-to-map conversion as the button, so the test
    // fixes the offset of (600, 270) and the order but not the map's scale.
    const auto corner = CMapDataManager::GetInstance().WorldToMapPosition(hkvVec3(300, 200, 0), 1.0f, 1);
    EXPECT_EQ(padButtons[1].bounds.left, 600.0f + corner.x) << "the citadel's, after the spawn box's rider";
    EXPECT_EQ(padButtons[1].bounds.top, 270.0f + corner.y);
    EXPECT_EQ(padButtons[1].bounds.right - padButtons[1].bounds.left, 30.0f);
    map->RefreshGamePadButtons();
    // Still three and not six: a refresh replaces the group's buttons rather than adding to them.
    EXPECT_EQ(pad.FindPanel(RegionalMovementDialog_cl::kPadPanel)->groups.at(0).size(), 3u) << "laid out anew";
    options.SetUseGamePad(padOff);
    if (emptyBefore) pad.Unload();
    // The spawn box and the world id live in singletons and would otherwise put this zone's NPCs
    // into later tests.
    VGamePlugInSceneManager::GetInstance().Reset();
    world.m_currentWorldId = 0;
}
} // namespace
