// The general message alarms on the HUD's alarm bar: queued alarms appear one a frame in the order queued and wait
// while the screen is blocked; the bar holds 18 before the oldest (or a replaceable one) makes room; ids never
// repeat, so that a removal in the middle leaves every other alarm reachable; a count alarm changes only with its
// count.
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kFixedType = 6;       // one icon per alarm, not replaceable
constexpr int32_t kReplaceableType = 7; // one icon per alarm, replaceable
constexpr int32_t kCountType = 9;       // one icon per type

// The row's id is the type itself, so type 6 gives id 6 and f4 36. Each row shares text ids 700
// and 701, which SetUp has to fill before the strings are loaded.
tb_MessageNotifyer AlarmRow(int32_t type, int8_t replaceable, int8_t singleIcon)
{
    tb_MessageNotifyer row{};
    row.id = static_cast<uint32_t>(type);
    row.f2_3 = {replaceable, singleIcon};
    row.f4 = static_cast<uint16_t>(type + 30);
    row.textIds = {700, 701};
    return row;
}

class GeneralMessageAlarmTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        tables.ReplaceTable("tb_MessageNotifyer",
                            std::vector<tb_MessageNotifyer>{AlarmRow(5, 0, 0), AlarmRow(kFixedType, 0, 0),
                                                            AlarmRow(kReplaceableType, 1, 0), AlarmRow(kCountType, 0, 1)});
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("totalmessegedevice.gfx", Testing::SampleMovie("totalmessegedevice"));
        // With "{0}" as the second string, the text an alarm holds is exactly the name passed to
        // Show, which is what lets the tests compare texts with names.
        uiStrings[700] = u"News";
        uiStrings[701] = u"{0}";
        uiText.Load();
        // The manager is a singleton that outlives each test, so it is initialised here and again
        // in TearDown; the tests count alarms from zero.
        alarms.Init();
        Activate();
        PumpAndUpdate();
        // The bar is looked up after activation and one update. A failed assertion in SetUp keeps
        // the test body from running with a null bar.
        bar = panel->Find<GeneralMessageAlarmUI_cl>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        alarms.Init();
        InGamePanelFixture::TearDown();
    }
    // Counts the calls recorded so far on the bar's root clip. The total grows through a test, so
    // a later step compares against an earlier count or a running total.
    size_t BarCalls(const char* function) const { return Calls(GeneralMessageAlarmUI_cl::kRootClip, function).size(); }
    std::vector<std::u16string> HeldTexts() const
    {
        std::vector<std::u16string> texts;
        for (const auto& alarm : alarms.GetAlarms()) texts.push_back(alarm.text);
        return texts;
    }
    // Passing true puts the alarm on the bar at once, without ProcessQueue. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    void Show(int32_t type, const std::u16string& name) { ASSERT_TRUE(alarms.AddNameAlarm(type, name, true)); }

    const Testing::CharacterTables tables{{}};
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
    GeneralMessageAlarmUI_cl* bar = nullptr;
};

TEST_F(GeneralMessageAlarmTest, TenQueuedAlarmsAppearOneAFrameInOrderAndWaitWhileTheScreenIsBlocked)
{
    // Passing false queues the alarms instead of showing them. The texts run from "n0" to "n9", so
    // each one tells its place in the queue.
    for (int32_t i = 0; i < 10; ++i) ASSERT_TRUE(alarms.AddTextAlarm(u"n" + std::u16string(1, u'0' + i), false));
    for (int32_t frame = 0; frame < 3; ++frame) alarms.ProcessQueue(false);
    EXPECT_EQ(alarms.GetQueue().size(), 10u) << "a cut-scene keeps the queue";
    EXPECT_TRUE(alarms.GetAlarms().empty());
    EXPECT_FALSE(bar->GetVisible());
    // Frames count from 1 so that the number equals the alarms held: after frame 3 there are
    // three, and the newest is "n2".
    for (size_t frame = 1; frame <= 10; ++frame)
    {
        alarms.ProcessQueue(true);
        ASSERT_EQ(alarms.GetAlarms().size(), frame);
        EXPECT_EQ(alarms.GetAlarms().back().text, u"n" + std::u16string(1, static_cast<char16_t>(u'0' + frame - 1)));
    }
    EXPECT_TRUE(alarms.GetQueue().empty());
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_EQ(BarCalls("SetMessegeBox"), 10u);
}

