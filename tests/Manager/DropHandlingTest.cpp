// The drops of the world: the drop tick's plate, send lock and automatic pick-up with its money cap, the
// pick-up request's refusals and help pop-ups, the spawning delays and scatter, the landing search on a
// navigation mesh with its spacing, portal boxes and fall-backs, the pick-up replies and the held boss drops.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Console/PickUpDropAction.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Sword and potion are in the ordinary class 9, the third item is in class 10 with another
// inventory tab, and the last is in class 11, which is picked up automatically.
constexpr uint32_t kGroundSword = 100200;
constexpr uint32_t kGroundPotion = 100300;
constexpr uint32_t kUntestedTabItem = 100400;
constexpr uint32_t kAutomaticItem = 100500;
constexpr uint32_t kDropPlayerId = 4242;

// The program's side above the drops, as far as a test looks at it.
class RecordingContentsHost : public IContentsUiHost
{
public:
    // Amounts held by item id. An id without an entry counts as 0 held, which is not the same as
    // having no inventory.
    std::map<uint32_t, int64_t> held;
    bool inventory = true;
    // Answers both the room test and the empty-slot test, so a test cannot make the two disagree.
    bool room = true;
    std::vector<uint16_t> systemLines;
    std::vector<std::u16string> pickupLines;
    std::vector<int32_t> popups;
    std::vector<int32_t> alarms;
    // HUD calls as short lines in the order they came; tests read the first, the last or the whole
    // list.
    std::vector<std::string> hud;
    // Event names, act sounds and particle files share this list, so an expectation of one entry
    // also rules out the other two kinds.
    std::vector<std::string> sounds;

    std::optional<int64_t> GetHeldAmount(uint32_t id) const override
    {
        // nullopt means that the amount cannot be known, and the automatic pick-up is then
        // refused.
        if (!inventory) return std::nullopt;
        const auto found = held.find(id);
        return found == held.end() ? 0 : found->second;
    }
    bool HasInventory() const override { return inventory; }
    bool HasRoom(int32_t, int32_t, int32_t) const override { return room; }
    bool HasEmptySlots(int32_t, int32_t) const override { return room; }
    void PostSystemLine(uint16_t id) override { systemLines.push_back(id); }
    void PostPickupLine(const std::u16string& text) override { pickupLines.push_back(text); }
    void ShowHelpPopupOnce(int32_t id) override { popups.push_back(id); }
    void CompleteHelpAlarm(int32_t id) override { alarms.push_back(id); }
    bool IsInGamePanelCurrent() const override { return true; }
    bool HasHud() const override { return true; }
    void SetDropTarget(int32_t kind, float, float, int64_t key) override
    {
        // The key is written as it came. The plate tests expect the item id here, not the drop's
        // serial.
        hud.push_back("set " + std::to_string(kind) + " " + std::to_string(key));
    }
    void SetDropTargetPosition(int64_t key, float, float) override { hud.push_back("move " + std::to_string(key)); }
    void RemoveDropTarget(int64_t key) override { hud.push_back("remove " + std::to_string(key)); }
    void SetDropItemInfo(const std::u16string&, const std::u16string&, float, float, int32_t, int32_t, int32_t) override
    {
        hud.push_back("item pop");
    }
    void SetJackPotInfo(int32_t kind, int32_t grade) override
    {
        hud.push_back("jackpot " + std::to_string(kind) + " " + std::to_string(grade));
    }
    void SetEtherInfo(int32_t total, float, float) override { hud.push_back("ether " + std::to_string(total)); }
    void PlaySoundEventAt(const char*, const char* event, const hkvVec3&) override { sounds.push_back(event); }
    void PlayActSound(const std::string& name, int32_t) override { sounds.push_back(name); }
    void CreateParticleEffect(const char* file, const hkvVec3&) override { sounds.push_back(file); }
};

// Builds just enough item tables for the drops: three classes that differ in inventory tab and
// automatic pick-up, and seven items spread over them.
Testing::CharacterTableRows GroundDropRows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify ordinary;
    ordinary.id = 9;
    tb_Item_Classify otherTab = ordinary;
    otherTab.id = 10;
    // An inventory tab other than the default; the pick-up of such an item goes ahead without
    // asking for room.
    otherTab.inventoryKind = 7;
    tb_Item_Classify automatic = ordinary;
    automatic.id = 11;
    automatic.autoPickup = 1;
    rows.classifications = {ordinary, otherTab, automatic};
    const auto item = [](uint32_t id, uint32_t classify)
    {
        tb_Item row;
        row.id = id;
        row.Item_Classify = classify;
        row.maxStack = 10;
        return row;
    };
    // The three currencies are in the automatic class together with kAutomaticItem, but they have
    // longer ranges and a cap.
    rows.items = {item(CDropObject::kGoldId, 11), item(CDropObject::kSoulVapourId, 11),
                  item(CDropObject::kEtherId, 11), item(kGroundSword, 9),
                  item(kGroundPotion, 9),           item(kUntestedTabItem, 10),
                  item(kAutomaticItem, 11)};
    return rows;
}

// One entry of a server drop message. The serial is what a drop is later found by, so it has to
// differ between the drops of a test.
STDropInfo DropEntry(uint32_t itemId, int64_t serial, int32_t count = 1, hkvVec3 at = hkvVec3())
{
    STDropInfo entry;
    entry.position = {at.x, at.y, at.z};
    entry.itemId = static_cast<int32_t>(itemId);
    entry.itemCount = count;
    entry.dropSerial = serial;
    return entry;
}

