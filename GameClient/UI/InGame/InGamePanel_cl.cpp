/*
 * Fills the panel's slot array from a table handed over at start-up, tears it down again, and
 * answers lookups by slot, dialog type or widget index. Lookups pass through GetDialog, which
 * hides objects in the no-HUD state and hides dialogs while they are released. A newly filled slot
 * goes through NoteSlot, which caches what the frame loop and the typed lookups need, so the
 * caches hold only as long as nobody writes the array without it. Small calls that forward state
 * to the panel movie, and the conversion from screen to stage positions, complete the code.
 */
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VActionManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kViewSetting = 1;
constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
constexpr uint16_t kTutorialEndButtonText = 25000;

bool IsSlotIndex(int32_t index)
{
    return index >= 0 && index < InGamePanel_cl::kSlotCount;
}

InGamePanel_cl::SlotBuilder g_buildSlot = nullptr;
// Only a view: the array behind it must outlive each panel that is initialized from it.
std::span<const uint8_t> g_dialogBuildOrder;
} // namespace

void InGamePanel_cl::SetSlots(SlotBuilder build, std::span<const uint8_t> dialogBuildOrder)
{
    g_buildSlot = build;
    g_dialogBuildOrder = dialogBuildOrder;
}

InGamePanel_cl::InGamePanel_cl(const std::string& movieFileName) : UIObjectOf(movieFileName)
{
    // The value 122 means that no slot has work of its own, which ends the frame loop at once;
    // zeros would point it at slot 0 before any slot was noted.
    m_nextOwnFrameWork.fill(static_cast<uint16_t>(kSlotCount));
}

InGamePanel_cl::~InGamePanel_cl()
{
    // Deinitialize unsubscribes too; doing it here covers a panel destroyed without that call,
    // which the callbacks would otherwise still point to.
    Vision::Callbacks.OnWorldDeInit -= this;
    GameCallbacks::OnVideoEvent -= this;
}

void InGamePanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetMovieDepth(kViewSetting);
    SetRootClipName(kRootClip);
    m_updater = std::make_unique<VUserInterfaceUpdater>();

    // Initialization goes on without a table: the builder below then yields null for each slot it
    // is asked for.
    if (!g_buildSlot)
        CDebugLog::GetInstance()->ShowLog(0, "InGamePanel_cl::Initialize>> No slot table");
    auto build = [](size_t index) { return g_buildSlot ? g_buildSlot(index) : nullptr; };
    // The build order decides only when each dialog is made. Its entries index the array
    // unchecked, so each must be a dialog type below 97 and appear once; a type left out keeps its
    // slot as it was.
    for (const uint8_t type : g_dialogBuildOrder)
        m_objects[type] = build(type);
    // Children are added by ascending type whatever the build order was, and the widgets follow
    // after all the dialogs.
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
        AddChild(m_objects[static_cast<size_t>(type)]);
    for (int32_t index = kDialogTypeCount; index < kSlotCount; ++index)
        m_objects[static_cast<size_t>(index)] = build(static_cast<size_t>(index));
    for (int32_t index = kDialogTypeCount; index < kSlotCount; ++index)
        AddChild(m_objects[static_cast<size_t>(index)]);
    for (size_t slot = 0; slot < m_objects.size(); ++slot)
        NoteSlot(slot);

    // Subscribing comes after the slots are filled and noted, so the handlers can find the dialogs
    // they look up.
    Vision::Callbacks.OnWorldDeInit += this;
    GameCallbacks::OnVideoEvent += this;
    LocalPlayerSetItemSkills::SetChangeListener(&SkillDialog_cl::OnLocalPlayerGesturesChanged);
    m_dialogsUnloaded = false;
}

