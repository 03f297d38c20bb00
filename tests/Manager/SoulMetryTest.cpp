// The collections: the completion-bit index, the completion bitmap, lists, additions and part updates with their
// states, and the screen focusing of nearby collection objects, which runs only in mazes.
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/System/InteractiveObjectsHost.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
constexpr uint32_t kSoulMetryNearPart = 61;
constexpr uint32_t kSoulMetryOtherPart = 62;
// SoulMetryRows writes no interaction row for this id. It still takes up a slot in collection 2,
// which therefore has three parts.
constexpr uint32_t kSoulMetryUnknownPart = 69;

tb_soul_metry SoulMetryRow(uint16_t id, uint16_t completeBit, std::array<uint32_t, 5> parts)
{
    tb_soul_metry row{};
    row.id = id;
    row.completeBit = completeBit;
    // A part id of 0 is an empty slot, so a row with two ids and three zeros has a part count of
    // 2.
    row.partIds = parts;
    return row;
}

tb_Interaction_Object SoulMetryPartRow(uint32_t id, uint32_t range)
{
    tb_Interaction_Object row{};
    row.id = id;
    row.f2 = 1;
    // The reach of the part for screen focusing: with 300, a player 100 away is near it and one
    // 900 away is not.
    row.range = range;
    return row;
}

Testing::CharacterTableRows SoulMetryRows()
{
    Testing::CharacterTableRows rows;
    // Collections 2 and 3 share complete bit 9 on purpose, to exercise the duplicate. Collection 3
    // has no parts at all, and bit 12 of collection 4 lies in the second byte of the bitmap.
    rows.soulMetries = {SoulMetryRow(1, 3, {kSoulMetryNearPart, kSoulMetryOtherPart, 0, 0, 0}),
                        SoulMetryRow(2, 9, {kSoulMetryNearPart, kSoulMetryOtherPart, kSoulMetryUnknownPart, 0, 0}),
                        SoulMetryRow(3, 9, {0, 0, 0, 0, 0}), SoulMetryRow(4, 12, {kSoulMetryOtherPart, 0, 0, 0, 0})};
    rows.interactions = {SoulMetryPartRow(kSoulMetryNearPart, 300), SoulMetryPartRow(kSoulMetryOtherPart, 300)};
    return rows;
}

// Bit n of the mask stands for the part in slot n, counted from the lowest bit.
STSoulMetryInfo SoulMetryRecord(int32_t id, int16_t mask)
{
    return STSoulMetryInfo{id, mask};
}

class SoulMetryTest : public ::testing::Test
{
protected:
    SoulMetryTest()
    {
        // The manager is a singleton, so collections listed by an earlier test would otherwise
        // still be there. The complete bits survive this reset, as the first test reads them after
        // it.
        collections.ResetSoulMetry();
        // An earlier test's screen focusing is not this one's.
        VGamePlugInSceneManager::GetInstance().ShowScreenFocusing(0, 0.0f);
    }
    // This body runs before the members are destroyed, so the focusing ends while the objects it
    // highlights still exist. The zone kind goes back to 0 because it lives in a singleton; left
    // at 1, a later test would start out in a maze.
    ~SoulMetryTest() override
    {
        collections.EndScreenFocusing();
        collections.ResetSoulMetry();
        WorldResourceHandler::GetInstance().m_zoneKind = 0;
        InterActionManager::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VGamePlugInSceneManager::GetInstance().Reset();
    }

    // An interaction box of the loaded world, turned into its interactive object as a world load does.
    CInteractiveObject* AddPart(int32_t eventId, uint32_t interactionId, float x)
    {
        auto box = std::make_unique<VInterActionBox>();
        // The event id becomes the key of the interactive object, while the interaction id picks
        // the part's table row.
        box->m_id = eventId;
        box->m_interactionId = interactionId;
        box->m_position = hkvVec3(x, 0.0f, 0.0f);
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a pointer, so callers assert on the result instead.
        EXPECT_TRUE(InterActionManager::GetInstance().SetupInteractionBoxes());
        return objects.GetInteractiveObject(static_cast<uint32_t>(eventId));
    }

    // Members are built in the order they are declared, so the log has to stand before the tables:
    // the duplicate-bit message comes up during set-up and would be missed if capturing began
    // later.
    Testing::LogCapture log;
    Testing::CharacterTables tables{SoulMetryRows()};
    CObjectMng objects;
    CSoulMetryMgr& collections = CSoulMetryMgr::GetInstance();
};

TEST_F(SoulMetryTest, ADuplicateCompleteBitIsLoggedAndTheLaterCollectionTakesIt)
{
    EXPECT_TRUE(log.Contains("Find duplicate soulmetry complete bit!! completebit : 9 "));
    // The map leads from complete bit to collection id. Bit 9 holds 3 because the later row
    // overwrote collection 2, which no bit leads to any more.
    EXPECT_EQ(collections.GetCompleteBits(), (std::map<uint16_t, uint16_t>{{3, 1}, {9, 3}, {12, 4}}));
}