// Runs the real drop handler against a recorded host. Handler, screen, timer and log level belong
// to the process, so the destructor puts them back in a fixed order.
class DropHandlingTest : public ::testing::Test
{
protected:
    DropHandlingTest()
    {
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        drops.Init(); // the drops as the program starts them: an earlier test's warning holds none back here
        contents.SetUiHost(&host);
        // 0 is the online mode, where a pick-up request is sent and starts the send lock. The
        // offline test sets 1 itself.
        CGeneral::GetInstance()->m_iTestClient = 0;
        // The camera stands at x = -1000 and looks along +x, so drops laid on the positive x axis
        // are in front of it on a screen of a known size.
        VisRenderContext_cl& screen = *VisRenderContext_cl::GetMainRenderContext();
        screen.SetSize(1280, 720);
        screen.SetFOV(70.0f, 0.0f);
        screen.GetCamera()->SetPosition(hkvVec3(-1000, 0, 100));
        screen.GetCamera()->SetDirection(hkvVec3(1, 0, 0));
        // The timer starts at 100, so a pick-up request made right away sets the end of the send
        // lock to 101.
        Vision::GetTimer()->SetTime(100.0f);
    }
    ~DropHandlingTest() override
    {
        // Boss drops still held are let go first, so that the clearing below takes them as well
        // and none falls in a later test.
        contents.ReleaseBossDrops();
        drops.Clear();
        objects.ClearDropObjects();
        drops.SetSendLockEnd(0.0f); // a pick-up's send lock holds the tick that takes down the plate
        Tick(); // takes down a plate left by the test
        // The player goes after the last tick, which may still need it, and before the engine
        // frees the removed entities.
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        // The host is a member of this fixture, so the contents must drop the pointer before it is
        // destroyed, but after the tick that takes down the plate through it.
        contents.SetUiHost(nullptr);
        CGeneral::GetInstance()->m_iTestClient = m_testClient;
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        Vision::GetTimer()->SetTime(0.0f);
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
    }
    // A landed drop on the ground at the point.
    CDropObject& GroundDrop(uint32_t itemId, uint64_t serial, const hkvVec3& at, int16_t count = 1)
    {
        // The block is handed over to the handler by the move; the test keeps a plain pointer to
        // the drop made from it.
        auto block = std::make_unique<DropGroup>();
        block->entries[0] = DropGroupEntry{.itemId = itemId, .amount = static_cast<uint16_t>(count), .serial = serial,
                                           .position = at};
        CDropObject* drop = drops.CreateDropFromRecord(std::move(block), 0);
        EXPECT_NE(drop, nullptr);
        // Position and landing point are both set by hand, so the drop lies exactly where the test
        // wants it and not where a landing search would put it.
        drop->SetPosition(at);
        drop->m_vLandingPos = at;
        Land(*drop);
        // This tick moves the landed drop from the pending ones to those on the ground. It is a
        // full tick: it can show a plate and ask for an automatic item in range, and while the
        // send lock holds it leaves the drop pending.
        Tick();
        return *drop;
    }
    // Plays the fall in frames of 0.1 s until the drop reports that it has landed, for at most 100
    // frames or 10 s.
    static void Land(CDropObject& drop)
    {
        drop.SetCreation();
        for (int32_t frame = 0; frame < 100 && !drop.HasLanded(); ++frame)
        {
            Vision::GetTimer()->SetTimeDifference(0.1f);
            drop.ThinkFunction();
        }
        // Sets the frame time back to 0, so a later ThinkFunction in the test does not run a timer
        // down by accident.
        Vision::GetTimer()->SetTimeDifference(0.0f);
        ASSERT_TRUE(drop.HasLanded());
    }
    // The step is passed in and the engine's timer is not moved. The send lock is measured on that
    // timer, so ticks alone do not end it.
    void Tick() { drops.UpdateDrops(0.11f); }
    // True from the request until it lapses or is refused.
    static bool Asked(const CDropObject& drop) { return drop.GetObjectFlags() & CDropObject::kFlagPickupRequested; }

    // Both old values are read while the members are built, before the constructor's body changes
    // them; the destructor writes them back.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    const int32_t m_testClient = CGeneral::GetInstance()->m_iTestClient;
    // The order of the members counts: the tables exist before the object manager, and the player
    // is made inside that manager, so the reference below ends with DestroyMyPlayer.
    Testing::LogCapture log;
    Testing::CharacterTables tables{GroundDropRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kDropPlayerId, "me");
    RecordingContentsHost host;
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    // The handler belongs to the process-wide contents and not to the fixture, so its lists, plate
    // and locks last from one test to the next unless they are cleared.
    DropObjectHandler& drops = contents.GetDropObjectHandler();
};

TEST_F(DropHandlingTest, APlateShowsOverAnOrdinaryDropCloserThanTwoHundred)
{
    // The limit itself is outside: 199.9 shows a plate, 200.0 does not.
    const struct
    {
        float distance;
        bool plate;
    } kCases[] = {{199.9f, true}, {200.0f, false}, {250.0f, false}};
    // Raised before use, so the cases get serials 11, 12 and 13, and RemoveDrop below names the
    // drop of the current case.
    uint64_t serial = 10;
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.distance);
        host.hud.clear();
        GroundDrop(kGroundSword, ++serial, hkvVec3(c.distance, 0, 0));
        // -1 means that no plate is shown; otherwise the value is the item id.
        EXPECT_EQ(drops.GetPlateDropId() != -1, c.plate);
        if (c.plate)
        {
            ASSERT_FALSE(host.hud.empty());
            EXPECT_EQ(host.hud.front(), "set 1 " + std::to_string(kGroundSword));
        }
        // Takes the drop away before the next case, so that its plate cannot be mistaken for the
        // next one's.
        drops.RemoveDrop(serial);
        Tick();
        EXPECT_EQ(drops.GetPlateDropId(), -1) << "without a candidate the plate goes";
    }
}

TEST_F(DropHandlingTest, HidingTheCandidateRemovesThePlateOnTheNextTick)
{
    CDropObject& drop = GroundDrop(kGroundSword, 20, hkvVec3(100, 0, 0));
    ASSERT_NE(drops.GetPlateDropId(), -1);
    // The drops stay in place and are merely hidden. The handler takes the plate down when the
    // next tick finds no visible candidate.
    drops.SetDropObjectsVisible(false);
    Tick();
    EXPECT_EQ(drops.GetPlateDropId(), -1);
    EXPECT_EQ(host.hud.back(), "remove " + std::to_string(kGroundSword));
    EXPECT_FALSE(drop.IsVisible());
}

