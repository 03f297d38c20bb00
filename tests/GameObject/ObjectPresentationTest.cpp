// What the object manager's characters ask of the layers above through the program's host: every object it
// makes takes the character-shadow option, a removed player or monster leaves the target frame, and another
// player made while the world's panel shows stands on the ground under where the server put it.
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// One table id for each kind of object, all different, so a lookup in the wrong table finds no
// row.
constexpr uint32_t kPresentedMonster = 301;
constexpr uint32_t kPresentedNpc = 302;
constexpr uint32_t kPresentedInteraction = 303;
constexpr uint32_t kPresentedCard = 304;
constexpr uint16_t kPresentedCardBody = 305;
constexpr uint16_t kPresentedBench = 306;
constexpr int32_t kRealShadows = 0;
constexpr int32_t kBlobShadows = 1;
// Neither of the two values above, used to show that such a setting leaves no shadow choice on an
// object.
constexpr int32_t kNoShadowChoice = 2;

// Gives each kind the manager makes in these tests one row to be made from. Kinds whose row is
// missing here could not be presented by MakeOneOfEach.
Testing::CharacterTableRows PresentationRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {Testing::MonsterRow(kPresentedMonster)};
    rows.npcs = {Testing::NpcRow(kPresentedNpc)};
    tb_Character_Info warrior;
    warrior.id = Testing::kWarriorRow;
    warrior.resourceName = u"Warrior";
    tb_Character_Info outGameWarrior = warrior;
    outGameWarrior.id = Testing::kWarriorRow + 100; // the character screens' row of the class
    rows.characters = {warrior, outGameWarrior};
    tb_Interaction_Object interaction;
    interaction.id = kPresentedInteraction;
    rows.interactions = {interaction};
    tb_Akashic_Parts body;
    body.id = kPresentedCardBody;
    body.texts = {u"Character/Card/Wolf.model", u"Character/Card/Wolf"};
    rows.akashicParts = {body};
    tb_Akashic_Records card;
    card.id = kPresentedCard;
    // Ties the card to the body row above: the first of the three entries is the body's id, so the
    // two rows must change together.
    card.f14_16 = {kPresentedCardBody, 0, 0};
    card.f17 = u"Card_Wolf";
    rows.akashicRecords = {card};
    tb_Social_Item bench;
    bench.id = kPresentedBench;
    bench.size = {100, 0, 0};
    bench.maxUsers = 3;
    rows.socialItems = {bench};
    return rows;
}

// A flat square reaching 1000 each way from the origin, wide enough to lie under the positions
// used here.
VisGroundSurface GroundAt(float height)
{
    VisGroundSurface ground;
    ground.minX = ground.minY = -1000.0f;
    ground.maxX = ground.maxY = 1000.0f;
    ground.height = height;
    return ground;
}

class ObjectPresentationTest : public InGamePanelFixture
{
protected:
    // The movie scripts are registered before a test shows the panel that uses them. The shadow
    // type is remembered because the option manager is shared by the whole process and the tests
    // change it.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("target.gfx", Testing::SampleMovie("target"));
        movies.RegisterMovieScript("socialitem.gfx", Testing::SampleMovie("socialitem"));
        Vision::GetTimer()->SetTime(50.0f);
        IObjectPresentationHost::Install(&host);
        shadowType = COptionManager::GetInstance().GetGraphicOption().m_iShadowType;
    }
    // The objects go first, while the host is still installed, since removing them reports to it.
    // The host is a member declared after the manager and would end before it, so it must be taken
    // out here and not left to the destructors. The ground surfaces are shared too and would lift
    // players in later tests.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        COptionManager::GetInstance().SetShadowType(shadowType, false);
        IObjectPresentationHost::Install(nullptr);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        InGamePanelFixture::TearDown();
    }
    // Brings up the world's panel and runs one round of updates before looking for the frame. The
    // result can be null, so callers assert it before use.
    TargetUI_cl* ShowTargetFrame()
    {
        Activate();
        PumpAndUpdate();
        return panel->Find<TargetUI_cl>();
    }
    // The objects of every kind the manager makes, one of each.
    std::vector<VisBaseEntity_cl*> MakeOneOfEach(uint32_t firstId)
    {
        // Uses seven ids in a row, firstId to firstId + 6, so callers must leave at least that
        // much room between two calls. The first entry is the local player. The pointers are plain
        // ones, to be used before the manager is cleared.
        return {objects.CreatePlayer(hkvVec3(), "Rowan", 1, firstId, true, 0).GetPtr(),
                objects.CreatePlayer(hkvVec3(), "Wren", 1, firstId + 1, false, 0).GetPtr(),
                objects.CreateOutGamePlayer(hkvVec3(), u"Ash", 1, firstId + 2),
                objects.CreateMonster(hkvVec3(), firstId + 3, kPresentedMonster, "", ""),
                objects.CreateNpc(hkvVec3(), firstId + 4, kPresentedNpc, "Guide"),
                objects.CreateInteractiveObject(hkvVec3(), firstId + 5, kPresentedInteraction),
                objects.CreateAkashicObject(hkvVec3(), firstId + 6, kPresentedCard, "Wolf")};
    }

    const Testing::CharacterTables tables{PresentationRows()};
    CObjectMng objects;
    ObjectPresentationHost host;
    int32_t shadowType = 0;
};

