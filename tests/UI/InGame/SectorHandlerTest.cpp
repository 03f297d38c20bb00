// The sector handler over the game plug-in's sector boxes, a real local player, the engine timer and the in-game
// panel: which sector holds the player, the order of the entered and left events, the title once a visit, the
// clear reports with the layer rule, the boss sector and the world being left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/IBossSectorHost.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/System/VSectorEventDataObject_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VSectorBox.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// SetUp loads a text for this key alone. AddSector gives a box the title 0 unless a test passes
// the key.
constexpr uint16_t kSectorTitleText = 4100;
// The timer advances by this step once a frame, so a span of 0.9 seconds is nine frames.
constexpr float kSectorFrame = 0.1f;

// Drives a SectorHandler by hand and records what it announces. Frame moves the player and the
// clock and hands the handler the engine's end-of-frame notice; the handler answers through
// GameCallbacks::OnSectorEvent, where the fixture itself listens and turns each event into a line
// of text. Titles take another path, into the call log of the panel's container movie. Boxes have
// to be added before InitSectors, which builds the handler's list from them.
class SectorHandlerTest : public Testing::InGamePanelFixture, public IVisCallbackHandler_cl
{
protected:
    // The plug-in, the world handler and the timer are process-wide, so each is put into a known
    // state here. The call log is emptied last, which keeps calls made during the panel's start-up
    // out of the title counts.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        uiStrings = {{kSectorTitleText, u"Hall of Echoes"}};
        uiText.Load();
        plugin.Reset();
        world.Reset();
        // InitSectors fills its list in a maze only; with the zone kind left otherwise the tests
        // would see no sectors at all.
        world.m_zoneKind = GameWorldManager::kMaze;
        world.m_currentWorldId = 20001;
        player = &Testing::MakeLocalPlayer(*objects, 7, "me");
        Vision::GetTimer()->SetTime(10.0f);
        Vision::GetTimer()->SetTimeDifference(kSectorFrame);
        GameCallbacks::OnSectorEvent += this;
        Container()->ClearCallLog();
    }
    // The fixture leaves the callback list first, since that list outlives the test object. The
    // handler then goes before the player's objects and the boxes it works on, and the panel goes
    // last.
    void TearDown() override
    {
        GameCallbacks::OnSectorEvent -= this;
        sectors.reset();
        objects.reset();
        plugin.Reset();
        world.Reset();
        InGamePanelFixture::TearDown();
    }
    // The cast holds because the fixture registers with OnSectorEvent alone. The status indexes
    // the words, so status 3 on sector 3 reads "cleared 3", and a set flag appends " boss".
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        const auto* sector = static_cast<VSectorEventDataObject_cl*>(data);
        const char* status[] = {"", "entered", "left", "cleared"};
        events.push_back(std::string(status[sector->m_iStatus]) + " " +
                         std::to_string(sector->m_pEventObject->GetID()) + (sector->m_byFlag ? " boss" : ""));
    }

    // A sector box over x from..to (y and z 0 to 100).
    VSectorBox& AddSector(int32_t id, float from, float to, int32_t title = 0)
    {
        auto box = std::make_unique<VSectorBox>();
        box->m_id = id;
        box->m_box = hkvAlignedBBox(hkvVec3(from, 0, 0), hkvVec3(to, 100, 100));
        box->m_sectorTitle = title;
        return static_cast<VSectorBox&>(*plugin.AddEventBox(std::move(box)));
    }
    // The player stands at x and one frame of the engine passes.
    void Frame(float x)
    {
        player->SetPosition(hkvVec3(x, 50, 50));
        // The clock moves before the notice goes out, so the handler sees the new time and the new
        // position together.
        Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + kSectorFrame);
        EngineFrame();
    }
    // The engine's notices are handed to the handler alone: the lists reach every other listener of the process.
    void EngineFrame() { Notice(Vision::Callbacks.OnUpdateSceneFinished); }
    // The data object carries nothing but its sender, so the sender alone tells a finished frame
    // from a discarded world.
    void Notice(VisCallback_cl& sender)
    {
        IVisCallbackDataObject_cl data(&sender);
        sectors->OnHandleCallback(&data);
    }
    void Frames(float x, float seconds)
    {
        // The small slack absorbs the rounding of repeated additions of 0.1; a sum landing just
        // below the wanted span would otherwise add one more frame.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += kSectorFrame)
            Frame(x);
    }
    size_t TitlesShown() const { return CountCalls("SetZoneNameNotics"); }

    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // Held by pointer so that TearDown can destroy the objects while the panel still exists. The
    // player belongs to this manager and is only borrowed by the fixture.
    std::unique_ptr<CObjectMng> objects = std::make_unique<CObjectMng>();
    std::unique_ptr<SectorHandler> sectors = std::make_unique<SectorHandler>();
    CMyPlayer* player = nullptr;
    std::vector<std::string> events;
};