// The send lock stops the whole tick for one second after a request: no drop changes lists, no
// plate moves. It ends when the timer reaches the lock's end, not some time later.
TEST_F(DropHandlingTest, TheTickHoldsWhileThePickupSendLockHolds)
{
    CDropObject& asked = GroundDrop(kGroundSword, 30, hkvVec3(100, 0, 0));
    ASSERT_TRUE(ContentsAdapter::GetInstance().RequestPickup(asked, 100.0f));
    EXPECT_FLOAT_EQ(drops.GetSendLockEnd(), 101.0f);
    // Built by hand and not with GroundDrop, whose closing tick belongs to the setup. Here the
    // landed drop must still be pending when the tick under test runs.
    auto block = std::make_unique<DropGroup>();
    block->entries[0] = DropGroupEntry{.itemId = kGroundPotion, .amount = 1, .serial = 31, .position = hkvVec3(50, 0, 0)};
    CDropObject* later = drops.CreateDropFromRecord(std::move(block), 0);
    ASSERT_NE(later, nullptr);
    Land(*later);
    host.hud.clear();
    Vision::GetTimer()->SetTime(100.5f);
    Tick();
    EXPECT_EQ(drops.GetFallingCount(), 1u) << "a landed drop stays pending while the lock holds";
    EXPECT_TRUE(host.hud.empty()) << "and no plate moves";
    EXPECT_TRUE(log.Contains("DropObjectHandler>> Send Lock!! 101.00 > 100.50"));
    // At 101.0 the lock's end is no longer greater than the time, so the tick runs and the potion
    // joins the sword: 2 on the ground, 0 pending.
    Vision::GetTimer()->SetTime(101.0f);
    Tick();
    EXPECT_EQ(drops.GetFallingCount(), 0u);
    EXPECT_EQ(drops.GetDropCount(), 2u);
}

// The drop has a lock of its own, separate from the handler's send lock, and it counts down with
// the frame time in ThinkFunction.
TEST_F(DropHandlingTest, ASecondRequestForTheSameDropWithinThreeSecondsSendsNothing)
{
    CDropObject& drop = GroundDrop(kGroundSword, 40, hkvVec3(100, 0, 0));
    EXPECT_TRUE(ContentsAdapter::GetInstance().RequestPickup(drop, 100.0f));
    EXPECT_FALSE(ContentsAdapter::GetInstance().RequestPickup(drop, 101.5f));
    // Still the full 3 s: no frame has passed, and the refused request did not touch the lock.
    EXPECT_FLOAT_EQ(drop.GetPickupRequestLock(), 3.0f);
    // One frame of 3 s uses the lock up completely, and with it the request flag falls.
    Vision::GetTimer()->SetTimeDifference(3.0f);
    drop.ThinkFunction();
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_FALSE(Asked(drop)) << "the request lapses after 3 s";
    EXPECT_TRUE(ContentsAdapter::GetInstance().RequestPickup(drop, 103.5f));
}

// Money counts as full when held plus dropped reaches the cap: cap - 100 with 100 more is refused,
// cap - 101 with 100 more ends one below and passes.
TEST_F(DropHandlingTest, MoneyAtTheCapIsRefusedWithOneWarningEveryThreeSeconds)
{
    const int64_t cap = DropObjectHandler::kHeldAmountCap;
    host.held[CDropObject::kGoldId] = cap - 100;
    // The drop lies 5000 away, outside the automatic range, so the tick in GroundDrop does not try
    // it. The distance that counts is the one passed to CheckAutoPickup.
    CDropObject& exact = GroundDrop(CDropObject::kGoldId, 50, hkvVec3(5000, 0, 0), 100);
    EXPECT_FALSE(drops.CheckAutoPickup(&exact, 100.0f)) << "reaching the cap exactly is refused by the tick";
    EXPECT_FALSE(ContentsAdapter::GetInstance().RequestPickup(exact, 100.0f)) << "and by the request";
    // The tick's check and the request share one warning time, so the second refusal is silent.
    EXPECT_EQ(host.systemLines, std::vector<uint16_t>{52056}) << "one warning for both within 3 s";
    EXPECT_FALSE(Asked(exact));
    host.held[CDropObject::kGoldId] = DropObjectHandler::kHeldAmountCap - 101;
    EXPECT_TRUE(drops.CheckAutoPickup(&exact, 100.0f)) << "one unit below the cap passes";

    host.systemLines.clear();
    host.held[CDropObject::kGoldId] = cap - 100;
    CDropObject& over = GroundDrop(CDropObject::kGoldId, 51, hkvVec3(6000, 0, 0), 100);
    host.held[CDropObject::kEtherId] = cap;
    CDropObject& ether = GroundDrop(CDropObject::kEtherId, 52, hkvVec3(7000, 0, 0), 5);
    // A full 100 s after the first warning, so the 3 s pause between warnings is over and the
    // count starts afresh.
    Vision::GetTimer()->SetTime(200.0f);
    EXPECT_FALSE(drops.CheckAutoPickup(&over, 100.0f));
    // Half a second after the money warning the ether is refused without a line, because the pause
    // is common to the currencies.
    Vision::GetTimer()->SetTime(200.5f);
    EXPECT_FALSE(drops.CheckAutoPickup(&ether, 100.0f));
    EXPECT_EQ(host.systemLines, std::vector<uint16_t>{52056}) << "one warning for both currencies";
    // Exactly 3 s after the last line the next one is let through, now with the ether's own text
    // 52058.
    Vision::GetTimer()->SetTime(203.0f);
    EXPECT_FALSE(drops.CheckAutoPickup(&ether, 100.0f));
    EXPECT_EQ(host.systemLines, (std::vector<uint16_t>{52056, 52058}));
}

TEST_F(DropHandlingTest, ARefusalInTheClocksFirstSecondsWarns)
{
    // One second on the clock is less than the pause of 3 s. A time of the last warning that
    // started at 0 would swallow this line, so "not warned yet" must not look like a warning at 0.
    Vision::GetTimer()->SetTime(1.0f);
    host.held[CDropObject::kGoldId] = DropObjectHandler::kHeldAmountCap;
    CDropObject& drop = GroundDrop(CDropObject::kGoldId, 53, hkvVec3(5000, 0, 0), 100);
    EXPECT_FALSE(drops.CheckAutoPickup(&drop, 100.0f));
    EXPECT_EQ(host.systemLines, std::vector<uint16_t>{52056});
}

