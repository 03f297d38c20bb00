// Which dialog the pad's focus is on while the cursor is shown: the play scene picks the panel of the dialog
// the player looks at, puts the mouse cursor on its focused button, watches that the dialog stays open and
// keeps the button guide in step. The focus manager knows each panel's buttons; this file knows the dialogs.
#include "GameClient/Scene/PlayScene.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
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
constexpr int32_t kMazeEnterHud = 12;
constexpr int32_t kGamePadHelperHud = 14;
constexpr int32_t kCashShopHud = 16;
constexpr int32_t kLeagueInfoDialog = 55;
constexpr int32_t kLastDialogType = 96;
constexpr float kStageWidth = VScaleformGamePadManager::kStageWidth;
constexpr float kStageHeight = VScaleformGamePadManager::kStageHeight;

constexpr PanelRow kPanels[] = {
    {"Inventory", 0, "InventoryDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"TradePasswordPopup", 0, "InventoryDialog_cl", OpenTest::SubView, Origin::ParentDialog},
    {"Equip", 1, "EquipmentDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Bank", 2, "BankDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Skill", 3, "SkillDialog_cl", OpenTest::DialogOpen, Origin::None},
    {"Shop", 5, "ShopDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Upgrade", 7, "UpgradeDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Quest", 8, "QuestDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"MazeResult", 12, "MazeResultDialog_cl", OpenTest::DialogOpen, Origin::None},
    {"NpcTalk", 13, "NPCTalkDialog_cl", OpenTest::DialogOpen, Origin::None},
    {"Status", 16, "StatusDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Production", 21, "ProductionDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Community", 23, "CommunityDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Socket", 27, "SocketDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"PostBox", 28, "MailMainDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Memorial", 34, "SoulMetryDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"SystemMenu", 36, "SystemMenuDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"LeagueManager", 37, "LeagueManagerDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Achievement", 38, "AchievementDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Help", 40, "HelpDialog_cl", OpenTest::DialogOpen, Origin::DialogEvenClosed},
    {"Option", 41, "OptionDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"PackageBox", 44, "PackageRandomBoxDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"RegionalMovement", 49, "RegionalMovementDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"AkashicManager", 50, "AkashicRecordDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"CubeInventory", 52, "CubeInventoryDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"Helper", 54, "HelperRegisterDialog_cl", OpenTest::DialogOpen, Origin::DialogWhileExists},
    {"LeagueInfo", 55, "LeagueInfoDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"LeagueMasterMenu", 55, "LeagueInfoDialog_cl", OpenTest::SubView, Origin::Dialog},
    {"LeagueSetupPost", 55, "LeagueInfoDialog_cl", OpenTest::SubView, Origin::Dialog},
    {"LeagueList", 56, "LeagueListDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"AnotherLeagueInfo", 57, "AnotherLeagueInfoDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"LeagueApplicant", 58, "LeagueApplicantDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"AttendanceCheck", 59, "AttendanceCheckDialog_cl", OpenTest::DialogOpen, Origin::Dialog},
    {"MazeEnter", kMazeEnterHud, "MazeEnterUI_cl", OpenTest::HudOpen, Origin::None},
    {"DivideBox", kNoType, nullptr, OpenTest::DivideBox, Origin::DivideBox},
    {"CashShop", kCashShopHud, "CashShopUI_cl", OpenTest::HudOpen, Origin::None},
    {"MyRoomSetup", kNoType, nullptr, OpenTest::RoomSetup, Origin::Centred},
    {"MyRoomMenu", kNoType, nullptr, OpenTest::RoomMenu, Origin::RightAligned},
    {"menu", QuickMenuDialog_cl::kDialogType, "QuickMenuDialog_cl", OpenTest::DialogExists, Origin::None},
    {"RewardPopup", 43, "RewardPopupDialog_cl", OpenTest::DialogOpen, Origin::None, false},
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

bool IsSubViewShown(const char* name)
{
    return GetSceneEnvironment().gamePadSubViewShown(name);
}

bool IsInfiniteTowerPadOn()
{
    return GetSceneEnvironment().infiniteTowerPadFlag();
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
        return panel.IsDivideBoxShown();
    case OpenTest::ContextMenu:
        return panel.IsContextMenuShown();
    case OpenTest::RoomSetup:
        return panel.IsRoomSetupMode();
    case OpenTest::RoomMenu:
        return panel.IsRoomMenuShown();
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
            GetSceneEnvironment().buildInfiniteTowerPadPanel();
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
        row->origin == Origin::DivideBox ? panel->GetDivideBoxOrigin(originX, originY)
                                         : panel->GetContextMenuOrigin(originX, originY);
        x = static_cast<int32_t>(originX);
        y = static_cast<int32_t>(originY);
        return open;
    }
    case Origin::Centred:
        if (!VScaleformGamePadManager::GlobalManager().FindPanel(row->name)) return open;
        PanelSize(row->name, width, height);
        x = static_cast<int32_t>(options.GetWidth() / 2.0f - width / 2.0f);
        y = static_cast<int32_t>(options.GetHeight() / 2.0f - height / 2.0f);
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
    QuillmarshUIBase_cl* guide = panel->GetHudWidget(kGamePadHelperHud);
    if (!guide || !SameName(guide->GetClassName(), "GamePadHelperUI_cl")) return;
    const std::string& name = VScaleformGamePadManager::GlobalManager().GetCurrentPanelName();
    if (padUsed && uiMode && !name.empty())
        GetSceneEnvironment().setGamePadHelperPanelName(name.c_str());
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