// The player does stand inside the box at x 50, so the zone kind is the only reason that nothing
// is entered. The id -1 means no sector.
TEST_F(SectorHandlerTest, OutsideAMazeTheListStaysEmptyAndNothingIsFollowed)
{
    AddSector(1, 0, 100);
    world.m_zoneKind = GameWorldManager::kDistrict;
    sectors->InitSectors();
    EXPECT_FALSE(sectors->IsInitialised());
    Frame(50);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sectors->GetCurrentSectorID(), -1);
}

// Both boxes hold x 75. The box with id 5 is added first on purpose: going by the order of adding
// would answer 5, going by the sorted ids answers 3.
TEST_F(SectorHandlerTest, WhereTwoSectorsOverlapThePlayerBelongsToTheFirstListed)
{
    AddSector(5, 50, 150);
    AddSector(3, 0, 100);
    sectors->InitSectors();
    Frame(75);
    EXPECT_EQ(sectors->GetCurrentSectorID(), 3) << "the sorted list puts id 3 first";
    EXPECT_EQ(events, std::vector<std::string>{"entered 3"});
}

// The boxes leave a gap from 100 to 100.5, so they share no position. The step from 50 to 150
// changes sectors within one frame and yields "entered 2" before "left 1"; a listener therefore
// hears of the new sector while the old one has not been reported as left. The step to 300 only
// leaves.
TEST_F(SectorHandlerTest, WalkingFromOneSectorIntoTheNextAnnouncesTheEnteredBeforeTheLeft)
{
    AddSector(1, 0, 100);
    AddSector(2, 100.5f, 200);
    sectors->InitSectors();
    Frame(50);
    Frame(150);
    Frame(300);
    EXPECT_EQ(events, (std::vector<std::string>{"entered 1", "entered 2", "left 1", "left 2"}));
    EXPECT_EQ(sectors->GetCurrentSectorID(), -1);
}

TEST_F(SectorHandlerTest, TheTitleShowsOnceASecondAfterEntering)
{
    AddSector(1, 0, 100, kSectorTitleText);
    sectors->InitSectors();
    // One frame enters the sector and nine more stay below the second; the next three cross it.
    Frame(50);
    Frames(50, 0.9f);
    EXPECT_EQ(TitlesShown(), 0u) << "not before a second inside";
    Frames(50, 0.3f);
    EXPECT_EQ(Calls("SetZoneNameNotics"), (std::vector<std::vector<std::string>>{{"Hall of Echoes"}}));
    Frames(50, 5.0f);
    EXPECT_EQ(TitlesShown(), 1u) << "once a visit";
}

// The title appears during the first 1.2 seconds and half a second more is spent inside. The 30
// seconds outside do not use up the countdown, or the second visit would show a title. That
// visit's three seconds do run it out, so the third visit shows the second title.
TEST_F(SectorHandlerTest, AVisitThatStartsBeforeTheTitleTimeHasRunOutShowsNoTitle)
{
    AddSector(1, 0, 100, kSectorTitleText);
    sectors->InitSectors();
    Frame(50);
    Frames(50, 1.2f);
    ASSERT_EQ(TitlesShown(), 1u);
    Frames(50, 0.5f);
    Frame(500);
    Frames(500, 30.0f);
    Frame(50);
    Frames(50, 3.0f);
    EXPECT_EQ(TitlesShown(), 1u) << "the countdown resumes on the new visit instead";
    Frame(500);
    Frame(50);
    Frames(50, 1.2f);
    EXPECT_EQ(TitlesShown(), 2u) << "after a visit that outlasted the countdown the title shows again";
}