// Soul points and ether are compared differently from money: cap - 5 with 5 more lands on the cap
// and passes, cap - 4 with 5 more is one past it and is refused.
TEST_F(DropHandlingTest, SoulPointsAndEtherMayReachTheCapButNotGoPastIt)
{
    const int64_t cap = DropObjectHandler::kHeldAmountCap;
    const struct
    {
        uint32_t item;
        uint16_t warning;
    } kCases[] = {{CDropObject::kSoulVapourId, 52057}, {CDropObject::kEtherId, 52058}};
    // The serial also feeds the clock: 55 gives 1550 s and 56 gives 1560 s, so the two refusals
    // are 10 s apart and both may warn.
    uint64_t serial = 55;
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.item);
        host.systemLines.clear();
        // Long after any warning an earlier test left (the warning time lives with the process-wide drops).
        Vision::GetTimer()->SetTime(static_cast<float>(1000 + 10 * serial));
        CDropObject& drop = GroundDrop(c.item, ++serial, hkvVec3(9000, 0, 0), 5);
        host.held[c.item] = cap - 5;
        EXPECT_TRUE(drops.CheckAutoPickup(&drop, 100.0f)) << "exactly at the cap";
        host.held[c.item] = cap - 4;
        EXPECT_FALSE(drops.CheckAutoPickup(&drop, 100.0f)) << "one past it";
        EXPECT_EQ(host.systemLines, std::vector<uint16_t>{c.warning});
    }
}

TEST_F(DropHandlingTest, AutomaticRangesFollowTheCurrency)
{
    // The ranges include their limit: money at 500 is taken and at 500.5 is not. An automatic item
    // that is no currency has the short range of 200.
    const struct
    {
        uint32_t item;
        float inside;
        float outside;
    } kCases[] = {{CDropObject::kGoldId, 500, 500.5f},
                  {CDropObject::kSoulVapourId, 1000, 1000.5f},
                  {CDropObject::kEtherId, 1500, 1500.5f},
                  {kAutomaticItem, 200, 200.5f}};
    uint64_t serial = 60;
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.item);
        // 9000 is beyond the longest range of 1500, so the fixture's own tick does not ask for the
        // drop before the test does.
        CDropObject& drop = GroundDrop(c.item, ++serial, hkvVec3(9000, 0, 0));
        EXPECT_TRUE(drops.CheckAutoPickup(&drop, c.inside));
        EXPECT_FALSE(drops.CheckAutoPickup(&drop, c.outside));
    }
    host.inventory = false;
    // The serial is still that of the last case's drop, and 1.0 is well within its range, so the
    // refusal can come from the inventory alone.
    EXPECT_FALSE(drops.CheckAutoPickup(objects.GetDropObject(serial), 1.0f)) << "no inventory, no pick-up";
}

// With no room left, three kinds of item part ways: a tab without a room test passes, an ordinary
// item is refused with a line and a pop-up, a currency passes.
TEST_F(DropHandlingTest, TheRoomTestAndItsHelpPopups)
{
    CDropObject& otherTab = GroundDrop(kUntestedTabItem, 70, hkvVec3(100, 0, 0));
    host.room = false;
    EXPECT_TRUE(ContentsAdapter::GetInstance().RequestPickup(otherTab, 100.0f)) << "a tab without a room test";
    EXPECT_EQ(host.popups, std::vector<int32_t>{203});

    host.popups.clear();
    CDropObject& full = GroundDrop(kGroundSword, 71, hkvVec3(100, 0, 0));
    // The refusal comes before anything is sent: one system line, and help pop-up 307 in place of
    // the one for a successful request.
    EXPECT_FALSE(ContentsAdapter::GetInstance().RequestPickup(full, 100.0f));
    EXPECT_EQ(host.systemLines, std::vector<uint16_t>{52029});
    EXPECT_EQ(host.popups, std::vector<int32_t>{307});

    host.popups.clear();
    // The send lock from the first request still holds at this time, so the tick inside GroundDrop
    // does not ask for the vapour itself. Otherwise the request below would be the second one and
    // fail.
    CDropObject& soul = GroundDrop(CDropObject::kSoulVapourId, 72, hkvVec3(100, 0, 0));
    EXPECT_TRUE(ContentsAdapter::GetInstance().RequestPickup(soul, 100.0f));
    // A soul drop also completes a help alarm, besides showing its own pop-up.
    EXPECT_EQ(host.alarms, std::vector<int32_t>{10});
    EXPECT_EQ(host.popups, std::vector<int32_t>{201}) << "a currency takes no room test";
}

TEST_F(DropHandlingTest, TheOfflineModeShowsThePickupAtOnceAndLeavesTheSendLock)
{
    // Offline there is no server to answer, so the request itself has to show the result of the
    // pick-up.
    CGeneral::GetInstance()->m_iTestClient = 1;
    CDropObject& drop = GroundDrop(kGroundSword, 80, hkvVec3(100, 0, 0), 3);
    EXPECT_TRUE(ContentsAdapter::GetInstance().RequestPickup(drop, 100.0f));
    EXPECT_TRUE(Asked(drop));
    // An online request at time 100 would have moved this to 101; offline nothing waits for a
    // reply.
    EXPECT_FLOAT_EQ(drops.GetSendLockEnd(), 0.0f);
    EXPECT_FALSE(log.Contains("send_eSUB_CMD_DROP_PICK_UP : ITEM"));
    ASSERT_EQ(host.pickupLines.size(), 1u);
    // The amount of the drop must appear in the line; the item's name before it is left open.
    EXPECT_NE(host.pickupLines[0].find(u" x 3"), std::u16string::npos);
    // The drop is already on its way to being picked up, a step that online has to wait for the
    // reply.
    EXPECT_TRUE(drop.GetObjectFlags() & CDropObject::kFlagPickingUp);
}

