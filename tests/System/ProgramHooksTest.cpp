#include "GameClient/System/ProgramHooks.h"

#include "GameClient/Core/Hook.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "tests/Support/LogCapture.h"
#include "tests/System/ProcessSpineFixture.h"

// The classes the waiting hooks name, so that this test sees the moment a member they wait for exists.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"

#include <filesystem>
#include <set>

// The classes that do not exist yet; each stays incomplete here until it is written.
#define QM_WAITING_HOOK(owner, hook, holder, member, waitsFor)
#define QM_WAITING_HOOK_FOR_CLASS(owner, hook, holder, waitsFor) class holder;
#include "GameClient/System/WaitingHooks.inc"
#undef QM_WAITING_HOOK_FOR_CLASS
#undef QM_WAITING_HOOK

namespace
{
using Testing::ProcessSpineTest;
using Names = std::vector<std::string>;

std::string FullName(const char* owner, const char* hook)
{
    return std::string(owner) + "::" + hook;
}

// The program's own start-up binds every hook but the waiting ones, and none of those.
TEST_F(ProcessSpineTest, StartUpBindsEveryHookThatDoesNotWaitAndNoneThatWaits)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    Names unbound, boundWhileListed;
    std::set<std::string> seen;
    ForEachProgramHook(
        [&](const HookBase& hook)
        {
            const std::string name = FullName(hook.GetOwner(), hook.GetName());
            seen.insert(name);
            const bool waits = FindWaitingHook(hook.GetOwner(), hook.GetName()) != nullptr;
            if (!hook.IsBound() && !waits) unbound.push_back(name);
            if (hook.IsBound() && waits) boundWhileListed.push_back(name);
        });
    EXPECT_FALSE(ShutDown());
    EXPECT_EQ(unbound, Names{});
    EXPECT_EQ(boundWhileListed, Names{});
    Names listedButMissing;
    for (const WaitingHook& row : GetWaitingHooks())
        if (!seen.count(FullName(row.owner, row.hook))) listedButMissing.push_back(FullName(row.owner, row.hook));
    EXPECT_EQ(listedButMissing, Names{});
}

