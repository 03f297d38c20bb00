// The hot-key bar over the shipped "hotkey" movie: what it draws from the skill list's quick-slot lists, the state
// update every 0.04 s that sends only changes, the cool-down rings, the break skill and the deck switch, and the
// lists its drops and removals send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Two skills of cool-down group 44 (the second a chain partner), a skill of its own group 50.
constexpr int32_t kBarSlash = 3101;
constexpr int32_t kBarThrust = 3102;
constexpr int32_t kBarGuard = 3103;
// Also of group 44; it takes the place of kBarSlash in the replacement test.
constexpr int32_t kBarNewSlash = 3104;
// Cards: two of cool-down key 70, one of key 71; a card item without a card.
constexpr int32_t kBarFireCard = 6301;
constexpr int32_t kBarFlameCard = 6302;
constexpr int32_t kBarIceCard = 6303;
// Has an item row in BarRows but no card row.
constexpr int32_t kBarPotion = 6401;

// The script id repeats the skill id, so BarScriptRow with the same id supplies the icon. The ids
// must stay below 65536 to survive the cast.
tb_Skill BarSkillRow(int32_t id, uint32_t coolGroup, uint32_t coolMs)
{
    tb_Skill row{};
    row.id = static_cast<uint32_t>(id);
    row.scriptId = static_cast<uint16_t>(id);
    row.cooldownId = coolGroup;
    row.coolTimeMs = coolMs;
    return row;
}

// The icon is given without an extension; the bar tells the movie "icon_slash.png" for
// "icon_slash".
tb_Skill_Script BarScriptRow(int32_t id, const char16_t* icon)
{
    tb_Skill_Script row{};
    row.id = static_cast<uint16_t>(id);
    row.icon = icon;
    return row;
}

// The 1 makes each card one of kind one, which the test of the record-card switch relies on. Cards
// with equal `coolKey` cannot stand on the bar together.
tb_Akashic_Records BarCardRow(int32_t id, uint32_t coolKey, const char16_t* picture)
{
    tb_Akashic_Records row{};
    row.id = static_cast<uint32_t>(id);
    row.f6_10[0] = 1;
    row.coolTimeKey = coolKey;
    row.f11_13[0] = picture;
    return row;
}

tb_Item BarItemRow(int32_t id)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    return row;
}

Testing::CharacterTableRows BarRows()
{
    Testing::CharacterTableRows rows;
    // The guard skill has no cool-down time of its own and a group apart from the others, so a
    // cool-down of group 44 leaves its key free.
    rows.skills = {BarSkillRow(kBarSlash, 44, 8000), BarSkillRow(kBarThrust, 44, 8000), BarSkillRow(kBarGuard, 50, 0),
                   BarSkillRow(kBarNewSlash, 44, 8000)};
    rows.skillScripts = {BarScriptRow(kBarSlash, u"icon_slash"), BarScriptRow(kBarThrust, u"icon_thrust"),
                         BarScriptRow(kBarGuard, u"icon_guard"), BarScriptRow(kBarNewSlash, u"icon_new")};
    rows.akashicRecords = {BarCardRow(kBarFireCard, 70, u"card_fire"), BarCardRow(kBarFlameCard, 70, u"card_flame"),
                           BarCardRow(kBarIceCard, 71, u"card_ice")};
    // Each card id is an item id as well, so a card has a row in both tables.
    rows.items = {BarItemRow(kBarFireCard), BarItemRow(kBarFlameCard), BarItemRow(kBarIceCard), BarItemRow(kBarPotion)};
    return rows;
}

