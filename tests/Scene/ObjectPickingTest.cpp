/*
 * Exercises the way from the mouse to a world object: the pick under the cursor, the hover state
 * and cross hair that follow from it, the requests that clicks send, and the line test of the
 * interaction manager beneath them. The fixture writes and loads small tables, fixes the camera on
 * one line and routes the picking listener to the scene under test. Tests then place objects on or
 * beside that line, run the hover step by hand and read the outcome from the objects, the player,
 * the cross hair and the counted requests. Others call the objects' state step, the pick or the
 * world load directly.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Scene/ScenePickingHost.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Scene/GameCommonServicesFixture.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/InputControls.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/UITextRows.h"

namespace
{
// The camera looks along +y from 1000 units behind the origin at the height of the objects' pick areas; the
// mouse at the screen's centre points straight down that line, the top-left corner far off to the side.
constexpr int32_t kWidth = 800, kHeight = 600;
constexpr int32_t kCentreX = kWidth / 2, kCentreY = kHeight / 2;
using Testing::kLeftButton;
using Testing::kMiddleButton;
using Testing::kRightButton;

// Ids of the NPC rows that SetUp writes. The first has a service, the second works through a
// switch, and the third has neither, so it is never worth a hover.
enum NpcRow : uint32_t
{
    kServiceNpc = 1,
    kInteractionNpc = 2,
    kSilentNpc = 3
};
// Ids of the interaction rows that SetUp writes. kClickInteraction is the plain one; the others
// differ from it in a duration, the kind, a run limit, the flag against showing, the motions, the
// pick area or the missing episode.
enum InteractionRow : uint32_t
{
    kTimedInteraction = 10,
    kClickInteraction = 11,
    kVacuumInteraction = 12,
    kLimitedInteraction = 13,
    kHiddenInteraction = 14,
    kAnimatedInteraction = 15,
    kAnimatedWithoutIdleNear = 16,
    kMeshPickedInteraction = 17,
    kUngatedInteraction = 18
};
constexpr uint16_t kRefusedPopup = 52264;
// The episode in progress whose rows' objects a world load shows.
constexpr uint32_t kShowingEpisode = 9201;

// The braces zero the whole row, so only the fields that matter here are set. Kind 0 needs a
// non-zero service to be hovered, while kind 1 depends on the NPC's switch.
tb_NPC NpcRecord(uint32_t id, uint8_t kind, uint32_t service)
{
    tb_NPC row{};
    row.id = id;
    row.f10 = kind;
    row.f11 = service;
    row.f12_13[0] = 1; // shown from the start
    return row;
}

// Builds an object that counts the player as near up to 500 units and is shown through the episode
// in progress. A run limit of 0 means no limit. The time is in milliseconds, while the player's
// gauge counts seconds: 1500 becomes 1.5.
tb_Interaction_Object InteractionRecord(uint32_t id, uint8_t kind, uint32_t timeMs, int16_t runLimit = 0)
{
    tb_Interaction_Object row{};
    row.id = id;
    row.f2 = kind;
    row.renderingType = 1; // the box's own pick area
    row.runLimit = runLimit;
    row.timeMs = timeMs;
    row.range = 500;
    row.f24 = 1;
    row.enablingEpisode = kShowingEpisode;
    return row;
}

// A row naming its motions M1 to M8 ("0": not set), M4 the idle while the player is near.
tb_Interaction_Object AnimatedRecord(uint32_t id, const char16_t* idleNear)
{
    tb_Interaction_Object row = InteractionRecord(id, 3, 0);
    row.motionNames = {u"Appear", u"IdleAway", u"ComeNear", idleNear, u"GoAway", u"Start", u"Loop", u"Run"};
    return row;
}

// A row whose object is picked by its mesh's bounds rather than by its box's own pick area.
tb_Interaction_Object MeshPickedRecord(uint32_t id)
{
    tb_Interaction_Object row = InteractionRecord(id, 3, 0);
    row.renderingType = 0;
    return row;
}

// A row that names neither an enabling episode nor a class.
tb_Interaction_Object UngatedRecord()
{
    tb_Interaction_Object row = InteractionRecord(kUngatedInteraction, 3, 0);
    row.enablingEpisode = 0;
    return row;
}

// The scene's listener as the running program wires it, except that the pick goes to the scene under test
// rather than to the scene manager's current scene.
class SceneRoute : public IPickingHost
{
public:
    explicit SceneRoute(GameCommonScene& scene) : m_scene(scene) {}
    // This question and the pick itself go on to the real host, so only the delivery of the result
    // differs from the running program.
    bool IsMouseOverInGameUI() const override { return ScenePickingHost::GetInstance().IsMouseOverInGameUI(); }
    VTypedObject* PickInteractionObject(float x, float y, float length) override
    {
        return ScenePickingHost::GetInstance().PickInteractionObject(x, y, length);
    }
    void OnPickResult(VTypedObject* picked, bool pressed) override
    {
        // Keeps the scene's answers in the order they came, so a test can tell a press that was
        // taken (true) from a release that did nothing (false).
        results.push_back(m_scene.OnPickResult(picked, pressed));
    }
    std::vector<bool> results;

private:
    GameCommonScene& m_scene;
};

class ObjectPickingTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // Done before anything is added, so that no entity listed by an earlier test can be
        // picked.
        InterActionManager::GetInstance().Reset();
        // Interactive objects act and are looked for ahead of the player in mazes.
        keptZoneKind = WorldResourceHandler::GetInstance().m_zoneKind;
        WorldResourceHandler::GetInstance().m_zoneKind = 1;
        // The empty tables must come first: written later, they would replace the rows below. They
        // give LoadAll a file for the tables that these tests do not fill.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_NPC>(root, "tb_NPC",
                                    {NpcRecord(kServiceNpc, 0, 1), NpcRecord(kInteractionNpc, 1, 0),
                                     NpcRecord(kSilentNpc, 0, 0)});
        // Every NPC needs the parts row its record names.
        Testing::WriteTable<tb_NPC_Parts>(root, "tb_NPC_Parts", {tb_NPC_Parts{}});
        tb_Character_Info warrior;
        warrior.id = 1000;
        Testing::WriteTable<tb_Character_Info>(root, "tb_Character_Info", {warrior});
        tb_Interaction_Object hidden = InteractionRecord(kHiddenInteraction, 3, 0);
        hidden.noEnable = 1;
        Testing::WriteTable<tb_Interaction_Object>(
            root, "tb_Interaction_Object",
            {InteractionRecord(kTimedInteraction, 3, 1500), InteractionRecord(kClickInteraction, 3, 0),
             InteractionRecord(kVacuumInteraction, 2, 0), InteractionRecord(kLimitedInteraction, 3, 0, 3), hidden,
             AnimatedRecord(kAnimatedInteraction, u"IdleNear"), AnimatedRecord(kAnimatedWithoutIdleNear, u"0"),
             MeshPickedRecord(kMeshPickedInteraction), UngatedRecord()});
        tb_Quest_Episode episode{};
        episode.id = kShowingEpisode;
        Testing::WriteTable(root, "tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        AddShowingEpisode();

        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        // The centre pixel (400, 300) looks along +y from (0, -1000, 100). With 90 degrees across,
        // the left edge lies 45 degrees to the side: at an object at y 250, 1250 units away, that
        // is 1250 units off, far beyond a pick area that reaches 50.
        context->SetSize(kWidth, kHeight);
        context->SetFOV(90.0f, 0.0f);
        context->GetCamera()->SetPosition(hkvVec3(0.0f, -1000.0f, 100.0f));
        context->GetCamera()->SetDirection(hkvVec3(0.0f, 1.0f, 0.0f));
        Vision::Testing::SetMousePosition(kCentreX, kCentreY);
        // The host is set before the listener is enabled, so every result already has a receiver
        // when the first click comes.
        scene.GetPickingListener().SetHost(&route);
        scene.GetPickingListener().SetEnabled(true);
    }
    // Undoes SetUp while the base fixture still stands: first the objects, then the managers that
    // list them, then the values that outlive a test. Without this a later test could begin with a
    // maze zone kind or with the mouse where this one left it.
    void TearDown() override
    {
        objects->DeleteAllObjects();
        InterActionManager::GetInstance().Reset();
        CQuestMgr::GetInstance().Release();
        WorldResourceHandler::GetInstance().m_zoneKind = keptZoneKind;
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        Vision::Testing::ResetInput();
        general.m_iTestClient = 0;
        PlaySceneFixture::TearDown();
    }

    // The episode keeps the row of the tables loaded when it was added: a test that loads the tables again adds it
    // again.
    static void AddShowingEpisode()
    {
        CQuestMgr::GetInstance().Release();
        ASSERT_NE(CQuestMgr::GetInstance().AddEpisode(kShowingEpisode, CQuestMgr::kEpisodeProgress), nullptr);
    }
    // The area reaches 50 units to each side and from 0 to 200 in height. The camera's line at
    // height 100 therefore goes through its middle as long as the mover stands at x 0.
    static void GivePickArea(CMoverEx& mover)
    {
        mover.SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f)));
    }
    // The default distance of 250 is inside the pick range, whose limit the tests below place
    // between 299 and 300.5. The result can be null, so callers check it before use.
    CNpc* AddNpc(int32_t id, NpcRow row, float y = 250.0f)
    {
        CNpc* npc = objects->CreateNpc(hkvVec3(0.0f, y, 0.0f), id, row, "npc");
        if (npc) GivePickArea(*npc);
        return npc;
    }
    CPlayer* AddPlayer(int32_t id, float y)
    {
        CPlayer* other = objects->CreateOutGamePlayer(hkvVec3(0.0f, y, 0.0f), u"Ria", 1, id);
        GivePickArea(*other);
        return other;
    }
    // An interaction box of the loaded world, turned into its interactive object as a world load does.
    CInteractiveObject* AddInteraction(int32_t eventId, InteractionRow row, float y = 250.0f)
    {
        // The scene manager takes over the box, and SetupInteractionBoxes then makes the object
        // that is looked up by its event id. Ids must therefore differ within a test. The result
        // is null when no interactive object stands under that id.
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = eventId;
        box->m_interactionId = row;
        box->m_position = hkvVec3(0.0f, y, 0.0f);
        box->m_customTraceBox = hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f));
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        EXPECT_TRUE(InterActionManager::GetInstance().SetupInteractionBoxes());
        return dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(eventId));
    }
    static void CursorOff() { Vision::Testing::SetMousePosition(0, 0); }
    // Presses and releases without moving the cursor in between, so both halves of the click meet
    // the same object.
    void Click(int32_t button)
    {
        Vision::Testing::PressMouseButton(button);
        Vision::Testing::ReleaseMouseButton(button);
    }
    int32_t CrossHair() const { return panel->Find<HeadUpDisplay_cl>()->GetCrossHairType(); }

    // The listener keeps the address of this member from SetUp on, so it has to live as long as
    // picks are reported.
    SceneRoute route{scene};
    int32_t keptZoneKind = 0;
};

TEST_F(ObjectPickingTest, ServiceNpcIsHighlightedUnderTheCursorAndLetGoWhenTheCursorLeaves)
{
    CNpc* npc = AddNpc(100, kServiceNpc);
    ASSERT_NE(npc, nullptr);

    // One step changes the scene's hover record, the object's highlight, the cross hair and the
    // player's own record together. When the cursor leaves, all four must go back, with the id at
    // -1.
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNpc);
    EXPECT_EQ(scene.GetHoveredId(), 100);
    EXPECT_TRUE(npc->Display().GetHighlightStatus());
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairTalk);
    EXPECT_FALSE(player->Picking().IsNothingHovered());

    scene.UpdateObjectPicking();
    EXPECT_TRUE(npc->Display().GetHighlightStatus()) << "an object stays hovered while it stays under the cursor";

    CursorOff();
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone);
    EXPECT_EQ(scene.GetHoveredId(), -1);
    EXPECT_FALSE(npc->Display().GetHighlightStatus());
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairNormal);
    EXPECT_TRUE(player->Picking().IsNothingHovered());
}

TEST_F(ObjectPickingTest, NpcsThatOfferNothingHereAreNeverHovered)
{
    struct Case
    {
        const char* what;
        NpcRow row;
        float y;
        std::function<void(CNpc&)> prepare;
    };
    // Each case breaks one condition and keeps the others. 300.5 is just past the pick range, and
    // the motion class is set by the prepare function because the row does not hold it.
    const Case cases[] = {
        {"busy with an action (motion class 3)", kServiceNpc, 250.0f, [](CNpc& npc) { npc.SetMotionClass(3); }},
        {"farther than the pick range", kServiceNpc, 300.5f, [](CNpc&) {}},
        {"an interaction NPC whose switch is off", kInteractionNpc, 250.0f, [](CNpc&) {}},
        {"an NPC without a service", kSilentNpc, 250.0f, [](CNpc&) {}},
    };
    int32_t id = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CNpc* npc = AddNpc(++id, c.row, c.y);
        ASSERT_NE(npc, nullptr);
        c.prepare(*npc);
        scene.UpdateObjectPicking();
        EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone);
        EXPECT_FALSE(npc->Display().GetHighlightStatus());
        // Removed in each round; otherwise this NPC would still stand on the line when the next
        // case is tested.
        objects->DestroyObject(id);
    }
}

TEST_F(ObjectPickingTest, SwitchNpcShowsTheInteractionCrossHairAndItsClickAsksTheServer)
{
    CNpc* npc = AddNpc(100, kInteractionNpc);
    ASSERT_NE(npc, nullptr);
    // The row alone is not enough: the same NPC with its switch off is not hovered, as the
    // previous test shows.
    npc->SetSwitchEnable(1);

    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNpc);
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairInteraction);

    // The right click comes first, so that the count of 0 belongs to it alone. The left click then
    // sends one request and also makes the NPC the picked mover.
    Click(kRightButton);
    EXPECT_EQ(CountRequests(17, 124), 0u) << "only a left click switches";
    Click(kLeftButton);
    EXPECT_EQ(CountRequests(17, 124), 1u);
    EXPECT_EQ(player->Picking().GetPickedMoverID(), 100);
}

TEST_F(ObjectPickingTest, OtherPlayersAreHoveredOnlyWithinThePickRange)
{
    struct Case
    {
        float distance;
        int32_t kind;
        int32_t crossHair;
    };
    // The two distances lie on either side of the range. The second case expects the normal cross
    // hair, which also shows that the first round's hover was given up.
    const Case cases[] = {{299.0f, GameCommonScene::kHoverPlayer, HeadUpDisplay_cl::kCrossHairPlayer},
                          {300.5f, GameCommonScene::kHoverNone, HeadUpDisplay_cl::kCrossHairNormal}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.distance);
        CPlayer* other = AddPlayer(200, c.distance);
        scene.UpdateObjectPicking();
        EXPECT_EQ(scene.GetHoveredKind(), c.kind);
        EXPECT_EQ(other->Display().GetHighlightStatus(), c.kind != GameCommonScene::kHoverNone);
        EXPECT_EQ(CrossHair(), c.crossHair);
        objects->DestroyPlayer(200);
        // Runs once more after the player is gone, so that the scene lets go of the hover before
        // the next round.
        scene.UpdateObjectPicking();
    }
}

// In an arena maze another player is picked only while it stands in a safe box (its own maze-pick rule).
TEST_F(ObjectPickingTest, InAnArenaMazeAnotherPlayerIsHoveredOnlyInsideASafeBox)
{
    // The rule needs both values, a maze as the world and the arena as the kind of maze. They
    // outlive the test object, and the fixture's TearDown restores only the zone kind, so the test
    // sets them back itself.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    WorldResourceHandler::GetInstance().m_mazeKind = CPlayer::kArenaMazeKind;
    CPlayer* other = AddPlayer(200, 250.0f);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone) << "outside every safe box";
    auto box = std::make_unique<VEventBox>();
    box->m_type = VEventBox::kSafeArea;
    // Spans y 200 to 300 with the other player at 250 in the middle, and starts at height -10 so
    // that a position at height 0 lies inside and not on the edge.
    box->m_box = hkvAlignedBBox(hkvVec3(-50.0f, 200.0f, -10.0f), hkvVec3(50.0f, 300.0f, 200.0f));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverPlayer) << "inside a safe box";
    EXPECT_TRUE(other->Display().GetHighlightStatus());
    GameWorldManager::s_currentWorldKind = 0;
    WorldResourceHandler::GetInstance().m_mazeKind = 0;
}

TEST_F(ObjectPickingTest, APlayerOnAnItemOrDuringAnInteractionIsNotHovered)
{
    CPlayer* other = AddPlayer(200, 250.0f);
    other->FurnitureUse().SetUsedRoomItemId(77);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone);

    // Clearing the item brings the hover back, which shows that nothing else stood in the way. It
    // also gives the next step a hover to end.
    other->FurnitureUse().SetUsedRoomItemId(PlayerFurnitureUse::kNoRoomItem);
    scene.UpdateObjectPicking();
    ASSERT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverPlayer);

    // This is the local player's state, not that of the player under the cursor. It ends a hover
    // that already exists and does not merely prevent a new one.
    player->Status().WorldState().SetInteractionState(1);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone) << "a running interaction lets the player go";
    EXPECT_FALSE(other->Display().GetHighlightStatus());
}

TEST_F(ObjectPickingTest, AnInteractiveObjectCountsThePlayerExactlyAtItsRangeAsNearAndFartherAsGoingAway)
{
    CInteractiveObject* object = AddInteraction(501, kClickInteraction, 0.0f);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(player, nullptr);
    const hkvVec3 me = player->GetPosition();
    object->SetVisiblePlayer(true);
    ASSERT_EQ(object->GetState(), CInteractiveObject::kNear);
    // The distance is measured to the box, so moving the box is enough. The range of 500 includes
    // its end: at 500.0 the object stays near, at 500.5 it goes away, and one step later it is
    // idle.
    object->GetBox()->m_position = me + hkvVec3(0.0f, 500.0f, 0.0f);
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    EXPECT_FLOAT_EQ(object->GetDistance(), 500.0f);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kNear);
    object->GetBox()->m_position = me + hkvVec3(0.0f, 500.5f, 0.0f);
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    EXPECT_EQ(object->GetState(), CInteractiveObject::kGoingAway);
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    EXPECT_EQ(object->GetState(), CInteractiveObject::kIdle);
    object->EndInteraction();
    EXPECT_EQ(object->GetState(), CInteractiveObject::kIdle) << "ending outside an interaction does nothing";

    // Outside a maze the objects are not stepped, so the state stays idle even with the box at the
    // player's own position.
    WorldResourceHandler::GetInstance().m_zoneKind = 0;
    object->GetBox()->m_position = me;
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    EXPECT_EQ(object->GetState(), CInteractiveObject::kIdle) << "interactive objects act in mazes only";
}

TEST_F(ObjectPickingTest, TheObjectAheadIsTheNearestShownOneWithinItsRangeAndSixtyDegreesOfTheFacing)
{
    ASSERT_NE(player, nullptr);
    player->SetOrientationYaw(0.0f);
    const hkvVec3 me = player->GetPosition();
    // Yaw 0 faces -y; an object `off` degrees to one side at `distance` (the row's range is 500).
    const auto at = [&me](float off, float distance)
    {
        // Turns degrees into radians (pi / 180). 0 degrees gives (0, -1, 0), the facing of yaw 0;
        // 30 degrees at 200 units gives an offset of (100, -173.2, 0) from the player.
        const float turned = off * 0.017453292f;
        return me + hkvVec3(std::sin(turned), -std::cos(turned), 0.0f) * distance;
    };
    // The cases sit on both sides of each limit: 59 and 61 degrees for the angle, 500 and 501 for
    // the range, which includes its end. The last case is well placed but not shown.
    const struct
    {
        const char* name;
        float off;
        float distance;
        bool shown;
        bool ahead;
    } cases[] = {
        {"straight ahead", 0.0f, 300.0f, true, true},   {"59 degrees off", 59.0f, 300.0f, true, true},
        {"59 degrees off the other way", -59.0f, 300.0f, true, true},
        {"61 degrees off", 61.0f, 300.0f, true, false}, {"behind", 180.0f, 100.0f, true, false},
        {"at its range", 0.0f, 500.0f, true, true},     {"beyond its range", 0.0f, 501.0f, true, false},
        {"hidden", 0.0f, 300.0f, false, false},
    };
    int32_t eventId = 600;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CInteractiveObject* object = AddInteraction(eventId++, kClickInteraction);
        ASSERT_NE(object, nullptr);
        object->SetPosition(at(c.off, c.distance));
        object->SetVisiblePlayer(c.shown);
        EXPECT_EQ(player->Nearby().FindInteractionAhead(), c.ahead ? object : nullptr);
        // The objects stay in the world from round to round, so each is hidden at the end and
        // cannot be found in place of the next one.
        object->SetVisiblePlayer(false);
    }

    CInteractiveObject* far = AddInteraction(eventId++, kClickInteraction);
    CInteractiveObject* nearer = AddInteraction(eventId++, kClickInteraction);
    ASSERT_TRUE(far && nearer);
    // The farther object is straight ahead and the nearer one 30 degrees off. Within the allowed
    // angle only the distance decides, so 200 beats 400.
    far->SetPosition(at(0.0f, 400.0f));
    nearer->SetPosition(at(30.0f, 200.0f));
    far->SetVisiblePlayer(true);
    nearer->SetVisiblePlayer(true);
    EXPECT_EQ(player->Nearby().FindInteractionAhead(), nearer) << "the nearest of those ahead";
    WorldResourceHandler::GetInstance().m_zoneKind = 0;
    EXPECT_EQ(player->Nearby().FindInteractionAhead(), nullptr) << "nothing is ahead in a district";
}

TEST_F(ObjectPickingTest, AnInteractiveObjectStaysAtItsBoxIsClippedAtTheObjectDistanceAndItsPickAreaFollowsIt)
{
    SystemOption& options = SystemOption::GetInstance();
    const float kept = options.GetObjectVisibilityValue();
    // The objects take their clip distance from this option while they are set up. It is raised
    // only around the two calls and put back before a failing check could leave the test.
    options.SetObjectVisibilityValue(2500.0f);
    CInteractiveObject* own = AddInteraction(520, kClickInteraction);
    CInteractiveObject* meshed = AddInteraction(521, kMeshPickedInteraction);
    options.SetObjectVisibilityValue(kept);
    ASSERT_TRUE(own && meshed);
    EXPECT_TRUE(own->HasLocationState(VLocationSnapshot_cl::LOCATION_LOCKED)) << "no zone check moves it";
    EXPECT_FLOAT_EQ(own->GetFarClipDistance(), 2500.0f);
    EXPECT_FLOAT_EQ(own->GetBox()->GetFarClipDistance(), 2500.0f);

    own->SetVisiblePlayer(true);
    meshed->SetVisiblePlayer(true);
    auto* model = new VDynamicMesh("Chest");
    model->SetBoundingBox(hkvAlignedBBox(hkvVec3(-20.0f, -30.0f, 0.0f), hkvVec3(20.0f, 30.0f, 80.0f)));
    meshed->SetMesh(model);
    // Moves the object without touching its model. The expected area keeps the mesh's own numbers,
    // because the pick area is given relative to the object.
    meshed->SetPosition(meshed->GetPosition() + hkvVec3(40.0f, 0.0f, 0.0f));
    const hkvAlignedBBox ownArea(hkvVec3(-10.0f, -10.0f, 0.0f), hkvVec3(10.0f, 10.0f, 40.0f));
    // Changed after the object was made, so the check shows that the step reads the box's area
    // anew and does not keep the first one.
    own->GetBox()->m_customTraceBox = ownArea;
    InterActionManager::GetInstance().UpdateInteractiveObjects();
    EXPECT_EQ(own->GetCustomTraceBBox(), ownArea) << "the box's own area, as it is now";
    EXPECT_EQ(meshed->GetCustomTraceBBox(),
              hkvAlignedBBox(hkvVec3(-20.0f, -30.0f, 0.0f), hkvVec3(20.0f, 30.0f, 80.0f)))
        << "the mesh's bounds about the object, wherever it moved";
}

TEST_F(ObjectPickingTest, ShownAsAnyCharacterAnInteractiveObjectEntersItsIdleAndAFlagWordOf0x80LeavesItsBoxAlone)
{
    CInteractiveObject* object = AddInteraction(530, kClickInteraction);
    ASSERT_NE(object, nullptr);
    // Shown and hidden through the base type, as code that handles characters in general would do
    // it; the interactive object's own states must follow all the same.
    CMoverEx& mover = *object;
    mover.SetVisiblePlayer(1);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kNear);
    EXPECT_TRUE(object->GetBox()->IsShown());
    EXPECT_NE(object->GetVisibleBitmask(), 0u);
    mover.SetVisiblePlayer(0);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kHidden);
    EXPECT_FALSE(object->GetBox()->IsShown());
    EXPECT_EQ(object->GetVisibleBitmask(), 0u);

    // All flags are cleared first, so that the word is exactly 0x80. The box was hidden a moment
    // ago and stays so, while the object's own bitmask is set.
    object->RemoveObjectFlag(~0u);
    object->SetObjectFlag(0x80);
    mover.SetVisiblePlayer(1);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kNear);
    EXPECT_FALSE(object->GetBox()->IsShown()) << "the box is left as it was";
    EXPECT_NE(object->GetVisibleBitmask(), 0u) << "the object itself is shown";
}

TEST_F(ObjectPickingTest, AnInteractiveObjectAlreadyShownKeepsItsStateWhenShownAgain)
{
    CInteractiveObject* object = AddInteraction(501, kAnimatedInteraction, 0.0f);
    ASSERT_NE(object, nullptr);
    object->SetVisiblePlayer(true);
    // 900 units is beyond the range of 500, so one step turns near into going away. Showing the
    // object again must not start it over: both the state and its motion have to stay.
    object->GetBox()->m_position = player->GetPosition() + hkvVec3(0.0f, 900.0f, 0.0f);
    object->UpdateInteraction();
    ASSERT_EQ(object->GetState(), CInteractiveObject::kGoingAway);
    object->SetVisiblePlayer(true);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kGoingAway);
    EXPECT_EQ(object->GetCurrentMotion(), "GoAway");
}

TEST_F(ObjectPickingTest, NearAnInteractiveObjectItsIdleIsM4OrM2WithoutOneAndM4RefusesTheStart)
{
    // The rows differ only in M4. Where it is set, it is the idle motion and StartInteraction
    // changes nothing; where it is "0", M2 takes its place and the start goes through, with the
    // motion changing to Start.
    for (const auto& [row, idle, starts] : {std::tuple{kAnimatedInteraction, "IdleNear", false},
                                            std::tuple{kAnimatedWithoutIdleNear, "IdleAway", true}})
    {
        SCOPED_TRACE(idle);
        CInteractiveObject* object = AddInteraction(static_cast<int32_t>(row) + 500, row, 0.0f);
        ASSERT_NE(object, nullptr);
        object->SetVisiblePlayer(true);
        // Puts the player at distance 0, so the step cannot turn the near state into going away
        // before the idle is checked.
        object->GetBox()->m_position = player->GetPosition();
        object->UpdateInteraction();
        ASSERT_EQ(object->GetState(), CInteractiveObject::kNear);
        EXPECT_EQ(object->GetCurrentMotion(), idle);
        object->StartInteraction();
        EXPECT_EQ(object->GetState(), starts ? CInteractiveObject::kInteracting : CInteractiveObject::kNear);
        EXPECT_EQ(object->GetCurrentMotion(), starts ? "Start" : idle);
    }
}

// The object keeps its box by id: once the scene has let its boxes go, the object has none and its frame step
// reads nothing of the freed box.
TEST_F(ObjectPickingTest, AnInteractiveObjectWhoseBoxTheSceneLetGoHasNoBoxAndItsStepDoesNothing)
{
    CInteractiveObject* object = AddInteraction(502, kClickInteraction, 0.0f);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetBox(), nullptr);
    object->SetVisiblePlayer(true);
    const int32_t state = object->GetState();
    // Frees the boxes while the object lives on. Both getters must answer null from here, and the
    // step has to stop at that answer, which leaves the state as it was.
    VGamePlugInSceneManager::GetInstance().Reset();
    EXPECT_EQ(object->GetBox(), nullptr);
    EXPECT_EQ(object->GetEventObject(), nullptr);
    object->UpdateInteraction();
    EXPECT_EQ(object->GetState(), state);
}

TEST_F(ObjectPickingTest, InteractiveObjectIsHoveredWithoutAHighlight)
{
    CInteractiveObject* object = AddInteraction(500, kClickInteraction);
    ASSERT_NE(object, nullptr);

    // Nothing shows the object by hand here; its episode is in progress, so setting up its box
    // made it visible and thereby something the cursor can meet.
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverInteraction);
    EXPECT_EQ(scene.GetHoveredId(), 500);
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairInteraction);

    CursorOff();
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone);
    EXPECT_EQ(scene.GetHoveredId(), -1);
    EXPECT_FALSE(object->Display().GetHighlightStatus());
}

TEST_F(ObjectPickingTest, LeftPressOnATimedObjectStartsTheInteractionAndItsReleaseDoesNothing)
{
    CInteractiveObject* object = AddInteraction(500, kTimedInteraction);
    ASSERT_NE(object, nullptr);

    // The press alone does the work: it starts the gauge with the row's 1500 ms as 1.5 s, changes
    // the object's state and the cross hair and sends one request. The release is answered with
    // false and must not send a second.
    Vision::Testing::PressMouseButton(kLeftButton);
    ASSERT_EQ(route.results, std::vector<bool>{true});
    EXPECT_EQ(scene.GetPressedObjectId(), 500);
    EXPECT_FLOAT_EQ(player->Interaction().GetTime(), 1.5f);
    EXPECT_EQ(player->Interaction().GetInteractionObjectID(), 500);
    EXPECT_EQ(object->GetState(), CInteractiveObject::kInteracting);
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairInteracting);
    EXPECT_EQ(CountRequests(17, 121), 1u);

    Vision::Testing::ReleaseMouseButton(kLeftButton);
    EXPECT_EQ(route.results, (std::vector<bool>{true, false}));
    EXPECT_EQ(CountRequests(17, 121), 1u);
}

TEST_F(ObjectPickingTest, InteractionRequestsByKindOfObject)
{
    AddInteraction(501, kClickInteraction, 250.0f);
    // Called directly, so neither cursor nor hover plays a part. The object's kind and duration
    // choose the request: 17/119 for the plain object, 37/1 for the vacuum row of kind 2.
    ASSERT_TRUE(scene.InteractWithObject(*dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(501))));
    EXPECT_EQ(CountRequests(17, 119), 1u) << "an object without a duration is asked for by click";

    CInteractiveObject* vacuum = AddInteraction(502, kVacuumInteraction, 250.0f);
    ASSERT_TRUE(scene.InteractWithObject(*vacuum));
    EXPECT_EQ(CountRequests(37, 1), 1u);

    // The vacuum object was accepted a moment before, so the refusal comes from the player's
    // status; the count stays at 1.
    player->SetStatus(OBJ_STATUS_ATTACK);
    EXPECT_FALSE(scene.InteractWithObject(*vacuum)) << "a busy player starts nothing";
    EXPECT_EQ(CountRequests(37, 1), 1u);
}

TEST_F(ObjectPickingTest, LettingGoOfAGaugeTellsTheServerByKindOfObject)
{
    // The numbers of the message that reports the release differ by the row's kind: 17/121 for the
    // click object, 37/2 for the vacuum one.
    const struct
    {
        int32_t eventId;
        InteractionRow row;
        uint8_t main;
        uint8_t sub;
    } kCases[] = {{501, kClickInteraction, 17, 121}, {502, kVacuumInteraction, 37, 2}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.eventId);
        CInteractiveObject* object = AddInteraction(c.eventId, c.row, 250.0f);
        ASSERT_NE(object, nullptr);
        // Starts the gauge on the player directly, without a pick or a request, so the message
        // counted below comes from letting go.
        player->StartInteraction(1.5f, object->GetBox(), 0);
        player->LocalDeath().CancelInteractionGauge(true);
        EXPECT_EQ(CountRequests(c.main, c.sub), 1u);
        EXPECT_EQ(player->Interaction().GetInteractionObjectID(), 0u);
    }
    // Counts over both rounds: 1 + 1. A second release for the first object would make it 3.
    EXPECT_EQ(CountRequests(17, 121) + CountRequests(37, 2), 2u) << "one release each";
}

TEST_F(ObjectPickingTest, AnotherPlayerMadeInTheWorldAsksForItsSpecialOptions)
{
    ASSERT_TRUE(objects->CreatePlayer(hkvVec3(), "Wren", 1, 310, false, 0));
    ASSERT_EQ(CountRequests(3, 71), 1u);
    // The request begins with the new player's id as a 32-bit number.
    EXPECT_EQ(Peer().ReceivedOf(3, 71).front().Reader().U32(), 310u);
}

TEST_F(ObjectPickingTest, AnInteractionTheManagerRefusesOpensThePopupAndSendsNothing)
{
    UIRuntime::Testing::Reset();
    Testing::UITextRows uiText;
    uiText.popups[kRefusedPopup] = Testing::PopUpRow(kRefusedPopup);
    uiText.Load();
    // Needed a second time because the texts above were loaded with the tables, and the episode
    // from SetUp kept its row of the old ones.
    AddShowingEpisode();
    UIManager& ui = UIManager::GetInstance();
    ui.CreateUI();
    ui.Init();

    CInteractiveObject* object = AddInteraction(501, kClickInteraction);
    ASSERT_NE(object, nullptr);
    // The closed box is the reason for the refusal. The call still returns true, since the click
    // was dealt with by the pop-up, but no request may go out.
    object->GetBox()->m_boxState = VInterActionBox::kBoxStateClosed;
    EXPECT_TRUE(scene.InteractWithObject(*object));
    EXPECT_EQ(CountRequests(17, 119), 0u);
    ASSERT_NE(GetMessageBox(), nullptr);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kRefusedPopup);

    ui.Deinit();
}

TEST_F(ObjectPickingTest, WhileAnArenaMatchIsEnteredAClickedNpcOnlyOpensThePopupThatSaysSoAndUnderTheItemLockNothing)
{
    constexpr uint16_t kEnteringPopup = 29114;
    UIRuntime::Testing::Reset();
    Testing::UITextRows uiText;
    uiText.popups[kEnteringPopup] = Testing::PopUpRow(kEnteringPopup);
    uiText.Load();
    AddShowingEpisode();
    UIManager& ui = UIManager::GetInstance();
    ui.CreateUI();
    ui.Init();
    CNpc* npc = AddNpc(100, kServiceNpc, 100.0f);
    ASSERT_NE(npc, nullptr);
    // OnPicked expects the key code of the button, so the index is translated through the table
    // first.
    const int32_t left = VMouseButton::kKeyCodes[VMouseButton::kLeft];

    npc->OnPicked(left);
    EXPECT_TRUE(!GetMessageBox() || GetMessageBox()->GetCurrentBoxId() != kEnteringPopup) << "no match: no pop-up";

    BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseFound);
    InGamePanel_cl* current = GetInGamePanel();
    ASSERT_NE(current, nullptr);
    // With the match already found, this click would open the pop-up if the lock were not asked
    // first. The third click differs only in the lock being off.
    current->SetItemProcessLock(true);
    npc->OnPicked(left);
    EXPECT_TRUE(!GetMessageBox() || GetMessageBox()->GetCurrentBoxId() != kEnteringPopup)
        << "while an item is processed a click on an NPC does nothing at all";
    current->SetItemProcessLock(false);
    npc->OnPicked(left);
    // Set back before the checks, so that a failing one does not leave the match phase to later
    // tests.
    BattleArenaMatchState::GetInstance().Reset();
    ASSERT_NE(GetMessageBox(), nullptr);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kEnteringPopup);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kTalkDialogOpened)) << "no talk opens";
    ui.Deinit();
}

TEST_F(ObjectPickingTest, RightReleaseOnAPlayerTargetsItAndTellsTheScriptAMiddleReleaseDoesNot)
{
    root.Write(GameScriptManager::kMainScriptPath, Testing::kMainScript);
    // Run before the first click, so that an empty picked.txt means the script's OnPick was not
    // called, and not that there was no script.
    GameScriptManager::GetInstance().RunMainScript();
    CPlayer* other = AddPlayer(200, 250.0f);
    Click(kMiddleButton);
    // A whole middle click gives one result, from the release. The scene answers true although the
    // player gets no target and the script hears nothing.
    EXPECT_EQ(route.results, std::vector<bool>{true});
    EXPECT_EQ(player->Picking().GetPickedMoverID(), -1);
    EXPECT_EQ(root.Read("picked.txt"), "");

    Click(kRightButton);
    EXPECT_EQ(route.results, (std::vector<bool>{true, true}));
    EXPECT_EQ(player->Picking().GetPickedMoverID(), 200);
    EXPECT_EQ(other->GetPickType(), LocalPlayerPicking::kPickTypeTarget);
    EXPECT_EQ(root.Read("picked.txt"), "userdata\n") << "the script's OnPick saw the player";
    GameScriptManager::GetInstance().Deinit();
}

TEST_F(ObjectPickingTest, OwnStallAndARiddenWeaponAreNotHovered)
{
    // Id 7 makes the stall the local player's own. The same kind of stall at the same place under
    // id 300 is hovered, so only the owner makes the difference.
    CPersonalShopObject* own = objects->CreatePersonalShopObject(hkvVec3(0.0f, 250.0f, 0.0f), 7, 0, "", "mine");
    ASSERT_NE(own, nullptr);
    GivePickArea(*own);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone) << "the local player's own stall";
    objects->DestroyObject(7);

    CPersonalShopObject* stall = objects->CreatePersonalShopObject(hkvVec3(0.0f, 250.0f, 0.0f), 300, 0, "", "shop");
    GivePickArea(*stall);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverShop);
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairTalk);
    objects->DestroyObject(300);

    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(0.0f, 250.0f, 0.0f), 400, 0);
    ASSERT_NE(weapon, nullptr);
    GivePickArea(*weapon);
    scene.UpdateObjectPicking();
    // Weapons share this hover kind with stalls; the cross hair tells them apart.
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverShop);
    EXPECT_EQ(CrossHair(), HeadUpDisplay_cl::kCrossHairInteraction);

    // The weapon was hovered the moment before, so the rider has to end the hover and the
    // highlight as well as prevent a new one.
    weapon->SetRiderID(9);
    scene.UpdateObjectPicking();
    EXPECT_EQ(scene.GetHoveredKind(), GameCommonScene::kHoverNone);
    EXPECT_FALSE(weapon->Display().GetHighlightStatus());
}

TEST_F(ObjectPickingTest, ThePickTakesTheNearestUsableObjectOnTheLine)
{
    CInteractiveObject* far = AddInteraction(501, kClickInteraction, 280.0f);
    CInteractiveObject* near = AddInteraction(502, kClickInteraction, 150.0f);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    float distance = 0.0f;
    // The line runs 10000 units along +y at height 100. The pick areas reach 50 units towards the
    // camera, so the line meets the near object at y 100 and the far one at y 230.
    const hkvVec3 start(0.0f, -1000.0f, 100.0f), end(0.0f, 9000.0f, 100.0f);
    EXPECT_EQ(InterActionManager::GetInstance().PickInteraction(start, end, distance), near)
        << "the nearer object wins although it came later";

    // A finished box drops out of the pick, and the line goes on to the object behind it. The box
    // stays finished for the rest of the test.
    near->GetBox()->SetState(VInterActionBox::kEventStateFinished);
    EXPECT_EQ(InterActionManager::GetInstance().PickInteraction(start, end, distance), far);

    CInteractiveObject* limited = AddInteraction(503, kLimitedInteraction, 100.0f);
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(InterActionManager::GetInstance().PickInteraction(start, end, distance), limited);
    // The row allows three runs, so the object is picked until its counter is at 0. The answer
    // then is the far object, since the nearer one is still finished.
    limited->GetBox()->m_remainingRuns = 0;
    EXPECT_EQ(InterActionManager::GetInstance().PickInteraction(start, end, distance), far)
        << "a box with no runs left is never picked";
}

// An entity picked by its model's box (no pick area of its own), a model 100 wide that stands beside the line.
void BesideTheLineByItsModel(CNpc& npc)
{
    // The default box takes away the pick area that AddNpc gave, which leaves the model's box to
    // be traced. At x 120 the model covers 70 to 170 and misses the line at x 0; scaled by 3 it
    // covers -30 to 270 and is met.
    npc.SetCustomTraceBBox(hkvAlignedBBox());
    auto* model = new VDynamicMesh("Narrow.model");
    model->SetBoundingBox(hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f)));
    npc.SetMesh(model);
    npc.SetPosition(hkvVec3(120.0f, 250.0f, 0.0f));
}
hkvAlignedBBox WideModelBox()
{
    // About an NPC at x 120 this reaches from -80 to 320, so it crosses the line at x 0 without
    // the NPC moving.
    return hkvAlignedBBox(hkvVec3(-200.0f, -50.0f, 0.0f), hkvVec3(200.0f, 50.0f, 200.0f));
}

// The pick under a still cursor asks along the same line every frame; a line that met nothing meets an entity
// again as soon as anything its trace reads has changed.
TEST_F(ObjectPickingTest, ALineThatMetNothingFindsAnEntityOnceItsPlacementOrTheListChanges)
{
    InterActionManager& interactions = InterActionManager::GetInstance();
    // The first function takes the NPC off the line or out of the trace, the second changes one
    // thing that should bring it back, and lineX is where the last line is asked. Plain function
    // pointers are enough because the lambdas capture nothing.
    struct Case
    {
        const char* name;
        void (*missed)(CNpc& npc, InterActionManager& interactions);
        void (*change)(CNpc& npc, InterActionManager& interactions);
        float lineX;
    };
    const Case cases[] = {
        {"moved onto the line", [](CNpc& npc, InterActionManager&) { npc.SetPosition(hkvVec3(500.0f, 250.0f, 0.0f)); },
         [](CNpc& npc, InterActionManager&) { npc.SetPosition(hkvVec3(0.0f, 250.0f, 0.0f)); }, 0.0f},
        {"shown", [](CNpc& npc, InterActionManager&) { npc.SetVisibleBitmask(0); },
         [](CNpc& npc, InterActionManager&) { npc.SetVisibleBitmask(0xFFFFFFFFu); }, 0.0f},
        {"its pick area grown", [](CNpc& npc, InterActionManager&) { npc.SetPosition(hkvVec3(120.0f, 250.0f, 0.0f)); },
         [](CNpc& npc, InterActionManager&)
         { npc.SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-200.0f, -50.0f, 0.0f), hkvVec3(200.0f, 50.0f, 200.0f))); },
         0.0f},
        {"listed again",
         [](CNpc& npc, InterActionManager& list) { list.RemoveEntity(&npc, InterActionManager::kKindNpc); },
         [](CNpc& npc, InterActionManager& list) { list.AddEntity(&npc, InterActionManager::kKindNpc); }, 0.0f},
        {"another line", [](CNpc& npc, InterActionManager&) { npc.SetPosition(hkvVec3(500.0f, 250.0f, 0.0f)); },
         [](CNpc&, InterActionManager&) {}, 500.0f},
        {"scaled", [](CNpc& npc, InterActionManager&) { BesideTheLineByItsModel(npc); },
         [](CNpc& npc, InterActionManager&) { npc.SetScaling(3.0f); }, 0.0f},
        {"its model's box grown", [](CNpc& npc, InterActionManager&) { BesideTheLineByItsModel(npc); },
         [](CNpc& npc, InterActionManager&) { npc.GetMesh()->SetBoundingBox(WideModelBox()); }, 0.0f},
        {"given another model", [](CNpc& npc, InterActionManager&) { BesideTheLineByItsModel(npc); },
         [](CNpc& npc, InterActionManager&)
         {
             auto* wide = new VDynamicMesh("Wide.model");
             wide->SetBoundingBox(WideModelBox());
             npc.SetMesh(wide);
         },
         0.0f},
    };
    int32_t id = 900;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CNpc* npc = AddNpc(++id, kServiceNpc, 250.0f);
        ASSERT_NE(npc, nullptr);
        float distance = 0.0f;
        const auto pick = [&](float x)
        { return interactions.PickInteraction(hkvVec3(x, -1000.0f, 100.0f), hkvVec3(x, 9000.0f, 100.0f), distance); };
        ASSERT_EQ(pick(0.0f), npc) << "on the line to begin with";
        c.missed(*npc, interactions);
        EXPECT_EQ(pick(0.0f), nullptr);
        // The same question again with nothing changed, which is where a remembered miss may be
        // reused. The pick after the change must not reuse it.
        EXPECT_EQ(pick(0.0f), nullptr) << "nothing changed";
        c.change(*npc, interactions);
        EXPECT_EQ(pick(c.lineX), npc);
        // Taken off the list and destroyed, so that the next case has its own NPC alone on the
        // line.
        interactions.RemoveEntity(npc, InterActionManager::kKindNpc);
        objects->DestroyNpc(static_cast<uint32_t>(id));
    }
}

TEST_F(ObjectPickingTest, AnItemHangingOnACharacterPicksTheCharacterAndLeavesWithIt)
{
    InterActionManager& interactions = InterActionManager::GetInstance();
    CNpc* npc = AddNpc(800, kServiceNpc, 250.0f);
    ASSERT_NE(npc, nullptr);
    VSmartPtr<CAttachItem> lantern = new CAttachItem("", "");
    lantern->SetParent(npc);
    lantern->SetPosition(hkvVec3(0.0f, 150.0f, 0.0f));
    // The item has a pick area of its own and is listed as an entity, so the line can meet it by
    // itself; the pick then answers with the character it hangs on.
    lantern->SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f)));
    ASSERT_TRUE(interactions.AddEntity(lantern.GetPtr(), InterActionManager::kKindNpc));
    float distance = 0.0f;
    const hkvVec3 start(0.0f, -1000.0f, 100.0f), end(0.0f, 9000.0f, 100.0f);
    EXPECT_EQ(interactions.PickInteraction(start, end, distance), npc) << "the lantern, nearer, picks its NPC";
    // The flag is set on the NPC alone, yet it covers both: neither the item nor the NPC behind it
    // may answer.
    npc->SetClickable(false);
    EXPECT_EQ(interactions.PickInteraction(start, end, distance), nullptr) << "an NPC that may not be clicked";
    npc->SetClickable(true);

    // Only the NPC is removed by name. Its item must leave the list of its kind as well as the
    // common one, or a later pick could still meet it after its NPC has gone.
    interactions.RemoveEntity(npc, InterActionManager::kKindNpc);
    const auto& npcs = interactions.GetEntities(InterActionManager::kKindNpc);
    EXPECT_EQ(std::find(npcs.begin(), npcs.end(), lantern.GetPtr()), npcs.end()) << "the lantern left with its NPC";
    const auto& all = interactions.GetEntities();
    EXPECT_EQ(std::find(all.begin(), all.end(), lantern.GetPtr()), all.end());
}

TEST_F(ObjectPickingTest, WorldLoadBuildsOnlyTheObjectsItMayShow)
{
    // Adds a bare box without making its object, so that a single setup call has to work through
    // all five.
    auto addBox = [](int32_t id, uint32_t row)
    {
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = id;
        box->m_interactionId = row;
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    };
    addBox(601, kClickInteraction);
    addBox(602, kHiddenInteraction);
    addBox(600, kUngatedInteraction);
    // No interaction row has this id. The setup returns false there; the objects of 601, 602 and
    // 600 stay, and box 604 gets none.
    addBox(603, 999);
    addBox(604, kClickInteraction);
    EXPECT_FALSE(InterActionManager::GetInstance().SetupInteractionBoxes()) << "stops at the box without a row";

    auto* shown = dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(601));
    auto* hidden = dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(602));
    auto* ungated = dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(600));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(ungated, nullptr);
    EXPECT_EQ(objects->GetWorldObject(604), nullptr);
    // An object is made even for a row that may not be shown; only its bitmask of 0 keeps it out
    // of sight. That is why the three pointers are checked first and the masks after them.
    EXPECT_NE(shown->GetVisibleBitmask(), 0u) << "its enabling episode is in progress";
    EXPECT_EQ(hidden->GetVisibleBitmask(), 0u) << "a row that forbids showing";
    EXPECT_EQ(ungated->GetVisibleBitmask(), 0u) << "a row that names neither an episode nor a class";
    // The box takes its active range from the row's 500.
    EXPECT_FLOAT_EQ(shown->GetBox()->GetMaxActiveRange(), 500.0f);
}
} // namespace