// Ordinary items appear 0.1 s apart and ether 0.03 s apart, but the index runs through the whole
// message. The first ether is number 10 and appears at 0.1 + 0.03 * 10 = 0.4 s, while the last
// sword comes at 1.0 s.
TEST_F(DropHandlingTest, SpawnDelaysCountTheBurstsOfBothKinds)
{
    STDropListInfo record;
    record.sourceId = 7;
    for (int64_t i = 0; i < 10; ++i)
        record.drops.push_back(DropEntry(kGroundSword, 100 + i, 1, hkvVec3(0, 0, 0)));
    for (int64_t i = 0; i < 3; ++i)
        record.drops.push_back(DropEntry(CDropObject::kEtherId, 200 + i, 5, hkvVec3(0, 0, 0)));
    contents.SpawnDrops(record);
    for (int64_t i = 0; i < 10; ++i)
    {
        const CDropObject* drop = objects.GetDropObject(static_cast<uint64_t>(100 + i));
        ASSERT_NE(drop, nullptr);
        EXPECT_NEAR(drop->m_fAppearDelay, 0.1f + 0.1f * static_cast<float>(i), 1e-5f);
        // The message's source is kept on the drop; removing the drops of an owner goes by this
        // key.
        EXPECT_EQ(drop->m_uSourceKey, 7u);
        EXPECT_EQ(drop->GetGroup()->entries[0].position, hkvVec3(0, 0, 0)) << "ordinary items keep their place";
    }
    for (int64_t i = 0; i < 3; ++i)
    {
        const CDropObject* drop = objects.GetDropObject(static_cast<uint64_t>(200 + i));
        ASSERT_NE(drop, nullptr);
        EXPECT_NEAR(drop->m_fAppearDelay, 0.1f + 0.03f * static_cast<float>(10 + i), 1e-5f);
        // Ether is strewn by up to 30 units on either axis around its place. The offsets are
        // random, so the test checks the bounds and not a point.
        const hkvVec3& scattered = drop->GetGroup()->entries[0].position;
        EXPECT_LE(std::abs(scattered.x), 30.0f);
        EXPECT_LE(std::abs(scattered.y), 30.0f);
    }
}

// Without ordinary items in front the index starts at 0, so ten drops appear from 0.1 to 0.37 s.
TEST_F(DropHandlingTest, EtherDropsOfOneMessageAppearThreeHundredthsApart)
{
    STDropListInfo record;
    for (int64_t i = 0; i < 10; ++i)
        record.drops.push_back(DropEntry(CDropObject::kEtherId, 300 + i, 1));
    // A jackpot names an item and a value next to the drops; for ether the HUD gets kind 1 and the
    // value 2 as its grade.
    record.jackpotItemId = static_cast<int32_t>(CDropObject::kEtherId);
    record.jackpotValue = 2;
    contents.SpawnDrops(record);
    for (int64_t i = 0; i < 10; ++i)
        EXPECT_NEAR(objects.GetDropObject(static_cast<uint64_t>(300 + i))->m_fAppearDelay,
                    0.1f + 0.03f * static_cast<float>(i), 1e-5f);
    EXPECT_EQ(host.hud.back(), "jackpot 1 2");
    // One sound for the whole message, not one per drop.
    EXPECT_EQ(host.sounds, std::vector<std::string>{"/Common/Item_Act/Item_Jackpot_Ether"});
}

TEST_F(DropHandlingTest, WithoutANavigationMeshTheLandingFallsBackToTheOriginWithALogLine)
{
    // Neither a mesh nor a ground surface is set up in this fixture, so both the search and its
    // fall-back fail and the point given comes back unchanged.
    const hkvVec3 origin(12, 34, 56);
    EXPECT_EQ(contents.FindLandingPosition(origin), origin);
    EXPECT_TRUE(log.Contains(">> Drop Position Search failed."));
}

// The landing search on a navigation mesh around an origin, with drops already lying about and portal boxes.
class DropLandingTest : public DropHandlingTest
{
protected:
    static constexpr float kMeshHeight = 40.0f;
    // Away from the world's zero point on purpose, so a search that forgot to add the origin would
    // miss by far.
    const hkvVec3 origin{1000.0f, 2000.0f, 10.0f};

    // Runs before the base destructor. Mesh, surfaces and event boxes are process-wide and would
    // otherwise change the landings of later tests.
    ~DropLandingTest() override
    {
        vHavokAiModule::GetInstance().ClearNavAreas();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    }
    // A level area of the mesh, given relative to the origin.
    void AddArea(float minX, float minY, float maxX, float maxY, float height) const
    {
        vHavokAiModule::GetInstance().AddNavArea(
            {origin.x + minX, origin.y + minY, origin.x + maxX, origin.y + maxY, height});
    }
    // A square of 2000 around the origin, large enough for both search circles.
    void AddFlatMesh(float height) const { AddArea(-1000.0f, -1000.0f, 1000.0f, 1000.0f, height); }
    // The mesh everywhere but in a square of 200 around the origin: no point 180 away lies on it, every point
    // 300 away does.
    void AddMeshWithAHole() const
    {
        // Four strips leave the hole open. At 180 no coordinate can exceed 180, so the point is in
        // the hole; at 300 even the diagonal point has 212 on both axes and lies on the mesh.
        AddArea(-1000.0f, -1000.0f, -200.0f, 1000.0f, kMeshHeight);
        AddArea(200.0f, -1000.0f, 1000.0f, 1000.0f, kMeshHeight);
        AddArea(-200.0f, -1000.0f, 200.0f, -200.0f, kMeshHeight);
        AddArea(-200.0f, 200.0f, 200.0f, 1000.0f, kMeshHeight);
    }
    // Sixteen drops on a circle around the origin at the mesh's height: every point of the circle lies closer
    // than 70 to one of them (at most 36 from the nearest at 180, 59 at 300).
    void AddRingOfDrops(float radius)
    {
        for (int32_t k = 0; k < 16; ++k)
        {
            // Sixteen steps of 0.3926991 make a full turn. The first drop, at angle 0, lies at (0,
            // +radius) from the origin.
            const float angle = static_cast<float>(k) * 0.3926991f;
            const hkvVec3 at = origin + hkvVec3(std::sin(angle) * radius, std::cos(angle) * radius, 0.0f);
            auto block = std::make_unique<DropGroup>();
            block->entries[0] = DropGroupEntry{.itemId = kGroundSword, .amount = 1, .serial = m_nextSerial++};
            CDropObject* drop = drops.CreateDropFromRecord(std::move(block), 0);
            ASSERT_NE(drop, nullptr);
            // The landing point is set without letting the drop fall. The spacing is measured to
            // landing points, so drops that are still pending keep others away too.
            drop->m_vLandingPos = hkvVec3(at.x, at.y, kMeshHeight);
        }
    }
    void AddGround(float height) const
    {
        VisCollisionToolkit_cl::GetInstance().AddSurface(
            VisGroundSurface{origin.x - 5000.0f, origin.y - 5000.0f, origin.x + 5000.0f, origin.y + 5000.0f, height});
    }
    // Leaves the height out, since the search radii are measured in the plane and the mesh lies at
    // another height than the origin.
    float DistanceAcross(const hkvVec3& point) const { return std::hypot(point.x - origin.x, point.y - origin.y); }
    // The landing point and the navigation queries its search asked.
    hkvVec3 Land(int64_t& queries)
    {
        // The module's counter keeps running over the whole process, so the difference gives the
        // queries of this one search.
        const int64_t before = vHavokAiModule::GetInstance().GetHeightQueryCount();
        const hkvVec3 landing = contents.FindLandingPosition(origin);
        queries = vHavokAiModule::GetInstance().GetHeightQueryCount() - before;
        return landing;
    }