class QuickSlotDialogTest : public Testing::DialogFixture<QuickSlotDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Cool-down tests count from this moment: a start of 98 s means two seconds already run.
        Vision::GetTimer()->SetTime(100.0f);
        // The skill list is shared by the whole process, so entries left by an earlier test are
        // cleared before the bar is used.
        ResetLists();
        // Gives the skill list its way to the bar; the rescale test calls the list and expects the
        // bar to restart its rings.
        CMySkillList::GetInstance().SetInGamePanel(panel);
        bar = Dialog();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->HasFlashRoot());
        // Needed by Sent(), which reads at the peer what the client socket sent.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The list lets go of the panel first, because the base TearDown comes last and the list
        // lives on after this fixture.
        CMySkillList::GetInstance().SetInGamePanel(nullptr);
        ResetLists();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Clears what the tests write straight into the shared list: skill rows, pending marks, cards,
    // items, gestures and both kinds of cool-down. A test that writes another field of the list
    // has to add it here, or the value may reach the next test.
    static void ResetLists()
    {
        CMySkillList& skills = CMySkillList::GetInstance();
        skills.Reset();
        for (int32_t key = 0; key < QuickSlotDialog_cl::kSkillKeyCount; ++key)
            skills.QuickRow(key) = {};
        for (auto& pending : skills.GetPendingSkillSlots())
            pending = {};
        skills.m_aQuickCard = {};
        skills.m_aQuickItem = {};
        skills.m_aGestureSlot = {};
        skills.m_mapSkillCoolTime.clear();
        skills.m_afSharedCoolEnd = {};
    }
    // The bar's calls of one function, each argument as text.
    std::vector<std::vector<std::string>> BarCalls(const std::string& function) const
    {
        return Calls(QuickSlotDialog_cl::kRootClipName, function);
    }
    // Counts calls to the bar's clip whatever their function, so a count of 0 means the movie was
    // told nothing at all.
    size_t BarCallCount() const { return CallCount(QuickSlotDialog_cl::kRootClipName); }
    // Hands over the messages sent since the previous call, so a test can check one action after
    // another without sorting out older messages.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // A card of the skill window standing on bar place `place`.
    void PutCardOnBar(int32_t place, int32_t cardId)
    {
        // The window needs the card as well as the list, since drops and look-ups work with card
        // elements. A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_NE(Window().AddCard(place, cardId), nullptr);
        // Both ids of the entry are the same number, so these tests do not tell which of the two
        // is sent or drawn.
        CMySkillList::GetInstance().m_aQuickCard[static_cast<size_t>(place)] = {cardId, cardId};
    }
    static SkillDialog_cl& Window() { return *FindDialog<SkillDialog_cl>(); }

    // Members are built in the order written: the tables must stand before the player is made, and
    // `objects` before the reference into it.
    const Testing::CharacterTables tables{BarRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    QuickSlotDialog_cl* bar = nullptr;
};

TEST_F(QuickSlotDialogTest, AFullRefreshDrawsTheFirstDecksTheCardPlacesAndTheEighteenKeyLabels)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // A row is one key and its four entries are the decks. The second skill here is what gives key
    // 0 its chain mark.
    skills.QuickRow(0) = {kBarSlash, kBarThrust, 0, 0};
    skills.QuickRow(2) = {kBarGuard, 0, 0, 0};
    PutCardOnBar(1, kBarIceCard);
    // SetUp has already drawn the bar, so without this the indexes into the calls below would
    // count older calls.
    Container()->ClearCallLog();
    bar->RefreshSkillSlots();
    const auto inits = BarCalls("HotKeyInit");
    // The order of the calls matters: indexes 0 to 5 are the skill keys, then come the card
    // places, which the movie numbers from 26. Card place 1 is therefore call 7 and movie index
    // 27.
    ASSERT_GE(inits.size(), 11u) << "six keys and five card places";
    EXPECT_EQ(inits[0], (std::vector<std::string>{"0", "icon_slash.png"}));
    EXPECT_EQ(inits[1], (std::vector<std::string>{"1", ""})) << "an empty key";
    EXPECT_EQ(inits[2], (std::vector<std::string>{"2", "icon_guard.png"}));
    EXPECT_EQ(inits[6], (std::vector<std::string>{"26", ""}));
    EXPECT_EQ(inits[7], (std::vector<std::string>{"27", "card_ice.png"}));
    EXPECT_EQ(BarCalls("HotKeyIsChain")[0], (std::vector<std::string>{"0", "true"})) << "key 0 holds two skills";
    const auto names = BarCalls("SetHotKeyName");
    ASSERT_EQ(names.size(), 1u);
    // All the labels travel in one call, so its argument count is the number of labels.
    EXPECT_EQ(names[0].size(), 18u) << "fifteen slot keys, two labels and the break key";
}