void InGamePanel_cl::Deinitialize()
{
    QuillmarshPanelBase_cl::Deinitialize();
    LocalPlayerSetItemSkills::SetChangeListener(nullptr);
    m_infoMovie.Release();
    GameCallbacks::OnVideoEvent -= this;
    Vision::Callbacks.OnWorldDeInit -= this;
    m_updater.reset();
    for (QuillmarshUIBase_cl*& object : m_objects)
    {
        // The slot is emptied right after its object is deinitialized, so a later object's
        // Deinitialize that looks up an earlier one gets null.
        if (object) object->Deinitialize();
        object = nullptr;
    }
    // The dialog cache and the close stack hold plain pointers to the same objects, so they are
    // emptied before the child list that holds those objects is released.
    m_dialogs = {};
    m_loadRequested = {};
    m_closeStack.clear();
    ReleaseChildren();
    ClearAllTimers();
    m_dialogsUnloaded = true;
}

void InGamePanel_cl::SaveChattingPosition() const
{
    if (auto* chat = Find<ChattingDialog_cl>()) chat->SaveWindowPosition();
}

QuillmarshUIBase_cl* InGamePanel_cl::GetDialog(int32_t index) const
{
    if (m_noHud || !IsSlotIndex(index)) return nullptr;
    if (index < kDialogTypeCount && m_dialogsUnloaded) return nullptr;
    return m_objects[static_cast<size_t>(index)];
}

QuillmarshUIBase_cl* InGamePanel_cl::GetHudWidget(int32_t index) const
{
    // The range is checked before the offset is added: index -1 would otherwise become slot 96,
    // which belongs to a dialog.
    if (index < 0 || index >= kHudWidgetCount) return nullptr;
    return GetDialog(kDialogTypeCount + index);
}

QuillmarshUIBase_cl* InGamePanel_cl::GetUIObject(int32_t index) const
{
    return m_dialogsUnloaded ? nullptr : GetDialog(index);
}

QuillmarshDialogBase_cl* InGamePanel_cl::DialogOfType(int32_t type) const
{
    if (type < 0 || type >= kDialogTypeCount) return nullptr;
    // GetDialog is asked only for its conditions (no-HUD state, released dialogs, empty slot); the
    // result comes from the cached cast and is also null when the slot's object is not a dialog.
    return GetDialog(type) ? m_dialogs[static_cast<size_t>(type)] : nullptr;
}

bool InGamePanel_cl::SetDialog(int32_t type, QuillmarshUIBase_cl* dialog)
{
    if (!dialog || type < 0 || type >= kDialogTypeCount || m_objects[static_cast<size_t>(type)]) return false;
    m_objects[static_cast<size_t>(type)] = dialog;
    // NoteSlot reads the object back from the array, so it must follow the assignment.
    NoteSlot(static_cast<size_t>(type));
    AddChild(dialog);
    return true;
}

bool InGamePanel_cl::SetHudWidget(int32_t index, QuillmarshUIBase_cl* widget)
{
    if (index < 0 || index >= kHudWidgetCount) return false;
    const size_t slot = static_cast<size_t>(kDialogTypeCount + index);
    if (!widget || m_objects[slot]) return false;
    m_objects[slot] = widget;
    NoteSlot(slot);
    AddChild(widget);
    return true;
}

// Must run whenever a slot receives an object. For an object that is not a dialog the open-only
// mark stays false, so its own work counts in every frame.
void InGamePanel_cl::NoteSlot(size_t slot)
{
    QuillmarshUIBase_cl* object = m_objects[slot];
    m_dialogs[slot] = dynamic_cast<QuillmarshDialogBase_cl*>(object);
    m_ownFrameWork[slot] = object && object->HasOwnFrameWork();
    m_ownFrameWorkOnlyWhileOpen[slot] = m_dialogs[slot] && object->HasOwnFrameWorkOnlyWhileOpen();
    NoteFrameWork();
}

// Rebuilds the skip table the frame loop follows. OnPanelUpdate calls it again whenever the
// dialogs' count of openings and closings differs from the one stored here.
void InGamePanel_cl::NoteFrameWork()
{
    m_openChangesSeen = QuillmarshDialogBase_cl::GetOpenChanges();
    auto next = static_cast<uint16_t>(kSlotCount);
    // Walking backwards lets each slot inherit the nearest working slot at or after it. With work
    // at slots 3 and 7 only, entries 0 to 3 hold 3, entries 4 to 7 hold 7, and entries 8 to 121
    // hold 122, the end of the loop.
    for (size_t at = kSlotCount; at-- > 0;)
    {
        m_frameWorkNow[at] = m_ownFrameWork[at] && (!m_ownFrameWorkOnlyWhileOpen[at] || IsOpenDialog(m_dialogs[at]));
        if (m_frameWorkNow[at]) next = static_cast<uint16_t>(at);
        m_nextOwnFrameWork[at] = next;
    }
}