TEST_F(SoulMetryTest, TheCompletionBitmapAddsEachMappedCollectionCompletedWithItsKnownParts)
{
    // Bit b sits in byte b / 8 at position b % 8, lowest first: bit 9 is byte 1, value 0x02, and
    // bit 12 is byte 1, value 0x10.
    std::array<uint8_t, 128> bits{};
    bits[0] = 0x08 | 0x01; // bit 3 (collection 1) and bit 0 (no collection)
    bits[1] = 0x02 | 0x10; // bit 9 (collection 3) and bit 12 (collection 4)
    collections.ReceiveCompleteList(bits.data(), bits.size());
    ASSERT_EQ(collections.GetCollections().size(), 3u);
    const SoulMetryInfo& first = collections.GetCollections()[0];
    EXPECT_EQ(first.GetId(), 1);
    EXPECT_EQ(first.state, SoulMetryInfo::kCompleted);
    EXPECT_EQ(first.partCount, 2);
    // Completion carries no part mask, so each slot up to the part count is set and the empty
    // slots stay 0.
    EXPECT_EQ(first.parts, (std::array<int32_t, 5>{1, 1, 0, 0, 0}));
    collections.ReceiveCompleteList(bits.data(), bits.size());
    EXPECT_EQ(collections.GetCollections().size(), 3u) << "a collection already listed is not added again";
}

TEST_F(SoulMetryTest, PartsFollowTheMaskAndACollectionWithEveryPartStaysReady)
{
    const struct
    {
        const char* name;
        int32_t id;
        // The mask the collection is added with; updateMask then replaces it rather than adding to
        // it, as the third case shows.
        int16_t addMask;
        int16_t updateMask;
        std::array<int32_t, 5> parts;
        int32_t state;
    } cases[] = {
        {"one of three", 2, 0, 0b001, {1, 0, 0, 0, 0}, SoulMetryInfo::kInProgress},
        {"all three", 2, 0, 0b111, {1, 1, 1, 0, 0}, SoulMetryInfo::kAllPartsCollected},
        {"parts dropping out keep it ready", 2, 0b111, 0b010, {0, 1, 0, 0, 0}, SoulMetryInfo::kAllPartsCollected},
        {"bits past the part count are ignored", 1, 0, 0b11100, {0, 0, 0, 0, 0}, SoulMetryInfo::kInProgress},
        {"five zero parts", 3, 0, 0, {0, 0, 0, 0, 0}, SoulMetryInfo::kAllPartsCollected},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Adding a collection that is already listed fails, and several cases use id 2, so the
        // list must be emptied for each.
        collections.ResetSoulMetry();
        ASSERT_TRUE(collections.AddSoulMetry(SoulMetryRecord(c.id, c.addMask), 1));
        EXPECT_TRUE(collections.UpdateSoulMetry(SoulMetryRecord(c.id, c.updateMask)));
        const SoulMetryInfo* info = collections.FindSoulMetry(static_cast<uint16_t>(c.id));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->parts, c.parts);
        EXPECT_EQ(info->state, c.state);
        // The flag was given when the collection was added, and the update must leave it alone.
        EXPECT_EQ(info->newFlag, 1);
    }
    // The last case is still listed after the loop, so these two checks are about collection 3
    // alone.
    EXPECT_EQ(collections.FindSoulMetry(3)->partCount, 0);
    EXPECT_EQ(collections.CountReadyToComplete(), 1);
}

TEST_F(SoulMetryTest, AddingTwiceOrWithoutATableRowChangesNothing)
{
    EXPECT_TRUE(collections.AddSoulMetry(SoulMetryRecord(0x10001, 0b01), 0)) << "the id's low 16 bits name the collection";
    EXPECT_FALSE(collections.AddSoulMetry(SoulMetryRecord(1, 0b11), 1));
    // The refused record had bit 1 set. A 0 here shows that its mask was not merged into the
    // listed collection.
    EXPECT_EQ(collections.FindSoulMetry(1)->parts[1], 0);
    EXPECT_FALSE(collections.AddSoulMetry(SoulMetryRecord(77, 0), 1));
    EXPECT_TRUE(log.Contains("Not found soulmetry info. ID(77)"));
    EXPECT_FALSE(collections.UpdateSoulMetry(SoulMetryRecord(4, 1))) << "not listed";
    EXPECT_EQ(collections.GetCollections().size(), 1u);
}