TEST_F(QuickSlotDialogTest, AnItemPlaceWithoutItsRowIsDrawnEmptyAndPlace41SharesKey5sChainMark)
{
    // Item id 9999 is not among the rows of BarRows, so the entry is filled but nothing can be
    // drawn for it. The count is then 0 and the ring is reset.
    CMySkillList::GetInstance().m_aQuickItem[0] = {55, 9999};
    Container()->ClearCallLog();
    bar->RefreshItemSlots();
    EXPECT_EQ(BarCalls("HotKeyInit").front(), (std::vector<std::string>{"41", ""}));
    EXPECT_EQ(BarCalls("HotKeySetCount").front(), (std::vector<std::string>{"41", "0"}));
    EXPECT_EQ(BarCalls("HotKeyIsChain").front(), (std::vector<std::string>{"5", "false"}))
        << "place 41 draws the chain mark of key 5 (41 mod 6)";
    EXPECT_EQ(BarCalls("HotKeyCoolReset").front(), (std::vector<std::string>{"41"}));
}

TEST_F(QuickSlotDialogTest, ReplacingASkillRewritesEveryEntryThatHeldIt)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // The old skill stands in decks 0 and 2 of key 0 and in deck 1 of key 3, so stopping at the
    // first match, or at the first deck, would fail.
    skills.QuickRow(0) = {kBarSlash, 0, kBarSlash, 0};
    skills.QuickRow(3) = {kBarGuard, kBarSlash, 0, 0};
    Container()->ClearCallLog();
    bar->ReplaceSkill(kBarSlash, kBarNewSlash);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kBarNewSlash, 0, kBarNewSlash, 0}));
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{kBarGuard, kBarNewSlash, 0, 0}));
    std::vector<std::string> drawn;
    for (const auto& call : BarCalls("HotKeyInit"))
        drawn.push_back(call[0]);
    // Key 0 in deck 0 is 0, key 3 in deck 1 is 3 + 6 = 9 and key 0 in deck 2 is 0 + 12 = 12. The
    // order 0, 9, 12 shows that the walk goes deck by deck; key by key would give 0, 12, 9.
    EXPECT_EQ(drawn, (std::vector<std::string>{"0", "9", "12"})) << "indexes key + 6 x deck";
    // A replacement does not mark the key as changed, unlike a drop or a removal on the bar.
    EXPECT_FALSE(skills.GetPendingSkillSlots()[0].changed) << "the changed keys are not touched";
}

TEST_F(QuickSlotDialogTest, TheStateUpdateRunsEveryFourHundredthsOfASecondAndSendsOnlyChanges)
{
    CMySkillList::GetInstance().QuickRow(1) = {kBarSlash, kBarThrust, 0, 0};
    // This first tick sends the chain mark of key 1 and starts the count of time afresh, so what
    // follows can come from key 2 alone.
    bar->Update(0.04f);
    Container()->ClearCallLog();
    CMySkillList::GetInstance().QuickRow(2) = {kBarSlash, kBarGuard, 0, 0};
    // Time adds up over the calls: 0.039 s is short of the step, and the next 0.001 s completes
    // it. The new row is not noticed in between.
    bar->Update(0.039f);
    EXPECT_EQ(BarCallCount(), 0u) << "0.039 s: nothing is recomputed";
    bar->Update(0.001f);
    EXPECT_EQ(BarCalls("HotKeyIsChain"), (std::vector<std::vector<std::string>>{{"2", "true"}}))
        << "reaching 0.04 s recomputes, and only the key that changed is sent";
    Container()->ClearCallLog();
    // The row is the same as at the last tick, so the recomputed state equals the sent one and is
    // held back.
    bar->Update(0.04f);
    EXPECT_EQ(BarCallCount(), 0u) << "an unchanged tick tells the movie nothing";
}

