// The disassembly result over the shipped "division" movie: twelve entries give 96 places of which the first ten
// entries fill theirs, an entry without its rows leaves its places to the next one, a list that came while the
// movie loaded is shown once it is up, and Enter closes the window only while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr int32_t kRewardAxe = 96001;
constexpr int32_t kRewardShard = 96002;

Testing::CharacterTableRows RewardRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kRewardAxe, 1, 2), Testing::EnhanceItemRow(kRewardShard, 1, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kRewardAxe, u"Axe", u"axe"), Testing::EnhanceScriptRow(kRewardShard, u"Shard", u"shard")};
    return rows;
}

class DisAssembleRewardDlgTest : public Testing::DialogFixture<DisAssembleRewardDlg_cl>
{
protected:
    std::vector<std::vector<std::string>> Results() const
    {
        return Calls(DisAssembleRewardDlg_cl::kRootClip, "SetResult");
    }
    const Testing::CharacterTables tables{RewardRows()};
};

TEST_F(DisAssembleRewardDlgTest, TwelveEntriesFillTheFirstTenAndAListThatCameWhileLoadingIsShownOnceUp)
{
    std::vector<STDisassembleEntry> entries(12, STDisassembleEntry{kRewardAxe, kRewardShard, 3, 40});
    entries[0].secondItemId = 7777; // no row: the next entry takes its places
    panel->Toggle(DisAssembleRewardDlg_cl::kDialogType, nullptr);
    DisAssembleRewardDlg_cl* dialog = Dialog();
    dialog->SetResult(entries);
    EXPECT_TRUE(Results().empty()) << "the movie is not there yet";
    PumpAndUpdate();
    PumpAndUpdate();
    const auto results = Results();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 96u);
    EXPECT_EQ(std::vector<std::string>(results[0].begin(), results[0].begin() + 8),
              (std::vector<std::string>{"axe.png", results[0][1], "shard.png", results[0][3], "3",
                                        "Icon/Item/Goods/Goods_Ether.png", "", "40"}));
    EXPECT_EQ(results[0][8 * 8], "axe.png") << "the ninth filled entry is the tenth of the list";
    for (const auto& call : Container()->InvocationsOn(DisAssembleRewardDlg_cl::kRootClip))
        if (call.function == "SetResult")
        {
            EXPECT_TRUE(call.args[9 * 8].IsUndefined()) << "unfilled places stay undefined";
        }
    EXPECT_EQ(Calls(DisAssembleRewardDlg_cl::kRootClip, "SetAnimation").back(), std::vector<std::string>{"true"});
    EXPECT_TRUE(dialog->OnEnterEvent());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->OnEnterEvent()) << "Enter closes it only while it is open";
}
} // namespace
