/*
 * Checks that profile writes made while a ProfileBatch lives are held in memory, visible to reads,
 * and reach the disk when the outermost batch ends or Flush is called. The tests place batches in
 * inner scopes so that the file can be inspected before and after the destructor runs. Counting
 * the folder's entries shows whether saving left an extra file behind.
 */
#include "Platform/OS/ProfileIni.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class ProfileBatchTest : public ::testing::Test
{
protected:
    Testing::TempDir dir;
    // Members initialize in declaration order, so dir has to stay above the paths built from it.
    std::string file = dir.File("Option.ini");
    std::string other = dir.File("Other.ini");

    size_t FilesInFolder() const
    {
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            ++count;
        return count;
    }
};

TEST_F(ProfileBatchTest, WritesReachTheFileOnlyWhenTheBatchEnds)
{
    dir.Write("Option.ini", "[A]\r\nOne=1\r\n");
    {
        const OS::ProfileBatch batch;
        ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", "uno", file));
        ASSERT_TRUE(OS::WritePrivateProfileString("B", "Two", "2", file));
        // The writes have succeeded, yet the disk still holds the old text because the batch is
        // open.
        EXPECT_EQ(dir.Read("Option.ini"), "[A]\r\nOne=1\r\n");
    }
    EXPECT_EQ(dir.Read("Option.ini"), "[A]\r\nOne=uno\r\n[B]\r\nTwo=2\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProfileBatchTest, ReadsInsideTheBatchSeeItsWrites)
{
    const OS::ProfileBatch batch;
    EXPECT_FALSE(OS::IsNotIniFile(file));
    // The file does not exist yet, so the default 7 comes back with a file-not-found error. After
    // the write below the same key yields 16, from 0x10, though nothing is on disk.
    EXPECT_EQ(OS::GetPrivateProfileInt("A", "One", 7, file), 7);
    EXPECT_EQ(OS::GetLastError(), OS::kErrorFileNotFound);
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", "0x10", file));
    EXPECT_EQ(OS::GetPrivateProfileInt("a", "ONE", 7, file), 16);
    EXPECT_EQ(OS::GetLastError(), OS::kErrorSuccess);
    // Nullopt removes the key, and the batch has to remember the removal too, so the next read
    // gets its default.
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", std::nullopt, file));
    EXPECT_EQ(OS::GetPrivateProfileString("A", "One", "gone", file), "gone");
}

TEST_F(ProfileBatchTest, OnlyTheOutermostBatchWritesAndEachChangedFileOnce)
{
    dir.Write("Other.ini", "[Keep]\nX=1\n");
    {
        const OS::ProfileBatch outer;
        {
            const OS::ProfileBatch inner;
            ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", "1", file));
        }
        // The inner batch has ended, but the outer one still holds the write back.
        EXPECT_FALSE(std::filesystem::exists(file));
        // Reading brings Other.ini into the batch without changing it; its contents are checked at
        // the end to be the same as before.
        EXPECT_EQ(OS::GetPrivateProfileString("Keep", "X", "", other), "1");
        ASSERT_TRUE(OS::WritePrivateProfileString("A", "Two", "2", file));
    }
    EXPECT_EQ(dir.Read("Option.ini"), "[A]\r\nOne=1\r\nTwo=2\r\n");
    EXPECT_EQ(dir.Read("Other.ini"), "[Keep]\nX=1\n");
}

TEST_F(ProfileBatchTest, RemovingAMissingKeyWritesNothing)
{
    {
        const OS::ProfileBatch batch;
        // Removing what is not there succeeds but counts as no change, so the batch must not
        // create an empty file.
        ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", std::nullopt, file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ProfileBatchTest, FlushWritesNowAndFailsForAFolderThatIsNotThere)
{
    const std::string lost = dir.File("Missing/Option.ini");
    OS::ProfileBatch batch;
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", "1", file));
    EXPECT_TRUE(batch.Flush());
    EXPECT_EQ(dir.Read("Option.ini"), "[A]\r\nOne=1\r\n");
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "One", "1", lost));
    // The first file was already flushed, so this failure comes from the path whose folder is
    // missing.
    EXPECT_FALSE(batch.Flush());
    EXPECT_FALSE(std::filesystem::exists(lost));
}

TEST_F(ProfileBatchTest, AWriteOutsideABatchLeavesNoSideFile)
{
    dir.Write("Option.ini", "[A]\nOne=1\n");
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "Two", "2", file));
    // The added line ends in a bare LF like the rest of the file, whereas a newly created file
    // gets CRLF.
    EXPECT_EQ(dir.Read("Option.ini"), "[A]\nOne=1\nTwo=2\n");
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_FALSE(OS::WritePrivateProfileString("A", "One", "1", dir.File("Missing/Option.ini")));
}
} // namespace