// Nothing turns the record-card switch on: the skill cards of kinds 1 and 2 show as unusable, the others do not.
TEST_F(QuickSlotDialogTest, ACardOfKindOneShowsUnusableWhileTheRecordCardSwitchIsOffAndOneOfKindThreeDoesNot)
{
    tb_Akashic_Records third = BarCardRow(kBarIceCard, 71, u"card_ice");
    // The ice card keeps its id and picture and becomes kind three, so the kind is what sets the
    // two places apart.
    third.f6_10[0] = 3;
    tables.ReplaceTable<tb_Akashic_Records>("tb_Akashic_Records", {BarCardRow(kBarFireCard, 70, u"card_fire"), third});
    CMySkillList::GetInstance().m_aQuickCard[0] = {kBarFireCard, kBarFireCard};
    CMySkillList::GetInstance().m_aQuickCard[1] = {kBarIceCard, kBarIceCard};
    Container()->ClearCallLog();
    bar->Update(0.04f);
    // State 1 is unusable. Card place 0 is movie index 26, and place 1, which is 27, sends nothing
    // because its state did not change.
    EXPECT_EQ(BarCalls("SetHotKeyState"), (std::vector<std::vector<std::string>>{{"26", "1"}}))
        << "place 27 stays usable: it showed 0 since the bar drew its places";
}

// A gesture of rule 1 is for peace, one of rule 2 for battle: each update after the pose changes swaps them.
TEST_F(QuickSlotDialogTest, TheGesturePlacesFollowTheBattlePoseAtTheNextUpdate)
{
    tb_Gesture peace{};
    peace.id = 11;
    peace.poseRule = 1;
    // Copied from the peace gesture, so id and rule are the only differences.
    tb_Gesture battle = peace;
    battle.id = 12;
    battle.poseRule = 2;
    tables.ReplaceTable<tb_Gesture>("tb_Gesture", {peace, battle});
    // The first gesture slot is movie index 31 and the second 32; zeros are empty slots and send
    // no state here.
    CMySkillList::GetInstance().m_aGestureSlot = {11, 12, 0, 0, 0, 0};
    player.Stance().SetBattlePose(0);
    Container()->ClearCallLog();
    bar->Update(0.04f);
    EXPECT_EQ(BarCalls("SetHotKeyState"), (std::vector<std::vector<std::string>>{{"31", "0"}, {"32", "1"}}));
    player.Stance().SetBattlePose(1);
    // Cleared after the pose is set and before the update, so the log holds what the update sent
    // and nothing from the first half.
    Container()->ClearCallLog();
    bar->Update(0.04f);
    EXPECT_EQ(BarCalls("SetHotKeyState"), (std::vector<std::vector<std::string>>{{"31", "1"}, {"32", "0"}}));
}

// The chain ring of a key tells the longest own cool-down of the skills behind its face.
TEST_F(QuickSlotDialogTest, AKeysChainRingTellsThePartnersRemainingCoolDownWhileItsFaceIsReady)
{
    // The kick is not in BarRows, so the test replaces the skill table. It has a group of its own,
    // 60, because a partner in group 44 would share the cool-down of the face.
    constexpr int32_t kBarKick = 3105;
    tables.ReplaceTable<tb_Skill>("tb_Skill", {BarSkillRow(kBarSlash, 44, 8000), BarSkillRow(kBarKick, 60, 6000)});
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.QuickRow(0) = {kBarSlash, kBarKick, 0, 0};
    const float now = FrameClock::GameTime();
    // An entry is the total in milliseconds, then start and end in seconds, then its kind. Three
    // of the six seconds are left here, and group 44 has no entry, so the face is ready.
    skills.m_mapSkillCoolTime[60] = {6000, now - 3.0f, now + 3.0f, CoolTimeEntry::eKIND_SKILL};
    Container()->ClearCallLog();
    bar->RefreshSkillKey(0);
    std::vector<std::string> keyZero;
    // Other keys' rings may be in the log too, so key 0's is picked out by its index; the last one
    // counts.
    for (const auto& ring : BarCalls("HotKeyChainCoolTime"))
        if (ring.at(0) == "0") keyZero = ring;
    ASSERT_EQ(keyZero.size(), 2u);
    // The remaining time is worked out from the running clock, hence the margin of 50 ms.
    EXPECT_NEAR(std::stoi(keyZero[1]), 3000, 50) << "the kick's three seconds, not the ready slash's none";
}