// Each object is asked two things: whether a shadow choice was recorded for it at all, and whether
// that choice is to cast. Blob shadows record a choice not to cast, while another value records
// none, and the second answer alone could not tell these apart.
TEST_F(ObjectPresentationTest, EveryObjectTheManagerMakesTakesTheCharacterShadowOption)
{
    struct Case
    {
        const char* name;
        int32_t shadowType;
        bool named;
        bool casts;
    };
    const Case cases[] = {{"real shadows", kRealShadows, true, true},
                          {"blob shadows", kBlobShadows, true, false},
                          {"another value", kNoShadowChoice, false, false}};
    uint32_t firstId = 400;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new entity may stand where a deleted one stood, and the choices are kept by address.
        SystemOption::GetInstance().ForgetShadowCasters();
        // Set before the objects are made, because the option is taken at their making.
        COptionManager::GetInstance().SetShadowType(c.shadowType, false);
        // These labels follow the order of the list in MakeOneOfEach; a kind added there needs its
        // label at the same place here.
        const char* kinds[] = {"local player", "player", "out-game player", "monster", "npc", "interactive",
                               "record card"};
        const std::vector<VisBaseEntity_cl*> made = MakeOneOfEach(firstId);
        for (size_t i = 0; i < made.size(); ++i)
        {
            SCOPED_TRACE(kinds[i]);
            ASSERT_NE(made[i], nullptr);
            bool named = false;
            EXPECT_EQ(SystemOption::GetInstance().CastsShadow(made[i], &named), c.casts);
            EXPECT_EQ(named, c.named);
        }
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // Rounds start at 400, 410 and 420, so the seven ids of one round never meet those of the
        // next.
        firstId += 10;
    }
}

// The frame holds a pointer to its mover, so the removal must reach it before the object is gone.
// The four cases cross players and monsters with single removal and clearing.
TEST_F(ObjectPresentationTest, ARemovedPlayerOrMonsterLeavesTheTargetFrameOneByOneOrKindByKind)
{
    TargetUI_cl* frame = ShowTargetFrame();
    ASSERT_NE(frame, nullptr);
    struct Case
    {
        const char* name;
        // One signature serves the four removals; the two clearings leave the id unused.
        void (*remove)(CObjectMng&, uint32_t id);
        bool player;
    };
    const Case cases[] = {
        {"DestroyMonster", [](CObjectMng& o, uint32_t id) { o.DestroyMonster(id); }, false},
        {"DestroyAllMonster", [](CObjectMng& o, uint32_t) { o.DestroyAllMonster(); }, false},
        {"DestroyPlayer", [](CObjectMng& o, uint32_t id) { o.DestroyPlayer(id); }, true},
        {"DestroyAllPlayer", [](CObjectMng& o, uint32_t) { o.DestroyAllPlayer(true); }, true},
    };
    uint32_t id = 500;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ++id;
        CMoverEx* mover = c.player ? static_cast<CMoverEx*>(objects.CreatePlayer(hkvVec3(), "Wren", 1, id, false, 0).GetPtr())
                                   : objects.CreateMonster(hkvVec3(), id, kPresentedMonster, "", "");
        ASSERT_NE(mover, nullptr);
        mover->Stats().SetMaxHP(100.0f);
        mover->SetHP(100.0f);
        // Steps the frame 0.05 s beyond its throttle, so the wait has run out before the new
        // target is set.
        frame->Update(TargetUI_cl::kHpThrottleSeconds + 0.05f);
        frame->SetTargetMover(mover, true);
        ASSERT_TRUE(frame->IsTargetShown(static_cast<int32_t>(id)));
        c.remove(objects, id);
        // The slot may keep the id of the removed mover for a while, so it is found by id. What
        // must be gone at once is the pointer; the slot itself is left with a removal time still
        // running.
        for (int32_t slot = 0; slot < TargetUI_cl::kSlotCount; ++slot)
            if (frame->GetSlot(slot).targetId == static_cast<int32_t>(id))
            {
                EXPECT_EQ(frame->GetSlot(slot).mover, nullptr) << "the frame keeps no pointer to a removed mover";
                EXPECT_GT(frame->GetSlot(slot).removalTime, 0.0f) << "its frame goes 3 s later";
            }
    }
}

