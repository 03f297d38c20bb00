#include "GameClient/UI/InGame/InGamePanelSlots.h"

#include <type_traits>

#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Character/TitleDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Community/AddBlockDialog_cl.h"
#include "GameClient/UI/Community/AddFriendDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/Help/HelpPopupDialog_cl.h"
#include "GameClient/UI/Help/KeyInfoDialog_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/UI/InGame/AkashicUseUI_cl.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "GameClient/UI/InGame/SkillNaviUI_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueEntrustDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"
#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "GameClient/UI/System/WebNoticeDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"

namespace
{
template <class T> QuillmarshUIBase_cl* Make()
{
    return new T();
}

// A place of the table that no class takes: it stays null for the panel's whole life.
struct NoSlot
{
};

// The row of a class, from what the class states about its slot; a HUD widget (at 97 and after) is no dialog.
template <class T> constexpr InGamePanelSlot SlotRow()
{
    if constexpr (std::is_same_v<T, NoSlot>)
        return {};
    else
        return {&Make<T>,
                T::kSlot.movieNames,
                T::kSlot.extraClipNames,
                InGameSlots::SlotOf<T>() < InGameSlots::kFirstWidgetSlot,
                T::kSlot.dialogFlags,
                T::kSlot.loadType,
                InGameSlots::SlotOf<T>()};
}

template <class... T> constexpr std::array<InGamePanelSlot, sizeof...(T)> SlotTable()
{
    return {SlotRow<T>()...};
}

// The classes in slot order: each stands at the slot it names (kDialogType, or 97 plus kWidgetIndex), which the
// check below holds to; NoSlot holds the places no class takes.
constexpr std::array<InGamePanelSlot, kInGamePanelSlotCount> kSlots = SlotTable<
    InventoryDialog_cl, EquipmentDialog_cl, BankDialog_cl, SkillDialog_cl, QuickSlotDialog_cl, ShopDialog_cl, NoSlot,
    UpgradeDialog_cl, QuestDialog_cl, ChattingDialog_cl, PartyDialog_cl, CinemaTalkDialog_cl, MazeResultDialog_cl,
    NPCTalkDialog_cl, TutorialDialog_cl, NoSlot, StatusDialog_cl, RevivalDialog_cl, NoSlot, QuestAlramDialog_cl,
    WorldMapDialog_cl, ProductionDialog_cl, TitleDialog_cl, CommunityDialog_cl, AddFriendDialog_cl, AddBlockDialog_cl,
    NoSlot, SocketDialog_cl, MailMainDialog_cl, MailWriteDialog_cl, MailReadDialog_cl, PersonalTradeDialog_cl,
    QuickMenuDialog_cl, NoSlot, SoulMetryDialog_cl, PersonalShopDialog_cl, SystemMenuDialog_cl, LeagueManagerDialog_cl,
    AchievementDialog_cl, ItemInfoDialog_cl, HelpDialog_cl, OptionDialog_cl, AnotherInfoDialog_cl, RewardPopupDialog_cl,
    PackageRandomBoxDialog_cl, PartySearchDialog_cl, PartySupporterDialog_cl, PartyAutoSearchDialog_cl,
    LargeHelpPopupDialog_cl, RegionalMovementDialog_cl, AkashicRecordDialog_cl, WebNoticeDialog_cl,
    CubeInventoryDialog_cl, HelperInfoDialog_cl, HelperRegisterDialog_cl, LeagueInfoDialogEx_cl, LeagueListDialog_cl,
    AnotherLeagueInfoDialog_cl, LeagueApplicantDialog_cl, AttendanceCheckDialog_cl, HelpPopupDialog_cl,
    ServerRadioDialog_cl, NameChangeDialog_cl, SkillResetDialog_cl, ExchangeDialog_cl, ItemSealingDialog_cl,
    BroachDialog_cl, ItemFixingDialog_cl, BroachComposeDialog_cl, KeyInfoDialog_cl, DisAssembleRewardDlg_cl,
    GachaUseDialog_cl, GachaResultDialog_cl, RankingListDialog_cl, SocialItemUseDialog_cl, CultivationDialog_cl,
    LeagueInventoryDialog_cl, LeagueEntrustDialog_cl, ForceDialog_cl, ForceAutoMatchingDialog_cl, NoSlot,
    MyRoomNoticeDialog_cl, NoSlot, NoSlot, RandomOptionChangeDlg_cl, NoSlot, WeeklyMissionDialog_cl,
    CouponInputDialog_cl, RaidRankingResultDialog_cl, SoulStoneManagementDialog_cl, BattleArenaDialog_cl,
    BattleArenaAutoMatchingDialog_cl, BattleArenaResultDialog_cl, WebCashShopDialog_cl, WorldEventDialog_cl, NoSlot,
    TeleportDialog_cl, HeadUpDisplay_cl, MiniMapControl_cl, ToolTip_cl, SkillNaviUI_cl, SkillGageUI_cl,
    QuillmarshContextMenu_cl, ComboUI_cl, AkashicUseUI_cl, CasualRaidTimerUI_cl, NoSlot, DefensiveWeaponUI_cl, NoSlot,
    MazeEnterUI_cl, UpgradeResultUI_cl, GamePadHelperUI_cl, GeneralMessageAlarmUI_cl, CashShopUI_cl,
    InfiniteTowerDialog_cl, BossStringUI_cl, PrologueStringUI_cl, CasualRaidEnterUI_cl, InfiniteTowerEnterUI_cl,
    TargetUI_cl, BattleArenaScoreBoard_cl, BattleArenaKillAlarm_cl>();

// A row of a class carries the class's slot, an empty row -1. (The check reads the slot, not the factory: the
// undefined-behaviour sanitizer makes a comparison of function addresses no constant expression.)
constexpr bool EveryRowStandsAtItsClassSlot()
{
    for (size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i].slot != -1 && kSlots[i].slot != static_cast<int32_t>(i)) return false;
    return true;
}
static_assert(EveryRowStandsAtItsClassSlot(), "a slot row stands at another place than its class's type names");

constexpr std::array<uint8_t, 87> kDialogBuildOrder = {
    0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 20, 19, 21, 22, 23, 24,
    25, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
    76, 77, 78, 79, 72, 73, 74, 75, 81, 84, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96};
} // namespace

QuillmarshUIBase_cl* InGamePanelSlot::Build() const
{
    if (!create) return nullptr;
    QuillmarshUIBase_cl* object = create();
    for (const char16_t* movie : movieNames)
        if (movie) object->GetMovieNames().emplace_back(movie);
    for (const char* clip : extraClipNames)
        if (clip) object->GetExtraClipNames().emplace_back(clip);
    object->SetOptionFlags(loadType);
    if (isDialog) static_cast<QuillmarshDialogBase_cl*>(object)->SetDialogFlags(dialogFlags);
    return object;
}

const std::array<InGamePanelSlot, kInGamePanelSlotCount>& GetInGamePanelSlots()
{
    return kSlots;
}

const std::array<uint8_t, 87>& GetInGamePanelDialogBuildOrder()
{
    return kDialogBuildOrder;
}