TEST_F(QuickSlotDialogTest, APassiveIconEndingNowIsRemovedOnThatUpdate)
{
    const tb_Skill* slash = CMySkillList::FindSkillRow(kBarSlash);
    ASSERT_NE(slash, nullptr);
    // A time of 0 makes the end equal to the present moment, the edge at which the icon must
    // already go.
    ASSERT_TRUE(bar->AddPassiveIcon(*slash, 0));
    // The skill is refused by its id even though the time differs, and the log below shows a
    // single AddPassive.
    EXPECT_FALSE(bar->AddPassiveIcon(*slash, 500)) << "a skill already shown";
    EXPECT_EQ(Calls("OnPassive", "AddPassive"), (std::vector<std::vector<std::string>>{{"3101", "icon_slash.png", "0", "0"}}));
    // One full step of 0.04 s; the removal is told to the movie by skill id and the icon leaves
    // the bar's own count as well.
    bar->Update(0.04f);
    EXPECT_EQ(Calls("OnPassive", "RemovePassive"), (std::vector<std::vector<std::string>>{{"3101"}}));
    EXPECT_EQ(bar->GetPassiveIconCount(), 0u);
}

TEST_F(QuickSlotDialogTest, ASharedCoolDownShorterThanAKeysOwnDoesNotRestartItsRing)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.QuickRow(0) = {kBarSlash, 0, 0, 0};
    skills.QuickRow(1) = {kBarGuard, 0, 0, 0};
    const float now = FrameClock::GameTime();
    // Group 44 is the slash skill's, so key 0 has five seconds to run. The guard's group 50 has no
    // entry.
    skills.m_mapSkillCoolTime[44] = {8000, now, now + 5.0f, CoolTimeEntry::eKIND_SKILL};
    Container()->ClearCallLog();
    bar->StartSharedCoolTime(0, 1000);
    // A shared time of 1000 ms is less than the 5000 ms left on key 0, so its ring is left alone.
    // Key 1 is free and gets a ring of 1000 ms with 0 ms run.
    EXPECT_EQ(BarCalls("HotKeyCoolStart"), (std::vector<std::vector<std::string>>{{"1", "1000", "0"}}))
        << "key 0 still runs 5 s of its own";
}

// The skill list's rescale restarts the rings of its key with the new total and the time already run.
TEST_F(QuickSlotDialogTest, ARescaledCoolDownRestartsTheRingsOfItsKeyOnly)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.QuickRow(0) = {kBarSlash, 0, 0, 0};
    skills.QuickRow(1) = {kBarGuard, 0, 0, 0};
    // Draws the keys first, so the calls checked below come from the rescale and not from a first
    // drawing.
    bar->RefreshSkillSlots();
    // The clock stands at 100 s, so 2 of the 8 seconds have run and 6 are left.
    skills.m_mapSkillCoolTime[44] = {8000, 98.0f, 106.0f, CoolTimeEntry::eKIND_SKILL};
    // Has the same times as the skill's entry but is of the gesture kind, so it must not start a
    // ring.
    skills.m_mapSkillCoolTime[45] = {8000, 98.0f, 106.0f, CoolTimeEntry::eKIND_GESTURE};
    Container()->ClearCallLog();
    skills.RescaleSkillCoolTimes(50.0f);
    // 50 percent of 8000 ms is a total of 4000 ms, and the time already run stays 100 - 98 = 2 s,
    // sent as 2000 ms. The arguments are key, total and time run.
    EXPECT_EQ(BarCalls("HotKeyCoolStart"), (std::vector<std::vector<std::string>>{{"0", "4000", "2000"}}))
        << "the gesture's key 45 is not a skill's";
}

