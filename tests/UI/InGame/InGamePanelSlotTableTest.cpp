// The in-game panel makes the objects of the slot table start-up gives it, in the table's dialog order, and
// none (with one log line) when it was given none.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/System/ProgramParts.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VRefCounter.h"
#include "tests/Support/ClientStateFixture.h"

namespace
{
std::vector<size_t> g_built;

// Dialog 5 and the first widget exist; every other slot is empty.
QuillmarshUIBase_cl* BuildTwoSlots(size_t index)
{
    g_built.push_back(index);
    return index == 5 || index == InGamePanel_cl::kDialogTypeCount ? new QuillmarshDialogBase_cl() : nullptr;
}

class InGamePanelSlotTableTest : public Testing::ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        g_built.clear();
    }
    // Every test program runs on the parts as start-up connects them.
    void TearDown() override
    {
        ConnectProgramParts();
        ClientStateFixture::TearDown();
    }
};

TEST_F(InGamePanelSlotTableTest, ThePanelMakesTheDialogsInTheTablesOrderThenEveryWidget)
{
    static constexpr std::array<uint8_t, 3> kOrder = {5, 3, 1};
    InGamePanel_cl::SetSlots(&BuildTwoSlots, kOrder);
    VSmartPtr<InGamePanel_cl> panel(new InGamePanel_cl("GameContainer.gfx"));
    panel->Initialize();

    std::vector<size_t> expected = {5, 3, 1};
    for (size_t index = InGamePanel_cl::kDialogTypeCount; index < InGamePanel_cl::kSlotCount; ++index)
        expected.push_back(index);
    EXPECT_EQ(g_built, expected) << "a dialog outside the order is never made";
    EXPECT_NE(panel->GetDialog(5), nullptr);
    EXPECT_EQ(panel->GetDialog(3), nullptr);
    EXPECT_NE(panel->GetHudWidget(0), nullptr);
    EXPECT_EQ(panel->GetHudWidget(1), nullptr);
    panel->Deinitialize();
}

TEST_F(InGamePanelSlotTableTest, WithoutASlotTableThePanelMakesNothingAndSaysSo)
{
    InGamePanel_cl::SetSlots(nullptr, {});
    Testing::LogCapture& log = CaptureLog();
    VSmartPtr<InGamePanel_cl> panel(new InGamePanel_cl("GameContainer.gfx"));
    panel->Initialize();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"InGamePanel_cl::Initialize>> No slot table"}));
    for (int32_t index = 0; index < InGamePanel_cl::kSlotCount; ++index)
        EXPECT_EQ(panel->GetUIObject(index), nullptr) << "slot " << index;
    panel->Deinitialize();
}
} // namespace
