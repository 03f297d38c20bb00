/*
 * Checks which data directories are registered for loose files and for archives, and how files
 * that could not be opened are reported. The registrar and the report both work on the engine's
 * global file system, so the fixture empties it around each test. The archive test first scans a
 * temporary root and then registers what lies there, while the report test opens absent files and
 * reads back the list written for them.
 */
#include "GameClient/System/DataDirectoryRegistrar.h"
#include "GameClient/System/MissingFileReport.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
using Directories = std::vector<std::string>;

class DataDirectoryTest : public ::testing::Test
{
protected:
    // Directories left by an earlier test of this process would otherwise appear in the exact
    // lists compared below.
    void SetUp() override { Vision::File.RemoveAllDataDirectories(); }
    void TearDown() override
    {
        Vision::File.RemoveAllDataDirectories();
        Vision::File.ClearMissingFiles();
        Vision::File.SetRecordMissingFiles(false);
        OS::Testing::UseSystemClocks();
    }

    Testing::TempDir root;
    DataDirectoryRegistrar registrar;
};

TEST_F(DataDirectoryTest, LooseFilesUseTheAssetFoldersAndTheSharedArchive)
{
    registrar.AddDataDirectories(0, root.Path());
    EXPECT_EQ(Vision::File.GetDataDirectories(),
              (Directories{"../Assets", "../Assets/Scenes", "Shared.zip?Shared/data"}));
    registrar.RemoveDataDirectories(0, root.Path());
    EXPECT_TRUE(Vision::File.GetDataDirectories().empty());
}

TEST_F(DataDirectoryTest, ArchivesAreFoundBelowTheDataRootWithTheirRelativeFolders)
{
    root.Write("Data.vArc", "");
    root.Write("Maps/City.VARC", "");
    root.Write("Maps/readme.txt", "");
    root.Write("Patch.v", "");
    // The ending is matched without regard to case, and the text file is passed over. An archive
    // directly in the root gets one backslash in front, one in a folder two between folder and
    // name.
    EXPECT_EQ(DataDirectoryRegistrar::ScanArchives(root.Path()),
              (Directories{"\\Data.vArc", "Maps\\\\City.VARC", "\\Patch.v"}));

    registrar.AddDataDirectories(2, root.Path());
    const Directories added = Vision::File.GetDataDirectories();
    // Three archives, the localization folder and the shared archive make five.
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(added[3], "./Localization");
    EXPECT_EQ(added[4], "Shared.zip?Shared/data");
    registrar.RemoveDataDirectories(2, root.Path());
    // Removal leaves the localization folder registered, unlike the loose-file case, where nothing
    // remains.
    EXPECT_EQ(Vision::File.GetDataDirectories(), (Directories{"./Localization"}));
}

TEST_F(DataDirectoryTest, MissingFileReportIsWrittenOnlyWhenSomethingWasMissing)
{
    OS::Testing::SetWallClockSeconds(1700000000); // 2023-11-14 22:13:20
    // Discards requests that earlier tests may have left, so the next check sees only those made
    // by the report.
    OS::Testing::TakeShellRequests();
    EXPECT_EQ(WriteMissingFileReport(root.Path()), "");
    EXPECT_TRUE(OS::Testing::TakeShellRequests().empty());

    // Recording has to be on before the files are opened, as the report lists only failures noted
    // at that time.
    Vision::File.SetRecordMissingFiles(true);
    Vision::File.AddDataDirectory(root.Path());
    Vision::File.Open("Models\\gone.model");
    Vision::File.Open("Sounds\\gone.fev");
    const std::string report = WriteMissingFileReport(root.Path());
    EXPECT_EQ(report, root.Path() + "/NotExistFileListInPlayGame_2023_11_14_22_13_20.txt");
    // Names are listed as they were asked for, backslashes included, one per line and in the order
    // of opening.
    EXPECT_EQ(root.Read("NotExistFileListInPlayGame_2023_11_14_22_13_20.txt"), "Models\\gone.model\nSounds\\gone.fev\n");
    EXPECT_EQ(OS::Testing::TakeShellRequests(),
              (std::vector<OS::ShellRequest>{{"open", "notepad.exe", report, OS::kSwShowNormal}}));
}
} // namespace