TEST_F(QuickSlotDialogTest, CardDropsSendTheNewListAndKeepACardDroppedOnItsOwnPlace)
{
    // Fire stands on place 0 and ice on place 2. Flame is in the window only and shares cool-down
    // key 70 with fire.
    PutCardOnBar(0, kBarFireCard);
    PutCardOnBar(2, kBarIceCard);
    ASSERT_NE(Window().AddCard(5, kBarFlameCard), nullptr);
    // The bar's card element is bound again on each look-up, so each case looks its card up when it runs.
    struct Case
    {
        const char* name;
        std::function<const VUserInterfaceCard*()> card;
        int32_t target;
        // The whole bar after the drop, five card ids in place order with 0 for an empty place.
        std::vector<uint32_t> sent; // empty: nothing is sent
    };
    // Target 29 is card place 3, as 29 - 26 = 3. The second case still finds fire on place 0 and
    // no flame in the list, because the first drop was sent but never answered. The cases
    // therefore do not build on each other.
    const std::vector<Case> cases = {
        {"a card sharing the cool-down key of place 0 empties it", [] { return Window().GetCard(5); }, 29,
         {0, 0, kBarIceCard, kBarFlameCard, 0}},
        {"a card dragged from place 0 to place 3 leaves place 0",
         [this] { return bar->SearchCardFromScaleformIndex(26); }, 29, {0, 0, kBarIceCard, kBarFireCard, 0}},
        {"a card dropped on its own place stays", [this] { return bar->SearchCardFromScaleformIndex(28); }, 28, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const VUserInterfaceCard* card = c.card();
        ASSERT_NE(card, nullptr);
        // The drop counts as handled even when the card is already on its target and nothing is
        // sent.
        EXPECT_TRUE(bar->DropCard(card, c.target));
        const auto sent = Sent();
        if (c.sent.empty())
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // 8 and 39 are the pair for the card list; the item list goes out under sub-number 40.
        EXPECT_EQ(sent[0].Main(), 8);
        EXPECT_EQ(sent[0].Sub(), 39);
        Testing::PeerFields fields;
        for (const uint32_t id : c.sent)
            fields.U32(id);
        EXPECT_EQ(sent[0].Fields(), fields.Data());
    }
    EXPECT_FALSE(bar->DropCard(nullptr, 27));
    // Index 31 belongs to the gestures, just past the last card place, 30.
    EXPECT_FALSE(bar->DropCard(Window().GetCard(5), 31)) << "not a card place";
    EXPECT_TRUE(Sent().empty());
    // A drop changes nothing in the list by itself, so the bar keeps showing the old cards until
    // the server's answer is applied.
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickCard[0].nCardId, kBarFireCard) << "the bar waits for the reply";
}

TEST_F(QuickSlotDialogTest, RemovingASlotSendsItsListWithThePlaceEmptyAndSkillsChangeTheListAtOnce)
{
    PutCardOnBar(0, kBarFireCard);
    PutCardOnBar(2, kBarIceCard);
    // Index 26 is card place 0. The message is again the full list, so the ice card on place 2 has
    // to be repeated or it would be lost.
    EXPECT_TRUE(bar->DeleteSlotIcon(26, false));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(0).U32(0).U32(kBarIceCard).U32(0).U32(0).Data());

    // Item 77 is in no inventory this test fills, and the whole list of four then goes out as
    // zeros.
    CMySkillList::GetInstance().m_aQuickItem[1] = {77, kBarPotion};
    EXPECT_TRUE(bar->DeleteSlotIcon(43, false));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 40);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(0).U32(0).U32(0).U32(0).Data())
        << "an item the inventory no longer holds goes too";

    CMySkillList::GetInstance().QuickRow(4) = {kBarGuard, kBarSlash, 0, 0};
    // Index 10 is key 4 in deck 1, as 10 = 4 + 6 x 1, so the slash goes and the guard in deck 0
    // stays. Unlike cards and items, the row changes at once and the key is marked as pending.
    bar->OnRightMenuSelect(10, 31137);
    EXPECT_EQ(CMySkillList::GetInstance().QuickRow(4), (std::array<int32_t, 4>{kBarGuard, 0, 0, 0}));
    EXPECT_TRUE(CMySkillList::GetInstance().GetPendingSkillSlots()[4].changed);
    // Index 4 is the guard that is left, so a menu entry that wrongly removed something would show
    // here.
    bar->OnRightMenuSelect(4, 407);
    EXPECT_EQ(CMySkillList::GetInstance().QuickRow(4)[0], kBarGuard) << "another entry does nothing";
    EXPECT_TRUE(Sent().empty()) << "skills are not sent by the bar";
}