TEST_F(SectorHandlerTest, ASectorWithoutATitleShowsNothing)
{
    AddSector(1, 0, 100);
    sectors->InitSectors();
    // Three seconds are well past the one-second delay, so a title would have appeared by now.
    Frames(50, 3.0f);
    EXPECT_EQ(TitlesShown(), 0u);
}

// All three boxes carry mask 4, which does not include layer 2. Sector 1 is still reported because
// the player stands in it, and sector 2 is dropped. Sector 3 passes by its generated id: (2 + 1) x
// 100000 + 3 = 300003. Id 9 names no box and raises nothing.
TEST_F(SectorHandlerTest, AClearReportForTheCurrentSectorIgnoresTheLayerButAnotherNeedsIt)
{
    world.m_layerCode = 2;
    AddSector(1, 0, 100).m_layerBitmask = 4;
    AddSector(2, 200, 300).m_layerBitmask = 4;
    VSectorBox& generated = AddSector(3, 400, 500);
    generated.m_layerBitmask = 4;
    generated.m_generateId = 300003; // generated for layer 2 under its own id
    sectors->InitSectors();
    Frame(50);
    // Drops the "entered 1" of the frame above, leaving the clear reports alone.
    events.clear();
    sectors->OnSectorEvent(1);
    sectors->OnSectorEvent(2);
    sectors->OnSectorEvent(3);
    sectors->OnSectorEvent(9);
    EXPECT_EQ(events, (std::vector<std::string>{"cleared 1", "cleared 3"}));
    EXPECT_TRUE(sectors->IsCurrentSectorCleared());
}

// A maze of several layers: its sectors were generated under its whole layer code, not under its highest layer.
TEST_F(SectorHandlerTest, AGeneratedSectorBelongsToTheWholeLayerCode)
{
    world.SetVisibleLayers(1203, 0);
    VSectorBox& ofTheCode = AddSector(3, 400, 500);
    ofTheCode.m_layerBitmask = 4;
    // The whole code counts: (1203 + 1) x 100000 + 3. The other box uses the highest layer, 12, in
    // the same sum: (12 + 1) x 100000 + 4 = 1300004, and is refused.
    ofTheCode.m_generateId = 120400003;
    VSectorBox& ofTheHighestLayer = AddSector(4, 600, 700);
    ofTheHighestLayer.m_layerBitmask = 4;
    ofTheHighestLayer.m_generateId = 1300004;
    sectors->InitSectors();
    // The player stands in neither box, so neither report can pass as the current sector's.
    Frame(50);
    events.clear();
    sectors->OnSectorEvent(3);
    sectors->OnSectorEvent(4);
    EXPECT_EQ(events, (std::vector<std::string>{"cleared 3"}));
}

// Two sectors share one box. The player's sector is found without regard to the layer and is
// sector 1, while the boss skips sector 1 for its mask and marks sector 2, at index 1 of the
// sorted list.
TEST_F(SectorHandlerTest, ABossMarksTheFirstSectorOfTheLayerThatHoldsIt)
{
    AddSector(1, 0, 100).m_layerBitmask = 4;
    AddSector(2, 0, 100);
    sectors->InitSectors();
    sectors->CheckBossSector(hkvVec3(50, 50, 50));
    Frame(50);
    EXPECT_EQ(sectors->GetCurrentSectorID(), 1);
    EXPECT_FALSE(sectors->GetCurrentSectorFlag()) << "sector 1 is on another layer";
    Frame(500);
    sectors->CheckBossSector(hkvVec3(500, 50, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"entered 1", "left 1"})) << "a position in no sector marks none";
    ASSERT_EQ(sectors->GetSectors().size(), 2u);
    EXPECT_TRUE(sectors->GetSectors()[1].boss);
}

// The object manager tells the installed sectors of every boss it creates, as start-up arranges it.
class BossSectorTest : public SectorHandlerTest
{
protected:
    static constexpr uint32_t kBossTable = 300;
    static constexpr uint32_t kPlainTable = 301;
    void SetUp() override
    {
        SectorHandlerTest::SetUp();
        IBossSectorHost::Install(sectors.get());
        circumstances.SetMusicCueMode(0);
        circumstances.Update(100.0f); // no boss tune is on its way
    }
    // The installed host is a bare pointer to the handler, so it is withdrawn before the base
    // class destroys the handler.
    void TearDown() override
    {
        IBossSectorHost::Install(nullptr);
        SectorHandlerTest::TearDown();
    }
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kBossTable, 0, CMonster::kGradeBoss),
                                                        Testing::MonsterRow(kPlainTable)}}};
    CircumstancesHandler& circumstances = GameWorldManager::GetInstance().GetCircumstancesHandler();
};

