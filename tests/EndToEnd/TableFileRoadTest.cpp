// The shipped program on a copy of the sample data root whose help topics come from a table file written field by
// field as the table format gives it, not by the program's own record types: a 32-bit field that the format sums
// as unsigned holds its top value, 0xFFFFFFFF, and the file passes its check, so the program starts and plays.
#include "tests/EndToEnd/SampleClient.h"
#include "tools/TableWriter/TableFileWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace
{
TEST(TableFileRoadTest, AHelpTopicWhoseUnsignedFieldHoldsItsTopValuePassesItsCheckAndTheProgramStarts)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    TableFileWriter help;
    help.Write(uint32_t{7});
    help.Write(uint16_t{0});
    help.Write(uint16_t{0});
    help.Write(uint32_t{0xFFFFFFFFu});
    help.Write(uint32_t{0});
    help.Write(std::u16string_view(u"Pick things up with F"));
    help.Write(uint32_t{0});
    help.SetRecordCount(1);
    client.WriteDataFile("Table/tb_Help_ENG.res", help.Finish());
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/offline.txt"));
    const Testing::ConsoleOnFailure console{result};

    Testing::ExpectExit(result, 0);
    EXPECT_FALSE(Testing::Contains(result, "Failed loading table file.(tb_Help)"));
    EXPECT_FALSE(Testing::Contains(result, "Fail to load table data"));
    EXPECT_TRUE(Testing::Contains(result, "Play Scene ActivateScene >> End")) << "the test world is played";
}
} // namespace