TEST_F(QuickSlotDialogTest, ASkillDraggedOnTheBarTradesPlacesAndMarksBothKeys)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.QuickRow(0) = {kBarSlash, 0, 0, 0};
    skills.QuickRow(1) = {kBarGuard, 0, 0, 0};
    VUserInterfaceSkill* dragged = bar->SearchSkillFromScaleformIndex(0);
    ASSERT_NE(dragged, nullptr);
    // The target holds a skill, so the two change places; both keys differ from before and both
    // need the pending mark.
    EXPECT_TRUE(bar->DropSkill(*dragged, 1));
    EXPECT_EQ(skills.QuickRow(0)[0], kBarGuard);
    EXPECT_EQ(skills.QuickRow(1)[0], kBarSlash);
    EXPECT_TRUE(skills.GetPendingSkillSlots()[0].changed);
    EXPECT_TRUE(skills.GetPendingSkillSlots()[1].changed);
    // The three nulls are three edges: 2 is an empty first deck, 24 = 6 x 4 is the first index
    // past the four decks, and 6 is the empty second deck of key 0.
    EXPECT_EQ(bar->SearchSkillFromScaleformIndex(2), nullptr) << "an empty entry";
    EXPECT_EQ(bar->SearchSkillFromScaleformIndex(24), nullptr) << "outside the skill slots";
    EXPECT_EQ(bar->SearchSkillFromScaleformIndex(6), nullptr);
}

// The posture panel is the posture class's own; the stance marks of the keys follow the flag for every class.
TEST_F(QuickSlotDialogTest, ThePostureTypeGoesToThePostureClassOnlyButEveryClassGetsTheKeysMarks)
{
    tb_Skill stance = BarSkillRow(kBarGuard, 50, 0);
    // The flag is what makes guard a stance skill. Slash keeps 0 and serves as the unmarked key.
    stance.attitudeFlag = 1;
    tables.ReplaceTable<tb_Skill>("tb_Skill", {BarSkillRow(kBarSlash, 44, 8000), stance});
    CMySkillList::GetInstance().QuickRow(0) = {kBarSlash, 0, 0, 0};
    CMySkillList::GetInstance().QuickRow(3) = {kBarGuard, 0, 0, 0};
    struct Case
    {
        uint8_t classId;
        size_t panelCalls;
    };
    // Class 5 is the one that gets the panel call; class 3 stands for the others.
    for (const Case& c : {Case{3, 0}, Case{5, 1}})
    {
        SCOPED_TRACE(static_cast<int>(c.classId));
        player.SetClassId(c.classId);
        Container()->ClearCallLog();
        bar->SetPostureType(true);
        EXPECT_EQ(BarCalls("SetPostureType").size(), c.panelCalls);
        // All six keys are told on each call, the unmarked ones with 0, and the second class gets
        // the same six again: these marks are not held back when unchanged.
        EXPECT_EQ(BarCalls("SetChangeAttitudeConversion"),
                  (std::vector<std::vector<std::string>>{{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "2"}, {"4", "0"},
                                                         {"5", "0"}}))
            << "only the stance skill's key 3 is marked, as the second posture";
    }
}

TEST_F(QuickSlotDialogTest, TheDeckSwitchIgnoresOnWhileTheDeckButtonIsDown)
{
    CPacketParser::GetInstance().SetInMaze(1);
    // The first argument is on or off, the second limits switching on to a maze, which is why the
    // maze flag is set beforehand.
    bar->SetDeckChangeMode(true, true);
    EXPECT_TRUE(bar->IsDeckChangeMode());
    // Pressing the button ends the mode and keeps later requests for on from working until the
    // button is released.
    DialogMovie()->CallExternal("onClickBtnDec", {true});
    EXPECT_FALSE(bar->IsDeckChangeMode()) << "the button switches the mode off";
    bar->SetDeckChangeMode(true, true);
    EXPECT_FALSE(bar->IsDeckChangeMode()) << "on does nothing while the button is down";
    // The release sends nothing and does not bring the mode back; it takes another request to
    // switch it on.
    DialogMovie()->CallExternal("onClickBtnDec", {false});
    bar->SetDeckChangeMode(true, true);
    bar->SetDeckChangeMode(false, true);
    EXPECT_FALSE(bar->IsDeckChangeMode()) << "off still works";
    // Sets up the last case and also leaves the shared parser outside a maze for the tests that
    // follow.
    CPacketParser::GetInstance().SetInMaze(0);
    bar->SetDeckChangeMode(true, true);
    EXPECT_FALSE(bar->IsDeckChangeMode()) << "outside a maze with only-in-maze";
    // The log runs over the whole test: on, off by the button, on after the release, off. The two
    // refused requests leave no call.
    EXPECT_EQ(BarCalls("DecChangeOnOff"),
              (std::vector<std::vector<std::string>>{{"true"}, {"false"}, {"true"}, {"false"}}));
}
} // namespace
