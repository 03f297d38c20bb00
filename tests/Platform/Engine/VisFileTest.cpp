#include "Platform/Engine/VisFile.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
class VisFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files.RemoveAllDataDirectories();
        files.ClearMissingFiles();
    }

    std::string ReadAll(IVFileInStream& stream)
    {
        std::string text(static_cast<size_t>(stream.GetSize()), '\0');
        EXPECT_EQ(stream.Read(text.data(), text.size()), text.size());
        return text;
    }

    Testing::TempDir root;
    VisFile_cl files;
};

TEST_F(VisFileTest, OpensALowerCaseStoredTableThroughABackslashPathInAnyCase)
{
    root.Write("Data/table/tb_broach_set.res", "broach");
    files.AddDataDirectory(root.Path() + "\\Data\\");
    auto stream = files.Open("Table\\Tb_Broach_Set.res");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadAll(*stream), "broach");
    EXPECT_TRUE(stream->IsEOF());
    EXPECT_EQ(std::string(stream->GetFileName()), root.File("Data/table/tb_broach_set.res"));
}

TEST_F(VisFileTest, DataDirectoriesAreSearchedInRegistrationOrder)
{
    root.Write("patch/ui/a.txt", "patched");
    root.Write("base/ui/a.txt", "base");
    root.Write("base/ui/b.txt", "only base");
    files.AddDataDirectory(root.File("patch"));
    files.AddDataDirectory(root.File("base"));
    files.AddDataDirectory(root.File("patch")); // a second registration keeps the first place
    EXPECT_EQ(files.GetDataDirectories().size(), 2u);
    EXPECT_EQ(ReadAll(*files.Open("UI\\a.txt")), "patched");
    EXPECT_EQ(ReadAll(*files.Open("ui/b.txt")), "only base");
    files.RemoveDataDirectory(root.File("patch"));
    EXPECT_EQ(ReadAll(*files.Open("UI\\a.txt")), "base");
}

TEST_F(VisFileTest, FilesNotFoundAreRecordedOnceInOrder)
{
    files.AddDataDirectory(root.Path());
    EXPECT_EQ(files.Open("Before\\switch.txt"), nullptr); // not recorded while the switch is off
    files.SetRecordMissingFiles(true);
    EXPECT_EQ(files.Open("Sounds\\missing.fev"), nullptr);
    EXPECT_EQ(files.Open("World\\Table\\gone.bat"), nullptr);
    EXPECT_EQ(files.Open("Sounds\\missing.fev"), nullptr);
    EXPECT_FALSE(files.Exists("Sounds\\missing.fev"));
    EXPECT_EQ(files.GetMissingFiles(), (std::vector<std::string>{"Sounds\\missing.fev", "World\\Table\\gone.bat"}));
}

TEST_F(VisFileTest, StreamPositionStaysInsideTheFile)
{
    root.Write("f.bin", "0123456789");
    files.AddDataDirectory(root.Path());
    auto stream = files.Open("F.BIN");
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->SetPos(8));
    char buffer[4] = {};
    EXPECT_EQ(stream->Read(buffer, sizeof(buffer)), 2u);
    EXPECT_FALSE(stream->SetPos(11));
    EXPECT_FALSE(stream->SetPos(-1));
    EXPECT_EQ(stream->GetPos(), 10);
}

TEST_F(VisFileTest, CreateWritesIntoTheFirstDataDirectory)
{
    files.AddDataDirectory(root.Path());
    auto out = files.Create("Option.xml");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Write("<a/>", 4), 4u);
    out.reset();
    EXPECT_EQ(root.Read("Option.xml"), "<a/>");
    EXPECT_EQ(files.Create(root.File("no/such/folder/x")), nullptr);
}
} // namespace
