// The item-use counts by use kind and the hours until the daily reset at 09:00 local time of the server clock,
// with the reset text cut to the caller's buffer.
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
// 2026-12-19 00:00:00 UTC; while the wall clock is held, local time is UTC.
constexpr int64_t kMidnight = 1797638400;

class ItemUseInfoTest : public ::testing::Test
{
protected:
    ItemUseInfoTest()
    {
        OS::Testing::SetWallClockSeconds(kMidnight);
        // Both services are called when a value is asked for, so a test moves the server clock by
        // assigning `now`. The formatter returns a letter for the text id followed by the value,
        // which shows both in one short string.
        uses.SetServices({.serverClock = [this] { return now; },
                          .formatText = [](uint16_t textId, const std::u16string& value)
                          { return std::u16string(textId == CGameItemUseInfoManager::kHoursLeftText ? u"H" : u"M") + value; }});
    }
    ~ItemUseInfoTest() override
    {
        // The clock service captures this fixture while the manager lives on, so the services must
        // be taken away before the fixture goes.
        uses.Clear();
        uses.SetServices({});
        OS::Testing::UseSystemClocks();
    }

    int64_t now = 0;
    CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
};

TEST_F(ItemUseInfoTest, HoursUntilTheResetAtNineLocalTime)
{
    const struct
    {
        int32_t hour;
        int32_t minute;
        // Hours are rounded down but never below one before the reset: 23:30 leaves nine and a
        // half hours and gives 9, while 8:59 leaves one minute and gives 1. At 9:00 sharp a full
        // day begins.
        int64_t hours;
    } kCases[] = {{0, 0, 9}, {8, 59, 1}, {9, 0, 24}, {9, 1, 23}, {23, 30, 9}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        now = kMidnight + c.hour * 3600 + c.minute * 60;
        EXPECT_EQ(uses.GetHoursUntilReset(), c.hours);
    }
    now = 0;
    EXPECT_EQ(uses.GetHoursUntilReset(), 0) << "the server clock is not set";
}

TEST_F(ItemUseInfoTest, TheResetTextFitsTheBufferAndNeedsTheServerClock)
{
    // The filler shows whether the call wrote anything. Four units hold "H9" and its terminator
    // with one to spare.
    std::array<char16_t, 4> buffer{u'x', u'x', u'x', u'x'};
    uses.GetResetTimeText(buffer.data(), buffer.size());
    EXPECT_EQ(buffer[0], u'x') << "untouched while the server clock is not set";
    now = kMidnight + 23 * 3600 + 30 * 60;
    uses.GetResetTimeText(buffer.data(), buffer.size());
    EXPECT_EQ(std::u16string(buffer.data()), u"H9");
    now = kMidnight + 3 * 3600;
    // Two units leave room for one character and the terminator, so "H6" at 03:00 becomes "H".
    std::array<char16_t, 2> small{};
    uses.GetResetTimeText(small.data(), small.size());
    EXPECT_EQ(std::u16string(small.data()), u"H") << "cut to the buffer, terminated";
    uses.GetResetTimeText(buffer.data(), buffer.size());
    EXPECT_EQ(std::u16string(buffer.data()), u"H6");
}

TEST_F(ItemUseInfoTest, ARecordOfAKindKeptAlreadyTakesTheNewValues)
{
    const ItemUseInfo first{.useKind = 34, .useCount = 1, .value = 5};
    const ItemUseInfo second{.useKind = 34, .useCount = 2, .value = 7};
    uses.SetUseInfo(&first);
    uses.SetUseInfo(&second);
    // A null record is ignored: the values of the second one are still there below.
    uses.SetUseInfo(nullptr);
    const ItemUseInfo* kept = uses.GetUseInfo(34);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->useCount, 2);
    EXPECT_EQ(kept->value, 7);
    EXPECT_EQ(uses.GetUseInfo(35), nullptr);
    uses.Clear();
    EXPECT_EQ(uses.GetUseInfo(34), nullptr);
}
} // namespace