    // Goes on counting over several rings, so two rings in one test do not share a serial; it
    // starts far above the serials that the tests choose.
    uint64_t m_nextSerial = 9000;
};

// The number of height queries tells how far the search went: 1 for the first spot, 16 for the
// first on the outer circle (15 + 1), 32 when both circles are used up (15 + 17).
TEST_F(DropLandingTest, TheSearchTriesFifteenSpotsAt180ThenSeventeenAt300OnTheMeshThenTheGround)
{
    // No radius can be negative, so -1 marks the cases that end on the ground; their height field
    // is then not read.
    constexpr float kGround = -1.0f;
    const struct
    {
        const char* what;
        std::function<void()> setUp;
        float radius; // kGround: the origin dropped onto the ground
        float height;
        int64_t queries;
    } kCases[] = {
        {"a free mesh: the first spot, 180 away, on the mesh", [this] { AddFlatMesh(kMeshHeight); },
         180.0f, kMeshHeight, 1},
        {"the mesh 399 above is within the search range", [this] { AddFlatMesh(10.0f + 399.0f); },
         180.0f, 409.0f, 1},
        {"no mesh 180 away: the sixteenth spot, 300 away", [this] { AddMeshWithAHole(); }, 300.0f,
         kMeshHeight, 16},
        {"every spot 180 away within 70 of a drop: 300 away",
         [this]
         {
             // The mesh is found under the fifteen near spots, so they cost a query apiece, and
             // the drops nearby rule them out afterwards. The sixteenth query is the first spot at
             // 300.
             AddFlatMesh(kMeshHeight);
             AddRingOfDrops(180.0f);
         },
         300.0f, kMeshHeight, 16},
        {"every spot near a drop: the ground under the origin",
         [this]
         {
             // With both rings occupied the mesh is no help: 32 queries are spent and the ground
             // under the origin is used.
             AddFlatMesh(kMeshHeight);
             AddRingOfDrops(180.0f);
             AddRingOfDrops(300.0f);
         },
         kGround, 0.0f, 32},
        {"the mesh 401 above is out of the search range: the ground", [this]
         { AddFlatMesh(10.0f + 401.0f); }, kGround, 0.0f, 32},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so mesh, surfaces and drops of the case before are cleared
        // before setUp builds its own.
        vHavokAiModule::GetInstance().ClearNavAreas();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        drops.Clear();
        objects.ClearDropObjects();
        // The ground lies 30 below the origin and far from any mesh height, so a landing on it
        // cannot be taken for one on the mesh.
        AddGround(-20.0f);
        c.setUp();
        int64_t queries = 0;
        const hkvVec3 landing = Land(queries);
        EXPECT_EQ(queries, c.queries);
        if (c.radius == kGround)
        {
            // The expected point comes from the same ground query that the game world offers, so
            // the test does not repeat its rules.
            hkvVec3 grounded = origin;
            ASSERT_TRUE(GameWorldManager::GetInstance().GetGroundHeight(grounded, 100000.0f));
            EXPECT_EQ(landing, grounded);
            continue;
        }
        EXPECT_NEAR(DistanceAcross(landing), c.radius, 0.01f);
        EXPECT_FLOAT_EQ(landing.z, c.height);
        // Holds for both circles: a spot taken on the mesh has no other drop closer than the
        // spacing.
        EXPECT_FALSE(drops.IsDropNear(landing, ContentsSnapshot::kLandingSpacing));
    }
    EXPECT_FALSE(log.Contains(">> Drop Position Search failed.")) << "the ground was found every time";
}

TEST_F(DropLandingTest, ASpotInAPortalBoxIsPushedOutThroughItsThirdFaceAndTakenEvenNearOtherDrops)
{
    AddFlatMesh(kMeshHeight);
    // Every spot at 180 would be refused because of these drops, so a landing after one query
    // shows that a spot pushed out of a portal skips the spacing test.
    AddRingOfDrops(180.0f);
    auto portal = std::make_unique<VEventBox>();
    portal->m_type = VEventBox::kPortal;
    const hkvVec3 low = origin + hkvVec3(-250.0f, -250.0f, -1000.0f);
    // The box reaches 250 to each side and so contains the whole circle of 180; in height it runs
    // from -990 to 1010 and includes the mesh at 40.
    portal->m_box = hkvAlignedBBox(low, origin + hkvVec3(250.0f, 250.0f, 1000.0f));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(portal));
    int64_t queries = 0;
    const hkvVec3 landing = Land(queries);
    EXPECT_EQ(queries, 1) << "the first spot, pushed out, is taken at once";
    // The third face is the box's low-y side: the spot leaves through it 10 to 30 units beyond.
    EXPECT_GE(landing.y, low.y - 30.0f);
    // With the origin at y = 2000 the low side is at 1750, so the landing's y must lie between
    // 1720 and 1740.
    EXPECT_LE(landing.y, low.y - 10.0f);
    // The push goes along y, so x keeps the value it had on the circle.
    EXPECT_LE(std::fabs(landing.x - origin.x), 180.0f + 0.01f);
    EXPECT_FLOAT_EQ(landing.z, kMeshHeight);
}

