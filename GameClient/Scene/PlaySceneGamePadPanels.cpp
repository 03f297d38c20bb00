// Which dialog the pad's focus is on while the cursor is shown: the play scene picks the panel of the dialog
// the player looks at, puts the mouse cursor on its focused button, watches that the dialog stays open and
// keeps the button guide in step. The focus manager knows each panel's buttons; this file knows the dialogs.
#include "GameClient/Scene/PlayScene.h"

#include "GameClient/Core/TypedCast.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/Engine/VisInput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace
{
// How a panel is found open.
enum class OpenTest : uint8_t
{
    DialogOpen,      // the dialog of the type exists with its class and is open
    DialogExists,    // the dialog exists with its class
    SubView,         // the dialog shows a sub-view of its own
    HudOpen,         // the HUD widget exists with its class and is shown
    DivideBox,       // the in-game panel shows its divide box
    ContextMenu,     // the in-game panel shows its context menu
    RoomSetup,       // the room set-up mode is on
    RoomMenu,        // the room menu is shown
    ModalDialog,     // a modal dialog is up
    InfiniteTowerPad // the infinite-tower HUD handles the pad itself
};

// Where the panel's origin on the screen comes from.
enum class Origin : uint8_t
{
    None,
    Dialog,            // the dialog's position, when it is open
    DialogEvenClosed,  // the dialog's position, open or not
    DialogWhileExists, // the dialog's position; the query answers whether it exists
    ParentDialog,      // the position of the dialog of the type (the inventory for its pop-up)
    DivideBox,
    ContextMenu,
    Centred,
    RightAligned,
    Refused // the query answers false
};

struct PanelRow
{
    const char* name;
    // The dialog type the selection picks the panel for, or the HUD widget of a HUD test; -1 for none.
    int32_t type;
    const char* className;
    OpenTest open;
    Origin origin;
    // False for panels that other code makes current (the selection never picks them by dialog type).
    bool selectable = true;
};

constexpr int32_t kNoType = -1;
constexpr int32_t kLeagueInfoDialog = LeagueInfoDialogEx_cl::kDialogType;
constexpr int32_t kLastDialogType = 96;
constexpr float kStageWidth = VScaleformGamePadManager::kStageWidth;
constexpr float kStageHeight = VScaleformGamePadManager::kStageHeight;

// A row of a dialog or HUD widget class: its type (or widget index) and its class name come from the class.
template <class T> constexpr PanelRow PadRow(const char* name, OpenTest open, Origin origin, bool selectable = true)
{
    if constexpr (requires { T::kWidgetIndex; })
        return {name, T::kWidgetIndex, T::kClassName, open, origin, selectable};
    else
        return {name, T::kDialogType, T::kClassName, open, origin, selectable};
}

constexpr PanelRow kPanels[] = {
    PadRow<InventoryDialog_cl>("Inventory", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<InventoryDialog_cl>("TradePasswordPopup", OpenTest::SubView, Origin::ParentDialog),
    PadRow<EquipmentDialog_cl>("Equip", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<BankDialog_cl>("Bank", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<SkillDialog_cl>("Skill", OpenTest::DialogOpen, Origin::None),
    PadRow<ShopDialog_cl>("Shop", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<UpgradeDialog_cl>("Upgrade", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<QuestDialog_cl>("Quest", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<MazeResultDialog_cl>("MazeResult", OpenTest::DialogOpen, Origin::None),
    PadRow<NPCTalkDialog_cl>("NpcTalk", OpenTest::DialogOpen, Origin::None),
    PadRow<StatusDialog_cl>("Status", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<ProductionDialog_cl>("Production", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<CommunityDialog_cl>("Community", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<SocketDialog_cl>("Socket", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<MailMainDialog_cl>("PostBox", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<SoulMetryDialog_cl>("Memorial", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<SystemMenuDialog_cl>("SystemMenu", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<LeagueManagerDialog_cl>("LeagueManager", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<AchievementDialog_cl>("Achievement", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<HelpDialog_cl>("Help", OpenTest::DialogOpen, Origin::DialogEvenClosed),
    PadRow<OptionDialog_cl>("Option", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<PackageRandomBoxDialog_cl>("PackageBox", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<RegionalMovementDialog_cl>("RegionalMovement", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<AkashicRecordDialog_cl>("AkashicManager", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<CubeInventoryDialog_cl>("CubeInventory", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<HelperRegisterDialog_cl>("Helper", OpenTest::DialogOpen, Origin::DialogWhileExists),
    PadRow<LeagueInfoDialogEx_cl>("LeagueInfo", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<LeagueInfoDialogEx_cl>("LeagueMasterMenu", OpenTest::SubView, Origin::Dialog),
    PadRow<LeagueInfoDialogEx_cl>("LeagueSetupPost", OpenTest::SubView, Origin::Dialog),
    PadRow<LeagueListDialog_cl>("LeagueList", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<AnotherLeagueInfoDialog_cl>("AnotherLeagueInfo", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<LeagueApplicantDialog_cl>("LeagueApplicant", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<AttendanceCheckDialog_cl>("AttendanceCheck", OpenTest::DialogOpen, Origin::Dialog),
    PadRow<MazeEnterUI_cl>("MazeEnter", OpenTest::HudOpen, Origin::None),
    {"DivideBox", kNoType, nullptr, OpenTest::DivideBox, Origin::DivideBox},
    PadRow<CashShopUI_cl>("CashShop", OpenTest::HudOpen, Origin::None),
    {"MyRoomSetup", kNoType, nullptr, OpenTest::RoomSetup, Origin::Centred},
    {"MyRoomMenu", kNoType, nullptr, OpenTest::RoomMenu, Origin::RightAligned},
    PadRow<QuickMenuDialog_cl>("menu", OpenTest::DialogExists, Origin::None),
    PadRow<RewardPopupDialog_cl>("RewardPopup", OpenTest::DialogOpen, Origin::None, false),
    {"ContextMenu", kNoType, nullptr, OpenTest::ContextMenu, Origin::ContextMenu},
    {"MessageBox", kNoType, nullptr, OpenTest::ModalDialog, Origin::None},
    {"InfiniteTower", kNoType, nullptr, OpenTest::InfiniteTowerPad, Origin::Refused},
};

// Panels tried in turn when no cursor dialog names one; the infinite tower comes third.
constexpr const char* kFallbacksBeforeTower[] = {"MazeEnter", "DivideBox"};
constexpr const char* kFallbacksAfterTower[] = {"CashShop", "MyRoomSetup", "MyRoomMenu", "menu"};

// The dialogs that lay out their own buttons.
constexpr const char* kSelfBuildingPanels[] = {"Inventory", "Bank",       "Upgrade", "LeagueManager",
                                               "Shop",      "SystemMenu", "Help",    "RegionalMovement"};

bool SameName(const char* a, const char* b)
{
    return a && b && strcasecmp(a, b) == 0;
}

const PanelRow* FindPanelRow(const char* name)
{
    for (const PanelRow& row : kPanels)
        if (SameName(row.name, name)) return &row;
    return nullptr;
}

// The UI object of the row's dialog type (or HUD widget) when it has the row's class.
QuillmarshUIBase_cl* FindRowObject(const InGamePanel_cl& panel, const PanelRow& row, bool hud)
{
    QuillmarshUIBase_cl* object = hud ? panel.GetHudWidget(row.type) : panel.GetDialog(row.type);
    return object && SameName(object->GetClassName(), row.className) ? object : nullptr;
}

// The sub-views that are pad panels of their own: the inventory's trade-password pop-up and the league window's
// master menu and, while no master menu shows, its position set-up.
bool IsSubViewShown(const char* name)
{
    if (SameName(name, "TradePasswordPopup"))
    {
        const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        return inventory && inventory->IsPasswordPopupShown();
    }
    const LeagueInfoDialogEx_cl* league = FindDialog<LeagueInfoDialogEx_cl>();
    if (!league) return false;
    if (SameName(name, "LeagueMasterMenu")) return league->IsMasterPopupOpen();
    if (SameName(name, "LeagueSetupPost")) return league->IsSetupPostOpen() && !league->IsMasterPopupOpen();
    return false;
}

bool IsInfiniteTowerPadOn()
{
    const InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>();
    return tower && tower->IsGamePadPanel();
}

bool IsRowOpen(const InGamePanel_cl& panel, const PanelRow& row)
{
    switch (row.open)
    {
    case OpenTest::DialogOpen:
    {
        const QuillmarshUIBase_cl* dialog = FindRowObject(panel, row, false);
        return dialog && dialog->GetVisible();
    }
    case OpenTest::DialogExists:
        return FindRowObject(panel, row, false) != nullptr;
    case OpenTest::SubView:
        return FindRowObject(panel, row, false) && IsSubViewShown(row.name);
    case OpenTest::HudOpen:
    {
        const QuillmarshUIBase_cl* widget = FindRowObject(panel, row, true);
        return widget && widget->GetVisible();
    }
    case OpenTest::DivideBox:
        return panel.CountBoxes().IsDivideBoxShown();
    case OpenTest::ContextMenu:
        return panel.ContextMenu().IsShown();
    case OpenTest::RoomSetup:
        return panel.RoomHud().IsSetupMode();
    case OpenTest::RoomMenu:
        return panel.RoomHud().IsMenuShown();
    case OpenTest::ModalDialog:
        return QuillmarshDialogBase_cl::GetModalDialog() != nullptr;
    case OpenTest::InfiniteTowerPad:
        return IsInfiniteTowerPadOn();
    }
    return false;
}

// The panel name of the first open cursor dialog; empty when that dialog has no panel, null when none is open.
const char* FindCursorDialogPanel(const InGamePanel_cl& panel)
{
    for (int32_t type = 0; type <= kLastDialogType; ++type)
    {
        const QuillmarshDialogBase_cl* dialog = panel.DialogOfType(type);
        if (!dialog || !dialog->IsOpen() || !(dialog->GetDialogFlags() & QuillmarshDialogBase_cl::kDialogKeepsUIMode))
            continue;
        if (type == InventoryDialog_cl::kDialogType && IsSubViewShown("TradePasswordPopup"))
            return "TradePasswordPopup";
        if (type == kLeagueInfoDialog && IsSubViewShown("LeagueMasterMenu")) return "LeagueMasterMenu";
        if (type == kLeagueInfoDialog && IsSubViewShown("LeagueSetupPost")) return "LeagueSetupPost";
        for (const PanelRow& row : kPanels)
            if (row.type == type && row.open == OpenTest::DialogOpen && row.selectable) return row.name;
        return "";
    }
    return nullptr;
}

const char* FindFallbackPanel(const InGamePanel_cl& panel, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (const PanelRow* row = FindPanelRow(names[i]); row && IsRowOpen(panel, *row)) return row->name;
    return nullptr;
}

bool IsMessageBoxShowing()
{
    const MessageBoxDialog_cl* box = GetMessageBox();
    return box && box->GetCurrentBoxId() != 0;
}

void PanelSize(const char* name, float& width, float& height)
{
    const GamePadPanelDesc* desc = VScaleformGamePadManager::GlobalManager().FindPanel(name);
    width = desc ? desc->bounds.right - desc->bounds.left : 0.0f;
    height = desc ? desc->bounds.bottom - desc->bounds.top : 0.0f;
}

// The top-left corner at which the panel sits centred on the configured screen, in whole pixels.
void CentredOrigin(const char* name, int32_t& x, int32_t& y)
{
    const COptionManager& options = COptionManager::GetInstance();
    float width = 0.0f;
    float height = 0.0f;
    PanelSize(name, width, height);
    x = static_cast<int32_t>(options.GetWidth() / 2.0f - width / 2.0f);
    y = static_cast<int32_t>(options.GetHeight() / 2.0f - height / 2.0f);
}
} // namespace

void PlayScene::SelectGamePadPanel()
{
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (!panel) return;
    const char* name = FindCursorDialogPanel(*panel);
    if (!name)
    {
        name = FindFallbackPanel(*panel, kFallbacksBeforeTower, std::size(kFallbacksBeforeTower));
        if (!name && IsInfiniteTowerPadOn())
        {
            if (InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>()) tower->BuildGamePadPanel();
            return;
        }
        if (!name) name = FindFallbackPanel(*panel, kFallbacksAfterTower, std::size(kFallbacksAfterTower));
    }
    if (!name || !*name || IsMessageBoxShowing()) return;
    if (BuildDialogGamePadLayout(name)) return;

    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    manager.ActivatePanel(name);
    GamePadPoint position = manager.GetFocusPosition(name);
    int32_t originX = 0;
    int32_t originY = 0;
    if (!GetGamePadPanelOrigin(name, originX, originY)) return;
    PanelToScreenPosition(&position, originX, originY);
    VInputManagerPC::GetMouse().SetPosition(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
}

void PlayScene::FocusCentredGamePadPanel(const char* panelName) const
{
    VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    manager.ActivatePanel(panelName);
    GamePadPoint position = manager.GetFocusPosition(panelName);
    int32_t originX = 0;
    int32_t originY = 0;
    CentredOrigin(panelName, originX, originY);
    PanelToScreenPosition(&position, originX, originY);
    VInputManagerPC::GetMouse().SetPosition(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
}

bool PlayScene::BuildDialogGamePadLayout(const char* panelName)
{
    if (!panelName || !*panelName) return false;
    const bool builds = std::any_of(std::begin(kSelfBuildingPanels), std::end(kSelfBuildingPanels),
                                    [panelName](const char* name) { return std::strcmp(name, panelName) == 0; });
    const PanelRow* row = builds ? FindPanelRow(panelName) : nullptr;
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (!row || !panel || !IsRowOpen(*panel, *row)) return false;
    auto* dialog = dynamic_cast<QuillmarshDialogBase_cl*>(FindRowObject(*panel, *row, false));
    if (!dialog) return false;
    dialog->RefreshGamePadButtons();
    return true;
}

bool PlayScene::GetGamePadPanelOrigin(const char* panelName, int32_t& x, int32_t& y)
{
    x = 0;
    y = 0;
    const PanelRow* row = FindPanelRow(panelName);
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (!row || !panel) return false;
    const bool open = IsRowOpen(*panel, *row);
    const COptionManager& options = COptionManager::GetInstance();
    float width = 0.0f;
    float height = 0.0f;
    switch (row->origin)
    {
    case Origin::None:
        return open;
    case Origin::Refused:
        return false;
    case Origin::Dialog:
    case Origin::DialogEvenClosed:
    case Origin::DialogWhileExists:
    case Origin::ParentDialog:
    {
        const QuillmarshUIBase_cl* dialog = FindRowObject(*panel, *row, false);
        if (dialog && (open || row->origin != Origin::Dialog)) dialog->GetPosition(x, y);
        return row->origin == Origin::DialogWhileExists ? dialog != nullptr : open;
    }
    case Origin::DivideBox:
    case Origin::ContextMenu:
    {
        float originX = 0.0f;
        float originY = 0.0f;
        row->origin == Origin::DivideBox ? panel->CountBoxes().GetDivideBoxOrigin(originX, originY)
                                         : panel->ContextMenu().GetOrigin(originX, originY);
        x = static_cast<int32_t>(originX);
        y = static_cast<int32_t>(originY);
        return open;
    }
    case Origin::Centred:
        if (VScaleformGamePadManager::GlobalManager().FindPanel(row->name)) CentredOrigin(row->name, x, y);
        return open;
    case Origin::RightAligned:
        if (!VScaleformGamePadManager::GlobalManager().FindPanel(row->name)) return open;
        PanelSize(row->name, width, height);
        x = static_cast<int32_t>(options.GetWidth() - width);
        return open;
    }
    return open;
}

void PlayScene::CheckGamePadPanel()
{
    const std::string& name = VScaleformGamePadManager::GlobalManager().GetCurrentPanelName();
    if (name.empty()) return;
    const PanelRow* row = FindPanelRow(name.c_str());
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (!row || !panel || !IsRowOpen(*panel, *row)) SelectGamePadPanel();
}

void PlayScene::UpdateGamePadHelper(bool padUsed, bool uiMode)
{
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (!panel || panel->AreDialogsUnloaded()) return;
    auto* guide = TypedCast<GamePadHelperUI_cl>(panel->GetHudWidget(GamePadHelperUI_cl::kWidgetIndex));
    if (!guide) return;
    const std::string& name = VScaleformGamePadManager::GlobalManager().GetCurrentPanelName();
    if (padUsed && uiMode && !name.empty())
        guide->ShowGuide(name.c_str());
    else if ((!padUsed || !uiMode) && guide->GetVisible())
        guide->SetVisible(false);
}

// Movie positions refer to the 1920 x 1080 stage. A panel with an origin keeps its offset from the panel's
// corner; full-screen movies scale with the screen, some keeping their proportions.
void PlayScene::PanelToScreenPosition(GamePadPoint* position, int32_t originX, int32_t originY) const
{
    if (!position) return;
    const VScaleformGamePadManager& manager = VScaleformGamePadManager::GlobalManager();
    const std::string& name = manager.GetCurrentPanelName();
    const GamePadPanelDesc* desc = manager.FindPanel(name.c_str());
    const auto screenWidth = static_cast<float>(COptionManager::GetInstance().GetWidth());
    const auto screenHeight = static_cast<float>(COptionManager::GetInstance().GetHeight());
    if (originX > 0 || originY > 0)
    {
        const float cornerX = desc ? desc->bounds.left + desc->offsetX : position->x;
        const float cornerY = desc ? desc->bounds.top + desc->offsetY : position->y;
        position->x = static_cast<float>(originX) + (position->x - cornerX);
        position->y = static_cast<float>(originY) + (position->y - cornerY);
        return;
    }
    const bool keepsProportions =
        SameName(name.c_str(), "MazeEnter") || SameName(name.c_str(), "MazeResult") || SameName(name.c_str(), "Skill");
    if (keepsProportions)
    {
        const float scale = screenHeight / kStageHeight;
        position->x = position->x * scale - (scale * kStageWidth - screenWidth) / 2.0f;
        position->y = position->y * scale;
        return;
    }
    const float x = position->x * screenWidth / kStageWidth;
    float y = position->y * screenHeight / kStageHeight;
    if (desc && SameName(name.c_str(), "menu"))
        y += (desc->bounds.bottom - desc->bounds.top) * (screenHeight / kStageHeight - screenWidth / kStageWidth);
    if (desc && SameName(name.c_str(), "NpcTalk") && std::fabs(screenWidth / screenHeight - 16.0f / 9.0f) > 0.1f)
        y += 10.0f;
    position->x = x;
    position->y = y;
}
