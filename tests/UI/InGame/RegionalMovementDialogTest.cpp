// The travel map over a scripted "regionalmovement" movie: its set-up once per movie (again after a teardown),
// the confirmation a destination asks for and the request it sends (the ride for a transport of kind 0, the
// district transport for the others), and the clicks that do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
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

constexpr uint32_t kFerrymanRow = 811;
constexpr uint32_t kFerrymanId = 91;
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

Testing::CharacterTableRows TravelRows()
{
    Testing::CharacterTableRows rows;
    rows.transports = {TravelLine(kRideLine, 0, 41), TravelLine(kDistrictLine, 2, kFarDistrict)};
    rows.npcs = {Testing::NpcRow(kFerrymanRow)};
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
        popups[RegionalMovementDialog_cl::kConfirmBox] =
            Testing::PopUpRow(RegionalMovementDialog_cl::kConfirmBox, 2, 0, 0, {1, 1, 0});
        uiText.Load();
        tb_District_Transport here = Place(kHereKey, 41);
        here.transportIds = {kRideLine, kDistrictLine};
        here.destinationKeys = {kRideKey, kDistrictKey};
        tables.ReplaceTable("tb_District_Transport", std::vector<tb_District_Transport>{
                                                         here, Place(kRideKey, 41), Place(kDistrictKey, kFarDistrict)});
        uiText.Load();
        movies.RegisterMovieScript("regionalmovement.gfx", Testing::SampleMovie("regionalmovement"));
        Activate();
        PumpAndUpdate();
        ferryman = objects.CreateNpc(hkvVec3(0, 50, 0), kFerrymanId, kFerrymanRow, "Ferryman");
        ASSERT_NE(ferryman, nullptr);
        ferryman->SetTravelKey(kHereKey);
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(socket);
        RegionalMovementDialog_cl::TravelButtonList().DeleteAll();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }
    RegionalMovementDialog_cl* OpenMap()
    {
        panel->Toggle(RegionalMovementDialog_cl::kDialogType, ferryman);
        PumpAndUpdate();
        PumpAndUpdate();
        return panel->Find<RegionalMovementDialog_cl>();
    }
    // Clicks the destination and confirms the box it opens.
    std::vector<Testing::PeerMessage> ClickAndConfirm(RegionalMovementDialog_cl& map, uint16_t key)
    {
        EXPECT_TRUE(TravelMapMovie(map)->CallExternal("onRegionalMovementIconClick", {static_cast<int>(key)}));
        MessageBoxDialog_cl* box = GetMessageBox();
        if (box && box->IsOpen(RegionalMovementDialog_cl::kConfirmBox)) box->AnswerCurrent(true);
        return Testing::SentBeforeMarker(socket, peer);
    }

    const Testing::CharacterTables tables{TravelRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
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
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.key);
        const auto sent = ClickAndConfirm(*map, click.key);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), click.main);
        EXPECT_EQ(sent[0].Sub(), click.sub);
    }
    EXPECT_TRUE(ClickAndConfirm(*map, kHereKey).empty()) << "the NPC's own place";
    EXPECT_TRUE(ClickAndConfirm(*map, 77).empty()) << "a place without a row";
}

// The map keeps its NPC by id: once the ferryman has left sight a click asks nothing and the map closes without
// touching him.
TEST_F(RegionalMovementDialogTest, AnNpcThatLeftWhileTheMapIsOpenIsNotUsedByAClickOrTheClose)
{
    RegionalMovementDialog_cl* map = OpenMap();
    ASSERT_NE(map, nullptr);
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
    EXPECT_NE(map->GetIconCache(RegionalMovementDialog_cl::kButtonLayer), nullptr);
    panel->Toggle(RegionalMovementDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    map->UnregisterCallbacks();
    EXPECT_FALSE(map->IsSetUp());
    EXPECT_EQ(map->GetIconCache(RegionalMovementDialog_cl::kButtonLayer), nullptr);
    map->RegisterCallbacks();
    OpenMap();
    EXPECT_TRUE(map->IsSetUp());
    for (const int32_t layer : {9, 19, 20})
        EXPECT_NE(map->GetIconCache(layer), nullptr) << layer;
}
} // namespace