// The drops of a message are placed one after another, and one that has its landing point already
// counts as an obstacle for the next, so four drops from one place spread out along the circle.
TEST_F(DropLandingTest, DropsOfOneMessageLandAt180AndSeventyApart)
{
    AddFlatMesh(kMeshHeight);
    STDropListInfo record;
    for (int64_t i = 0; i < 4; ++i)
        record.drops.push_back(DropEntry(kGroundSword, 700 + i, 1, origin));
    contents.SpawnDrops(record);
    std::vector<hkvVec3> landed;
    for (int64_t i = 0; i < 4; ++i)
    {
        const CDropObject* drop = objects.GetDropObject(static_cast<uint64_t>(700 + i));
        ASSERT_NE(drop, nullptr);
        EXPECT_NEAR(DistanceAcross(drop->m_vLandingPos), 180.0f, 0.01f);
        EXPECT_EQ(drop->GetPosition(), drop->m_vLandingPos) << "the drop is moved to its landing point";
        landed.push_back(drop->m_vLandingPos);
    }
    // Compares each pair once; the points share the mesh's height, so the length is their distance
    // across.
    for (size_t a = 0; a < landed.size(); ++a)
        for (size_t b = a + 1; b < landed.size(); ++b)
            EXPECT_GE((landed[a] - landed[b]).getLength(), ContentsSnapshot::kLandingSpacing) << a << " and " << b;
}

TEST_F(DropLandingTest, ADropCloserThan70IsNearAndOneAt70IsNot)
{
    AddRingOfDrops(180.0f); // one of them lies at (origin.x, origin.y + 180)
    // The ring's first drop. Its neighbours are about 108 away from the points tested below, so
    // the answer depends on this one drop.
    const hkvVec3 onTheRing(origin.x, origin.y + 180.0f, kMeshHeight);
    EXPECT_TRUE(drops.IsDropNear(onTheRing + hkvVec3(0.0f, 69.9f, 0.0f), 70.0f));
    // The comparison is strict: a distance of exactly 70 is allowed, which is why two landed drops
    // may be 70 apart.
    EXPECT_FALSE(drops.IsDropNear(onTheRing + hkvVec3(0.0f, 70.0f, 0.0f), 70.0f));
}

// A refusal normally gives the drop back to the player: request flag and lock are cleared at once.
// Only the result that says the drop is gone takes it out of the world.
TEST_F(DropHandlingTest, ARefusalOf52501RemovesTheDropAndAnyOtherKeepsIt)
{
    CDropObject& kept = GroundDrop(kGroundSword, 90, hkvVec3(100, 0, 0));
    ASSERT_TRUE(ContentsAdapter::GetInstance().RequestPickup(kept, 100.0f));
    contents.OnPickupFailed(90, 52502);
    EXPECT_FALSE(Asked(kept));
    EXPECT_FLOAT_EQ(kept.GetPickupRequestLock(), 0.0f);
    // Past the send lock's end of 101, so the tick really runs and has the chance to remove the
    // drop.
    Vision::GetTimer()->SetTime(110.0f);
    Tick();
    EXPECT_NE(objects.GetDropObject(90), nullptr) << "requestable again";

    GroundDrop(kGroundSword, 91, hkvVec3(150, 0, 0));
    contents.OnPickupFailed(91, ContentsSnapshot::kPickupGoneResult);
    Tick();
    EXPECT_EQ(objects.GetDropObject(91), nullptr);
    // The one left is drop 90, refused earlier with another result.
    EXPECT_EQ(drops.GetDropCount(), 1u);
}

TEST_F(DropHandlingTest, BossDropsWaitForTheirReleaseAndFallInOrder)
{
    STDropListInfo first;
    first.bossDrop = 1;
    first.drops.push_back(DropEntry(kGroundSword, 400));
    // Copied for its boss flag, after which the drops are replaced, so the two held messages have
    // different serials.
    STDropListInfo second = first;
    second.drops = {DropEntry(kGroundPotion, 401)};
    contents.HoldBossDrops(first);
    // The second message is added behind the first and does not replace it; both drops are found
    // after the release.
    contents.HoldBossDrops(second);
    EXPECT_TRUE(contents.AreBossDropsHeld());
    EXPECT_EQ(objects.GetDropObject(400), nullptr);
    contents.ReleaseBossDrops();
    EXPECT_FALSE(contents.AreBossDropsHeld());
    ASSERT_NE(objects.GetDropObject(400), nullptr);
    ASSERT_NE(objects.GetDropObject(401), nullptr);
    // The order is read from the log, because after the release both drops exist and no longer
    // show which came first.
    const std::vector<std::string> lines = log.Lines();
    const auto at = [&](const char* text)
    { return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }); };
    EXPECT_LT(at("SpawnDrops>> drop(400)"), at("SpawnDrops>> drop(401)"));
}

// The owner's drops are in two lists, those on the ground and those still falling, and the removal
// has to go through both.
TEST_F(DropHandlingTest, RemovingAnOwnersDropsTakesLandedAndPendingOnes)
{
    CDropObject& landed = GroundDrop(kGroundSword, 500, hkvVec3(100, 0, 0));
    landed.m_uSourceKey = 3;
    auto block = std::make_unique<DropGroup>();
    block->entries[0] = DropGroupEntry{.itemId = kGroundPotion, .amount = 1, .serial = 501};
    CDropObject* pending = drops.CreateDropFromRecord(std::move(block), 0);
    ASSERT_NE(pending, nullptr);
    pending->m_uSourceKey = 3;
    // Belongs to owner 4 and is the one drop that may be left.
    GroundDrop(kGroundSword, 502, hkvVec3(300, 0, 0)).m_uSourceKey = 4;
    drops.RemoveDropsOfOwner(3);
    EXPECT_EQ(objects.GetDropObject(500), nullptr);
    EXPECT_EQ(objects.GetDropObject(501), nullptr);
    EXPECT_NE(objects.GetDropObject(502), nullptr);
    EXPECT_EQ(drops.GetDropCount() + drops.GetFallingCount(), 1u);
}