// A new target of the local player, given to it as any mover (lock-on, the link roll, a damage frame), shows in
// the target frame; no target leaves the frame as it is.
TEST_F(ObjectPresentationTest, TheLocalPlayersNewTargetShowsInTheTargetFrame)
{
    TargetUI_cl* frame = ShowTargetFrame();
    ASSERT_NE(frame, nullptr);
    CPlayer* me = objects.CreatePlayer(hkvVec3(), "Rowan", 1, 600, true, 0).GetPtr();
    CMonster* monster = objects.CreateMonster(hkvVec3(), 601, kPresentedMonster, "", "");
    ASSERT_NE(me, nullptr);
    ASSERT_NE(monster, nullptr);
    monster->Stats().SetMaxHP(100.0f);
    monster->SetHP(100.0f);
    monster->SetNation(7); // not the player's own side, which gets no frame
    frame->Update(TargetUI_cl::kHpThrottleSeconds + 0.05f);
    CMover& mover = *me;
    // Setting no target first shows that 601 is not in the frame beforehand, so the later check
    // proves that the second call put it there.
    mover.SetTargetID(kNoObjectID);
    EXPECT_FALSE(frame->IsTargetShown(601));
    mover.SetTargetID(601);
    EXPECT_TRUE(frame->IsTargetShown(601));
    EXPECT_EQ(me->GetTargetID(), 601u);
}

// The ground lies at 100 and the given position at 0. Of the three cases, the one for another
// player with the world's panel current is lifted to 100; the local player, and another player
// without the panel, keep the given height of 0.
TEST_F(ObjectPresentationTest, AnotherPlayerMadeWhileTheWorldShowsStandsOnTheGroundUnderItsPosition)
{
    VisCollisionToolkit_cl::GetInstance().AddSurface(GroundAt(100.0f));
    const hkvVec3 sunk(10.0f, 20.0f, 0.0f); // the ground is 100 above: within the search of 250
    struct Case
    {
        const char* name;
        bool worldShows;
        bool localPlayer;
        float placedZ;
    };
    const Case cases[] = {{"another player in the world", true, false, 100.0f},
                          {"the local player in the world", true, true, 0.0f},
                          {"another player without the world's panel", false, false, 0.0f}};
    uint32_t id = 600;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.worldShows) Activate();
        else SetCurrentPanel(nullptr);
        // Confirms that the host sees the panel state the case asks for, as the placing depends on
        // it.
        ASSERT_EQ(host.IsWorldPanelCurrent(), c.worldShows);
        VSmartPtr<CPlayer> player = objects.CreatePlayer(sunk, "Wren", 1, ++id, c.localPlayer, 0);
        ASSERT_TRUE(player);
        // The placing changes the height alone; x stays as the server gave it.
        EXPECT_FLOAT_EQ(player->GetPendingPos().x, sunk.x);
        EXPECT_FLOAT_EQ(player->GetPendingPos().z, c.placedZ);
    }
}
// The window refers to one social item, so it must not stay open once the items are cleared. The
// local player is made first, as the item in the window is the one that player uses.
TEST_F(ObjectPresentationTest, ClearingTheSocialItemsClosesTheWindowOfTheLocalPlayersItem)
{
    Activate();
    PumpAndUpdate();
    ASSERT_TRUE(objects.CreatePlayer(hkvVec3(), "Rowan", 1, 700, true, 0));
    SocialItemPlacement placement;
    placement.objectId = 701;
    placement.socialItemId = kPresentedBench;
    CSocialItemObject* bench = objects.CreateSocialItemObject(placement);
    ASSERT_NE(bench, nullptr);
    SocialItemUseDialog_cl* window = panel->Find<SocialItemUseDialog_cl>();
    ASSERT_NE(window, nullptr);
    panel->Toggle(SocialItemUseDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    // The item is handed over after the window was opened and updated. The two assertions that
    // follow make sure it is open and on item 701, so that finding it closed later can be put down
    // to the clearing.
    window->SetSocialItemInfo(bench);
    ASSERT_TRUE(window->IsOpen());
    ASSERT_EQ(window->GetObjectId(), 701u);
    objects.DestroyAllSocialItemObject();
    EXPECT_FALSE(window->IsOpen()) << "the window of the item goes with the items";
    EXPECT_EQ(objects.GetSocialItemObjectCount(), 0u);
}
} // namespace