// Sector 2 is marked by a boss at x 250 while the player is in sector 1, which must not start the
// tune. The boss at x 40 shares the player's sector and sets the timer to its full delay.
TEST_F(BossSectorTest, ABossCreatedInTheSectorThePlayerStandsInMarksItAndStartsTheBossTune)
{
    AddSector(1, 0, 100);
    AddSector(2, 200, 300);
    sectors->InitSectors();
    Frame(50);
    ASSERT_EQ(sectors->GetCurrentSectorID(), 1);

    ASSERT_NE(objects->CreateMonster(hkvVec3(250, 50, 50), 5001, kPlainTable, nullptr, nullptr), nullptr);
    EXPECT_FALSE(sectors->GetSectors()[1].boss) << "a monster of another grade marks nothing";
    ASSERT_NE(objects->CreateMonster(hkvVec3(250, 50, 50), 5002, kBossTable, nullptr, nullptr), nullptr);
    EXPECT_TRUE(sectors->GetSectors()[1].boss);
    EXPECT_LE(circumstances.GetBossTimer(), 0.0f) << "the player does not stand in that sector";

    ASSERT_NE(objects->CreateMonster(hkvVec3(40, 50, 50), 5003, kBossTable, nullptr, nullptr), nullptr);
    EXPECT_TRUE(sectors->GetCurrentSectorFlag());
    EXPECT_EQ(circumstances.GetBossTimer(), CircumstancesHandler::kBossDelay) << "the boss tune follows";
}

// Until the first frame no sector is current, so even a position inside the box answers false and
// the portal is -1.
TEST_F(SectorHandlerTest, TheCurrentSectorAnswersItsPortalAndWhetherAPositionIsInside)
{
    AddSector(4, 0, 100).m_sectorPortalId = 12;
    sectors->InitSectors();
    EXPECT_EQ(sectors->GetCurrentSectorPortalID(), -1);
    EXPECT_FALSE(sectors->IsInCurrentSector(hkvVec3(50, 50, 50)));
    Frame(50);
    EXPECT_EQ(sectors->GetCurrentSectorPortalID(), 12);
    EXPECT_TRUE(sectors->IsInCurrentSector(hkvVec3(10, 10, 10)));
    EXPECT_FALSE(sectors->IsInCurrentSector(hkvVec3(150, 10, 10)));
}

// Covers both ways out: DeInitSectors called directly, and the engine's notice that the world is
// discarded. InitSectors in between shows that the handler can register again after it was shut
// down.
TEST_F(SectorHandlerTest, LeavingTheMazeForgetsTheSectors)
{
    AddSector(1, 0, 100);
    sectors->InitSectors();
    Frame(50);
    ASSERT_EQ(sectors->GetCurrentSectorID(), 1);
    sectors->DeInitSectors();
    EXPECT_EQ(sectors->GetCurrentSectorID(), -1);
    EXPECT_FALSE(Vision::Callbacks.OnUpdateSceneFinished.IsRegistered(sectors.get()));
    sectors->InitSectors();
    EXPECT_TRUE(Vision::Callbacks.OnUpdateSceneFinished.IsRegistered(sectors.get()));
    EXPECT_TRUE(Vision::Callbacks.OnWorldDeInit.IsRegistered(sectors.get()));
    Notice(Vision::Callbacks.OnWorldDeInit);
    EXPECT_TRUE(sectors->GetSectors().empty()) << "the discarded world takes its sectors along";
    EXPECT_EQ(sectors->GetCurrentSectorID(), -1);
}

TEST_F(SectorHandlerTest, WithoutALocalPlayerTheFrameDoesNothing)
{
    AddSector(1, 0, 100);
    sectors->InitSectors();
    objects->DestroyMyPlayer();
    // Frame cannot be used here, as it would move the player that was just destroyed.
    EngineFrame();
    EXPECT_TRUE(events.empty());
}
} // namespace