// Counts in the engine's own entity list, so a drop that the object manager has forgotten but the
// game still holds is noticed.
int32_t DropEntitiesInTheGame()
{
    int32_t count = 0;
    for (int32_t i = 0; i < Vision::Game.GetEntityCount(); ++i)
        if (dynamic_cast<CDropObject*>(Vision::Game.GetEntity(i))) ++count;
    return count;
}

TEST_F(DropHandlingTest, ClearingAllDropsTakesTheirObjectsOutOfTheGame)
{
    GroundDrop(kGroundSword, 600, hkvVec3(100, 0, 0));
    GroundDrop(kGroundPotion, 601, hkvVec3(150, 0, 0));
    auto block = std::make_unique<DropGroup>();
    block->entries[0] = DropGroupEntry{.itemId = kGroundPotion, .amount = 1, .serial = 602};
    // Not landed, so the clearing meets two drops on the ground and one pending.
    ASSERT_NE(drops.CreateDropFromRecord(std::move(block), 0), nullptr);
    ASSERT_EQ(DropEntitiesInTheGame(), 3);
    drops.ClearAllDrops();
    // Removal and freeing are separate steps; the entities are counted after the engine has freed
    // the removed ones.
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(objects.GetDropObject(600), nullptr);
    EXPECT_EQ(drops.GetDropCount() + drops.GetFallingCount(), 0u);
    EXPECT_EQ(DropEntitiesInTheGame(), 0);
}

// Clearing the drops leaves the plate alone. The next tick finds no candidate and sends the one
// removal, with the item id as its key.
TEST_F(DropHandlingTest, AShownPlateIsTakenDownByTheTickAfterTheDropsAreCleared)
{
    GroundDrop(kGroundSword, 610, hkvVec3(100, 0, 0));
    ASSERT_EQ(drops.GetPlateDropId(), static_cast<int32_t>(kGroundSword));
    // Emptied before the clearing, so the comparison below would also show a HUD call made by
    // ClearAllDrops itself.
    host.hud.clear();
    drops.ClearAllDrops();
    Tick();
    EXPECT_EQ(host.hud, std::vector<std::string>{"remove " + std::to_string(kGroundSword)});
    EXPECT_EQ(drops.GetPlateDropId(), -1);
}

TEST_F(DropHandlingTest, TheInteractActionTakesOnlyLandedDropsThatAreNotAutomatic)
{
    auto block = std::make_unique<DropGroup>();
    block->entries[0] = DropGroupEntry{.itemId = kGroundSword, .amount = 1, .serial = 620, .position = hkvVec3(40, 0, 0)};
    CDropObject* falling = drops.CreateDropFromRecord(std::move(block), 0);
    ASSERT_NE(falling, nullptr);
    // At 40 the falling drop is the closest of the three, so it would be found first if falling
    // drops were not left out.
    falling->SetPosition(hkvVec3(40, 0, 0));
    host.inventory = false; // keeps the tick from asking for the automatic item itself
    GroundDrop(kAutomaticItem, 621, hkvVec3(50, 0, 0));
    // The cases build on each other: the second adds an ordinary drop at 150 while the two nearer
    // ones stay. An expected 0 means that no drop is found.
    const struct
    {
        const char* what;
        bool addOrdinary;
        uint64_t expected;
    } kCases[] = {{"only a falling and an automatic drop", false, 0}, {"and a landed ordinary one", true, 622}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        if (c.addOrdinary) GroundDrop(kGroundPotion, 622, hkvVec3(150, 0, 0));
        const CDropObject* nearest = drops.FindNearestDrop(player.GetPosition(), LocalPlayerNearby::kDropSearchRange);
        EXPECT_EQ(nearest ? nearest->m_serial : 0u, c.expected);
    }
}

// The console action follows the pick-up key's rules, and returns true even when it asks for
// nothing; the log line tells the difference.
TEST_F(DropHandlingTest, TheConsolePickUpAsksOnlyForWhatThePickUpKeyWouldTake)
{
    CDropObject& far = GroundDrop(kGroundPotion, 650, hkvVec3(300, 0, 0));
    PickUpDropAction console;
    EXPECT_TRUE(console.Do(VArgList()));
    EXPECT_FALSE(Asked(far)) << "300 units away: beyond the key's reach of 200";
    const std::vector<std::string> lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line)
                            { return line.starts_with("PickUpDrop>> drop(650)") && line.ends_with(" not asked for"); }));
    // At 150 it is within the reach of 200. The potion at 300 stays unasked, so the action takes
    // the nearest drop and not whatever is lying about.
    CDropObject& near = GroundDrop(kGroundSword, 651, hkvVec3(150, 0, 0));
    EXPECT_TRUE(console.Do(VArgList()));
    EXPECT_TRUE(Asked(near));
    EXPECT_FALSE(Asked(far));
}

// The click brings the plate's label as text, and the label is an item id. It is matched against
// the plate shown now and then leads to the drop below it; an id that no plate shows asks for
// nothing.
TEST_F(DropHandlingTest, AClickOnAPlateLabelledWithItsItemIdPicksUpTheDropUnderIt)
{
    CDropObject& near = GroundDrop(kGroundSword, 630, hkvVec3(100, 0, 0));
    ASSERT_EQ(drops.GetPlateDropId(), static_cast<int32_t>(kGroundSword));
    ContentsAdapter& adapter = ContentsAdapter::GetInstance();
    EXPECT_FALSE(adapter.PickupDropById(std::to_string(kGroundPotion))) << "no plate shows that id";
    EXPECT_FALSE(Asked(near));
    EXPECT_TRUE(adapter.PickupDropById(std::to_string(kGroundSword)));
    EXPECT_TRUE(Asked(near));
}

// The same entry point also takes a serial: "640" is not the item id on the plate, so the drop is
// found by its own number.
TEST_F(DropHandlingTest, AClickNamingAGroundDropsSerialPicksItUp)
{
    CDropObject& far = GroundDrop(kGroundPotion, 640, hkvVec3(150, 0, 0));
    drops.SetSendLockEnd(0.0f);
    EXPECT_TRUE(ContentsAdapter::GetInstance().PickupDropById("640"));
    EXPECT_TRUE(Asked(far));
}
} // namespace
