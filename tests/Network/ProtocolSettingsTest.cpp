#include "GameClient/Network/CProtocolSettings.h"

#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/XIOPool.h"
#include "GameClient/Network/XOverLab.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

TEST(ProtocolSettingsTest, AFileReplacesTheDefaults)
{
    Testing::TempDir root;
    const std::string path = root.Write(CProtocolSettings::kFileName, "[Protocol]\n"
                                                                      "ScrambleKeys=01020300,04050600,0708090A\n"
                                                                      "KeepAlivePattern=abcdefghijklmnopqrs\n"
                                                                      "KeepAliveSlots=18,0,1,2,3,4,5,6,7\n");
    CProtocolSettings settings;
    ASSERT_TRUE(settings.Load(path));
    ASSERT_EQ(settings.GetKeys().GetSize(), 3u);
    EXPECT_EQ(settings.GetKeys().GetEntries()[2], (CScrambleKeyTable::Entry{7, 8, 9, 10}));
    EXPECT_EQ(settings.BuildKeepAliveText(12), "2") << "slot 18 gets the 1, slot 0 the 2 and slot 1 the zero";
}

TEST(ProtocolSettingsTest, MissingOrMalformedValuesKeepTheDefaults)
{
    struct Case
    {
        const char* name;
        const char* contents;
        bool ok;
    };
    const Case kCases[] = {
        {"no file", nullptr, true},
        {"empty section", "[Protocol]\n", true},
        {"too few keys", "[Protocol]\nScrambleKeys=01020300,04050600\n", false},
        {"a key that is not hex", "[Protocol]\nScrambleKeys=0102030G,04050600,07080900\n", false},
        {"a short pattern", "[Protocol]\nKeepAlivePattern=short\n", false},
        {"repeated slots", "[Protocol]\nKeepAliveSlots=1,1,2,3,4,5,6,7,8\n", false},
        {"a slot outside the pattern", "[Protocol]\nKeepAliveSlots=0,1,2,3,4,5,6,7,19\n", false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Testing::TempDir root;
        Testing::LogCapture log;
        const std::string path =
            c.contents ? root.Write(CProtocolSettings::kFileName, c.contents) : root.File(CProtocolSettings::kFileName);
        CProtocolSettings settings;
        EXPECT_EQ(settings.Load(path), c.ok);
        EXPECT_EQ(settings.GetKeys().GetEntries(), CScrambleKeyTable::DefaultEntries());
        EXPECT_EQ(settings.GetKeepAlivePattern(), CProtocolSettings::DefaultPattern());
        EXPECT_EQ(settings.GetKeepAliveSlots(), CProtocolSettings::DefaultSlots());
        EXPECT_EQ(log.Lines().empty(), c.ok);
    }
}

TEST(XIOPoolTest, AnEmptyPoolRefusesAndRecoversAfterAFree)
{
    XIOPool pool;
    ASSERT_TRUE(pool.Init(2));
    XOverLab* first = pool.Alloc();
    XOverLab* second = pool.Alloc();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(pool.Alloc(), nullptr);
    EXPECT_EQ(pool.GetInUse(), 2u);
    pool.Free(first);
    EXPECT_EQ(pool.Alloc(), first) << "a freed buffer is reused, nothing new is made";
}