bool InGamePanel_cl::IsLoadRequested(int32_t index) const
{
    if (!IsSlotIndex(index) || !m_loadRequested[static_cast<size_t>(index)]) return false;
    const QuillmarshUIBase_cl* object = m_objects[static_cast<size_t>(index)];
    // The request flag alone is not enough: it may still be set after the movie has arrived, and
    // the root clip then shows that the load is over.
    return object && !object->HasFlashRoot();
}

void InGamePanel_cl::SetWaitMessageVisible(bool visible)
{
    InvokeRoot("SetWaitMessageVisible", VScaleformValueArg{visible});
}

void InGamePanel_cl::ShowTutorialEndButton(bool show)
{
    // The state is remembered here because the movie is only told, never asked;
    // IsTutorialEndButtonShown answers from this field.
    m_tutorialEndButton = show;
    InvokeRoot("ShowTutorialEndButton",
               VScaleformValueArg{show, GetUIString(kTutorialEndButtonText)});
}

void InGamePanel_cl::CheckShowTutorialEndButton()
{
    ShowTutorialEndButton(CPacketParser::GetInstance().GetSocket().GetLoginFlag() != 0);
}

void InGamePanel_cl::ResetCutSceneDisplay(bool playing)
{
    SetVisible(!playing);
}

void InGamePanel_cl::SetApocalypseMode(bool on)
{
    m_apocalypseMode = on;
    InvokeRoot("SetApocalypseMode", VScaleformValueArg{on});
}

// Scales the pixel to the stage, then subtracts half of what the stage has beyond the 1920 x 1080
// design area, which is centred on it. On a 2560 x 1080 screen and stage, x = 320 gives 320 - 640
// / 2 = 0, the design area's left edge, and x = 0 gives -320, so results may be negative.
StagePoint InGamePanel_cl::ScreenToStage(float x, float y, float screenWidth, float screenHeight, float stageWidth,
                                         float stageHeight)
{
    // A screen size of zero would divide by zero, so the position is returned unscaled.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return {x, y};
    return {x * (stageWidth / screenWidth) - (stageWidth - kDesignWidth) / 2.0f,
            y * (stageHeight / screenHeight) - (stageHeight - kDesignHeight) / 2.0f};
}

StagePoint InGamePanel_cl::ScreenToStage(float x, float y)
{
    const UIManager& ui = UIManager::GetInstance();
    return ScreenToStage(x, y, static_cast<float>(Vision::Video::GetXRes()),
                         static_cast<float>(Vision::Video::GetYRes()), static_cast<float>(ui.GetStageWidth()),
                         static_cast<float>(ui.GetStageHeight()));
}

InGamePanel_cl* GetInGamePanel()
{
    return FindPanel<InGamePanel_cl>();
}

// Gives callers a slot's object without a panel at hand; null when no in-game panel is registered,
// and otherwise under the same conditions as GetDialog.
QuillmarshUIBase_cl* InGameSlots::ObjectAt(int32_t slot)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetDialog(slot) : nullptr;
}

VUserInterfaceItem* InGamePanel_cl::FindSlotItem(int32_t type, int32_t index, bool shownIndex) const
{
    // An unknown type, a released dialog or a widget slot ends here as null, so callers need not
    // check the type first.
    QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    if (!dialog) return nullptr;
    return shownIndex ? dialog->SearchItemFromScaleformIndex(index) : dialog->SearchItemFromSlotIndex(index);
}

void InGamePanel_cl::SetFocusOut()
{
    SetTextFocus(false);
    InvokeRoot("SetFocusOut");
}
