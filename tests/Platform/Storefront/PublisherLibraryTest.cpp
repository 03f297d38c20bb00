#include "Platform/Storefront/PublisherLibrary.h"

#include "Platform/Storefront/Testing.h"

#include <gtest/gtest.h>

namespace
{
using Storefront::PublisherLibrary;
using CallResult = Storefront::PublisherLibrary::CallResult;

class PublisherLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Storefront::Testing::Reset();
        Storefront::Testing::PublisherLibraryScript script;
        script.trackGameLaunch = true;
        script.freeData = true;
        // The fields are the status, the text, and whether the call faults.
        script.textEntries["io_Begin"] = {0, "launcher-data", false};
        script.textEntries["io_Version"] = {3, "", false};
        script.textEntries["io_Broken"] = {0, "", true};
        Storefront::Testing::InstallPublisherLibrary("/opt/qm/control.so", script);
    }
    void TearDown() override { Storefront::Testing::Reset(); }
};

TEST_F(PublisherLibraryTest, OnlyAbsolutePathsOfPresentLibrariesLoad)
{
    EXPECT_EQ(PublisherLibrary::Load("control.so"), nullptr);
    // Having directories in it is not enough: without the leading slash the path is refused.
    EXPECT_EQ(PublisherLibrary::Load("opt/qm/control.so"), nullptr);
    EXPECT_EQ(PublisherLibrary::Load("/opt/qm/missing.so"), nullptr);
    {
        const auto library = PublisherLibrary::Load("/opt/qm/control.so");
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(Storefront::Testing::LoadedPublisherLibraries(), 1);
    }
    // The handle owns the library, so leaving the block unloads it.
    EXPECT_EQ(Storefront::Testing::LoadedPublisherLibraries(), 0);
}

TEST_F(PublisherLibraryTest, TextEntriesHandOutTextsUntilFreed)
{
    const auto library = PublisherLibrary::Load("/opt/qm/control.so");
    ASSERT_NE(library, nullptr);
    int32_t status = -1;
    const char* text = nullptr;
    // The text belongs to the library and counts as outstanding until FreeData gets the same
    // pointer back.
    ASSERT_EQ(library->CallTextEntry("io_Begin", status, text), CallResult::Returned);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(text, "launcher-data");
    EXPECT_EQ(Storefront::Testing::OutstandingPublisherTexts(), 1);
    EXPECT_EQ(library->FreeData(text), CallResult::Returned);
    EXPECT_EQ(Storefront::Testing::OutstandingPublisherTexts(), 0);

    ASSERT_EQ(library->CallTextEntry("io_Version", status, text), CallResult::Returned);
    // A status other than zero is still a call that returned.
    EXPECT_EQ(status, 3);
    EXPECT_EQ(library->CallTextEntry("io_Broken", status, text), CallResult::Faulted);
    EXPECT_EQ(library->CallTextEntry("io_Missing", status, text), CallResult::NoEntry);
    EXPECT_EQ(library->TrackGameLaunch(42), CallResult::Returned);
    // A faulting entry is in the record because it was reached; io_Missing is not, since there was
    // nothing to call.
    EXPECT_EQ(Storefront::Testing::TakeCalls(),
              (std::vector<std::string>{"load /opt/qm/control.so", "io_Begin", "io_FreeData", "io_Version", "io_Broken",
                                        "TrackGameLaunch 42"}));
}
} // namespace