TEST_F(SoulMetryTest, AListReplacesTheCollectionsAndCompletionAndTheNewFlagFollowTheirMessages)
{
    // Collection 4 is listed beforehand so that its absence after ReceiveList proves a replacement
    // and not a merge.
    collections.AddSoulMetry(SoulMetryRecord(4, 0), 1);
    collections.ReceiveList({SoulMetryRecord(1, 0), SoulMetryRecord(2, 0b011)});
    ASSERT_EQ(collections.GetCollections().size(), 2u);
    EXPECT_EQ(collections.FindSoulMetry(4), nullptr);
    EXPECT_TRUE(collections.HasNoPartCollected(1));
    EXPECT_FALSE(collections.HasNoPartCollected(2));
    // An unlisted collection also gives false, so false alone does not mean that a part was
    // collected.
    EXPECT_FALSE(collections.HasNoPartCollected(4)) << "not listed";
    EXPECT_EQ(collections.FindSoulMetry(1)->newFlag, 0);
    // Completing does not check the parts: collection 2 has two of its three here.
    EXPECT_EQ(collections.ReceiveComplete(2)->state, SoulMetryInfo::kCompleted);
    EXPECT_EQ(collections.ReceiveComplete(9), nullptr);
    collections.AddSoulMetry(SoulMetryRecord(4, 0), 1);
    EXPECT_EQ(collections.ClearNewFlag(4)->newFlag, 0);
}

TEST_F(SoulMetryTest, ScreenFocusingStartsInAMazeNearAPartAndEndsWhenNoneQualifies)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 5, "me");
    ASSERT_NE(AddPart(150, kSoulMetryNearPart, 100.0f), nullptr);
    ASSERT_NE(AddPart(151, kSoulMetryOtherPart, 2000.0f), nullptr);
    // The near part has particles of its own, the far one none.
    auto* particles = new VCharacterParticleComponent("FXs\\Part.XML");
    objects.GetInteractiveObject(150)->AddComponent(particles);
    collections.AddFocusTarget(150);
    collections.AddFocusTarget(150);
    collections.AddFocusTarget(151);
    collections.AddFocusTarget(999);
    EXPECT_EQ(collections.GetFocusTargets(), (std::vector<uint32_t>{150, 151})) << "once each, only existing ones";

    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The near target is already in range, so the zone kind of 0 is what holds the focusing back.
    collections.UpdateScreenFocusing();
    EXPECT_FALSE(collections.IsFocusing()) << "no focusing outside mazes";
    EXPECT_EQ(scene.GetScreenFocusingMode(), 0);

    WorldResourceHandler::GetInstance().m_zoneKind = 1;
    collections.UpdateScreenFocusing();
    EXPECT_TRUE(collections.IsFocusing());
    EXPECT_EQ(scene.GetScreenFocusingMode(), CSoulMetryMgr::kFocusStart);
    ASSERT_EQ(scene.GetScreenFocusEntities().size(), 3u) << "the player and every target, near or not";
    EXPECT_FLOAT_EQ(scene.GetScreenFocusEntities()[0].strength, 1.0f);
    EXPECT_FLOAT_EQ(scene.GetScreenFocusEntities()[2].strength, 0.75f);
    EXPECT_EQ(particles->GetPostProcessEffects() & 2u, 2u) << "a target's particles take post-process 2";

    // From x = 1000 the parts are 900 and 1000 away, both beyond their range of 300.
    me.SetPosition(hkvVec3(1000.0f, 0.0f, 0.0f));
    collections.UpdateScreenFocusing();
    EXPECT_FALSE(collections.IsFocusing()) << "the next frame without a part in range ends it";
    EXPECT_EQ(scene.GetScreenFocusingMode(), CSoulMetryMgr::kFocusEnd);

    collections.EndScreenFocusing();
    EXPECT_TRUE(collections.GetFocusTargets().empty());
}

TEST_F(SoulMetryTest, ClearingTheWorldsInteractiveObjectsEndsTheFocusingAndForgetsItsTargets)
{
    InteractiveObjectsHost host;
    // The setter is static and keeps the pointer to a local host, so it must be cleared at the
    // end: the fixture's destructor calls DeleteAll again after the host is gone.
    CObjectMng::SetInteractiveObjectsHost(&host);
    Testing::MakeLocalPlayer(objects, 5, "me");
    ASSERT_NE(AddPart(150, kSoulMetryNearPart, 100.0f), nullptr);
    collections.AddFocusTarget(150);
    WorldResourceHandler::GetInstance().m_zoneKind = 1;
    collections.UpdateScreenFocusing();
    ASSERT_TRUE(collections.IsFocusing());

    // The test never calls EndScreenFocusing itself, so the end of the focusing and the emptied
    // targets must come from this call.
    objects.DeleteAll();
    EXPECT_FALSE(collections.IsFocusing()) << "the focusing goes with the objects it highlights";
    EXPECT_EQ(VGamePlugInSceneManager::GetInstance().GetScreenFocusingMode(), CSoulMetryMgr::kFocusEnd);
    EXPECT_TRUE(collections.GetFocusTargets().empty());
    CObjectMng::SetInteractiveObjectsHost(nullptr);
}
} // namespace