// Whether a class declares a member of that name, whatever its kind, overloads or access: in a class derived
// from both the class and a probe that declares the name, the name is found twice and naming it is ambiguous.
#define QM_DECLARES_MEMBER(trait, member)                                                                              \
    struct trait##Probe                                                                                                \
    {                                                                                                                  \
        int member;                                                                                                    \
    };                                                                                                                 \
    template <class Holder> struct trait##Both : Holder, trait##Probe                                                  \
    {                                                                                                                  \
    };                                                                                                                 \
    template <class Holder> constexpr bool trait = !requires { &trait##Both<Holder>::member; };

// Whether the answer a waiting row names exists: the member of its class (under that name, however declared), or,
// for a class still to come, the class itself.
#define QM_WAITING_HOOK(owner, hook, holder, member, waitsFor) QM_DECLARES_MEMBER(kAnswerOf_##owner##_##hook, member)
#define QM_WAITING_HOOK_FOR_CLASS(owner, hook, holder, waitsFor)                                                       \
    template <class Holder> constexpr bool kAnswerOf_##owner##_##hook = requires                                       \
    {                                                                                                                  \
        sizeof(Holder);                                                                                                \
    };
#include "GameClient/System/WaitingHooks.inc"
#undef QM_WAITING_HOOK_FOR_CLASS
#undef QM_WAITING_HOOK

struct Answer
{
    const char* name;
    bool exists;
};
constexpr Answer kAnswers[] = {
#define QM_WAITING_HOOK(owner, hook, holder, member, waitsFor)                                                         \
    {#owner "::" #hook " (" #holder "::" #member ")", kAnswerOf_##owner##_##hook<holder>},
#define QM_WAITING_HOOK_FOR_CLASS(owner, hook, holder, waitsFor)                                                       \
    {#owner "::" #hook " (" #holder ")", kAnswerOf_##owner##_##hook<holder>},
#include "GameClient/System/WaitingHooks.inc"
#undef QM_WAITING_HOOK_FOR_CLASS
#undef QM_WAITING_HOOK
};

// The list runs out by itself: once the member a hook waits for exists, the hook's callers call it and the row
// goes, and this test says which rows are due.
TEST(WaitingHooksTest, NoRowWaitsForAnAnswerThatExists)
{
    Names arrived;
    for (const Answer& answer : kAnswers)
        if (answer.exists) arrived.push_back(answer.name);
    EXPECT_EQ(arrived, Names{});
}

// The answer is seen however it arrives: overloaded, private or static; a name the class does not declare is not.
class AnswerArrivingInManyForms
{
public:
    void Update();
    void Update(float dt);
    static int32_t Count();

private:
    bool IsReady() const;
};
QM_DECLARES_MEMBER(kDeclaresUpdate, Update)
QM_DECLARES_MEMBER(kDeclaresCount, Count)
QM_DECLARES_MEMBER(kDeclaresIsReady, IsReady)
QM_DECLARES_MEMBER(kDeclaresRelease, Release)

TEST(WaitingHooksTest, AMemberIsSeenOverloadedPrivateOrStatic)
{
    EXPECT_TRUE(kDeclaresUpdate<AnswerArrivingInManyForms>);
    EXPECT_TRUE(kDeclaresCount<AnswerArrivingInManyForms>);
    EXPECT_TRUE(kDeclaresIsReady<AnswerArrivingInManyForms>);
    EXPECT_FALSE(kDeclaresRelease<AnswerArrivingInManyForms>);
}

// A class still to come has no header anywhere in the program's sources (a header of that name would be the
// class arriving, whether or not this test includes it).
TEST(WaitingHooksTest, AClassStillToComeHasNoHeaderYet)
{
    // The source tree, from the folder of the sample tables it holds.
    const std::filesystem::path sources =
        std::filesystem::path(QM_SAMPLE_TABLE_SOURCES).parent_path().parent_path().parent_path();
    ASSERT_TRUE(std::filesystem::is_directory(sources / "GameClient"));
    std::set<std::string> headers;
    for (const char* folder : {"GameClient", "Platform"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder))
            if (entry.path().extension() == ".h") headers.insert(entry.path().stem().string());
    Names written;
    for (const WaitingHook& row : GetWaitingHooks())
        if (!row.member && headers.count(row.holder)) written.push_back(row.holder);
    EXPECT_EQ(written, Names{});
}

TEST(WaitingHooksTest, EveryRowIsListedOnceAndNamesWhatItWaitsFor)
{
    std::set<std::string> names;
    for (const WaitingHook& row : GetWaitingHooks())
    {
        SCOPED_TRACE(FullName(row.owner, row.hook));
        EXPECT_TRUE(names.insert(FullName(row.owner, row.hook)).second);
        EXPECT_GT(std::string(row.holder).size(), 1u);
        EXPECT_GT(std::string(row.waitsFor).size(), 3u);
    }
}

// Every host interface whose adapter is set after construction has the program's adapter once start-up has
// run: the keyboard buffer's, the head-up display's sounds, and the picking and plug-in listeners' of every game scene. (The global keys and
// the developer hot keys take their adapter by reference when they are made, the configuration its option
// link before it is first built.)
TEST_F(ProcessSpineTest, StartUpSetsTheProgramsAdapterOnEveryHostSlot)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    Names unset;
    if (!CKeyboardBuffer::Get() || !CKeyboardBuffer::Get()->GetHost()) unset.push_back("CKeyboardBuffer");
    if (!CGeneral::GetOptionLink()) unset.push_back("CGeneral option link");
    if (!HeadUpDisplay_cl::GetSoundHost()) unset.push_back("HeadUpDisplay_cl sound host");
    size_t gameScenes = 0;
    for (const char* name : {"LoginScene", "LoadingScene", "PlayScene", "SimpleScene"})
    {
        auto* scene = dynamic_cast<GameCommonScene*>(SceneManager::GetInstance().GetScene(name));
        if (!scene) continue;
        ++gameScenes;
        if (!scene->GetPickingListener().GetHost()) unset.push_back(std::string(name) + " picking listener");
        if (!scene->GetGamePlugInListener().GetHost()) unset.push_back(std::string(name) + " plug-in listener");
    }
    EXPECT_FALSE(ShutDown());
    EXPECT_GE(gameScenes, 1u);
    EXPECT_EQ(unset, Names{});
}

// The hooks' lines are information lines: an earlier test's configuration may have set a lower log level.
class HookTest : public ::testing::Test
{
protected:
    void SetUp() override { CDebugLog::GetInstance()->SetNormalLogLv(2); }
    void TearDown() override { CDebugLog::GetInstance()->SetNormalLogLv(m_level); }

    int32_t m_level = CDebugLog::GetInstance()->GetNormalLogLv();
};

TEST_F(HookTest, AnUnboundHookAnswersItsNeutralValueAndSaysSoOnce)
{
    Testing::LogCapture log;
    const Hook<int32_t(int32_t)> level{"Owner", "level", -1};
    const Hook<void(int32_t)> notify{"Owner", "notify"};
    EXPECT_EQ(level(3), -1);
    EXPECT_EQ(level(4), -1);
    notify(1);
    notify(2);
    EXPECT_EQ(log.Lines(), (Names{"Owner::level is not bound", "Owner::notify is not bound"}));
}

TEST_F(HookTest, ABoundHookCallsItsFunctionAndUnbindingReturnsToTheNeutralValue)
{
    Testing::LogCapture log;
    Hook<int32_t(int32_t)> twice{"Owner", "twice", 0};
    twice = [](int32_t value) { return value * 2; };
    EXPECT_TRUE(twice.IsBound());
    EXPECT_EQ(twice(21), 42);
    EXPECT_TRUE(log.Lines().empty());
    twice = nullptr;
    EXPECT_FALSE(twice.IsBound());
    EXPECT_EQ(twice(21), 0);
    EXPECT_EQ(log.Lines(), Names{"Owner::twice is not bound"});
}
} // namespace