TEST_F(GeneralMessageAlarmTest, AFullBarOfFixedAlarmsDropsItsOldestForAFixedOneAndKeepsNoReplaceableOne)
{
    // Names run from "aa" to "ar", which fills the bar exactly.
    for (int32_t i = 0; i < 18; ++i) Show(kFixedType, u"a" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
    ASSERT_EQ(alarms.GetAlarms().size(), 18u);
    // The key is kept before the nineteenth alarm arrives, because front() is a different alarm
    // afterwards.
    const int32_t oldest = alarms.GetAlarms().front().key;
    Show(kFixedType, u"new");
    ASSERT_EQ(alarms.GetAlarms().size(), 18u);
    EXPECT_EQ(alarms.FindAlarm(oldest), nullptr) << "the oldest made room";
    EXPECT_EQ(alarms.GetAlarms().back().text, u"new");
    // Nineteen alarms have been shown by now, so the box is checked as a difference. Show also
    // asserts that the add returned true, although the bar does not keep this alarm.
    const size_t boxes = BarCalls("SetMessegeBox");
    Show(kReplaceableType, u"passing");
    EXPECT_EQ(alarms.GetAlarms().size(), 18u);
    EXPECT_EQ(alarms.GetAlarms().back().text, u"new") << "a replaceable alarm is only announced";
    EXPECT_EQ(BarCalls("SetMessegeBox"), boxes + 1);
}

TEST_F(GeneralMessageAlarmTest, IdsStayUniqueAfterARemovalInTheMiddle)
{
    Show(kFixedType, u"first");
    Show(kFixedType, u"second");
    Show(kFixedType, u"third");
    // An id taken from the number of alarms would fail here: with ids 0, 1 and 2, removing 1
    // leaves two alarms, and the fourth would get 2, which the third still has.
    const int32_t middle = alarms.GetAlarms()[1].key;
    alarms.RemoveAlarm(middle);
    Show(kFixedType, u"fourth");
    std::vector<int32_t> ids;
    for (const auto& alarm : alarms.GetAlarms()) ids.push_back(alarm.key);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
    // The bar now holds first, third and fourth in that order, so ids[2] belongs to the fourth.
    alarms.RemoveAlarm(ids[2]);
    EXPECT_EQ(HeldTexts(), (std::vector<std::u16string>{u"first", u"third"})) << "the new one went, not an older one";
}

TEST_F(GeneralMessageAlarmTest, ACountAlarmChangesOnlyWithItsCount)
{
    ASSERT_TRUE(alarms.AddAlarm(kCountType, 3, true));
    EXPECT_EQ(BarCalls("SetMessegeBox"), 1u);
    EXPECT_FALSE(alarms.AddAlarm(kCountType, 3, true)) << "the same count";
    ASSERT_TRUE(alarms.AddAlarm(kCountType, 2, true));
    EXPECT_EQ(BarCalls("SetMessegeBox"), 1u) << "a lower count updates the icon without a box";
    EXPECT_EQ(BarCalls("UpdateMessegeIcon"), 1u);
    // The rise is measured from the last count, 2, and brings the second box. The alarm is updated
    // in place, so the bar still holds one.
    ASSERT_TRUE(alarms.AddAlarm(kCountType, 5, true));
    EXPECT_EQ(BarCalls("SetMessegeBox"), 2u);
    ASSERT_EQ(alarms.GetAlarms().size(), 1u);
    EXPECT_EQ(alarms.GetAlarms()[0].value, 5);
    // The add returns false here even though it removes the alarm, so false does not mean that
    // nothing changed.
    EXPECT_FALSE(alarms.AddAlarm(kCountType, 0, true));
    EXPECT_TRUE(alarms.GetAlarms().empty()) << "a count of 0 takes the alarm away";
    EXPECT_EQ(BarCalls("DeleteMessegeIcon"), 1u);
}
} // namespace
