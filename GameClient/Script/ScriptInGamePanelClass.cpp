// The script class InGamePanel_cl: scripts open and close dialogs, reach the panel's dialogs and start the
// panel's timers, whose expiry calls the scene script back. The panel's proxy looks the registered panel up
// at every use; a dialog type from a script is checked against the panel's 122 slots before it is used.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/VString.h"
#include "Platform/OS/TextConvert.h"

using VScript::For;
using VScript::TypedObject;

namespace
{
// The dialog type of the quest alarm, whose getter the panel has too.
constexpr int32_t kQuestAlarmDialog = 19;

// A result typed by the module's type of that readable name; nil for null. The dialog classes are the
// module's, found by name so that these getters follow whichever entry the module registers for them.
TypedObject Typed(void* object, const char* readable)
{
    VScript::Type* type = object ? VScript::FindTypeByReadableName(readable) : nullptr;
    return {type ? object : nullptr, type};
}

bool IsScriptSlot(const char* caller, int32_t type)
{
    return IsIndexInRange(caller, type, InGamePanel_cl::kSlotCount);
}

// The dialogs reach scripts as dialogs; a HUD widget is no dialog (it has no open state to toggle), so it
// reaches them as a UI object.
TypedObject GetDialog(InGamePanel_cl* panel, int32_t type)
{
    if (!IsScriptSlot("InGamePanel_cl::GetDialog", type)) return {};
    const bool widget = type >= InGamePanel_cl::kDialogTypeCount;
    return Typed(panel->GetDialog(type), widget ? "QuillmarshUIBase_cl *" : "QuillmarshDialogBase_cl *");
}
// An engine string on the panel's notice line; scripts cannot pass a Lua string for it.
void NoticeMessage(InGamePanel_cl* panel, VString* text)
{
    if (text) InGameNotices::NoticeMessage(*panel, OS::Utf8ToUtf16(text->AsChar()));
}
// A UI text on the panel's notice line; nothing for a text the table lacks.
void ShowHelpText(InGamePanel_cl* panel, int32_t textId)
{
    if (textId >= 0 && textId <= 0xffff) InGameNotices::NoticeMessage(*panel, static_cast<uint16_t>(textId));
}
template <int32_t Type, VScript::Name Readable> TypedObject GetTypedDialog(InGamePanel_cl* panel)
{
    return Typed(panel->GetDialog(Type), Readable.value);
}
void SetVisibleDialog(InGamePanel_cl* panel, int32_t type, bool visible)
{
    if (IsScriptSlot("InGamePanel_cl::SetVisibleDialog", type)) panel->SetVisibleDialog(type, visible);
}
void Toggle(InGamePanel_cl* panel, int32_t type, CNpc* npc)
{
    if (IsScriptSlot("InGamePanel_cl::Toggle", type)) panel->Toggle(type, static_cast<VisBaseEntity_cl*>(npc));
}
TypedObject SearchDialog(InGamePanel_cl* panel, int32_t inventoryKind)
{
    return Typed(panel->SearchDialog(inventoryKind), "QuillmarshDialogBase_cl *");
}

TypedObject AddTimer(InGamePanel_cl* panel, int32_t id, float seconds)
{
    return Typed(panel->AddTimer(id, seconds), "LogicTimer *");
}
// Null while the timers are being counted: the timer then starts with the next frame.
TypedObject AddTimerEx(InGamePanel_cl* panel, const char* name, float seconds)
{
    return Typed(panel->AddTimerEx(name, seconds), "LogicTimer *");
}

using PanelRows = For<InGamePanel_cl>;
const VScript::Row kInGamePanelMethods[] = {
    PanelRows::Method<&InGamePanel_cl::GetClassName>("GetClassName"),
    PanelRows::Method<&GetDialog>("GetDialog", "eInGamePanelDialogType"),
    PanelRows::Method<&SetVisibleDialog>("SetVisibleDialog", "eInGamePanelDialogType,bool"),
    PanelRows::Method<&Toggle>("Toggle", "eInGamePanelDialogType,CNpc *"),
    PanelRows::Method<&SearchDialog>("SearchDialog", "eINVEN_TYPE"),
    PanelRows::Method<&NoticeMessage>("NoticeMessage", "VString"),
    // The script's help text is the notice line taking a text id, and its messages say so.
    VScript::WithMessageName(PanelRows::Method<&ShowHelpText>("ShowHelpText", "int"), "NoticeMessage"),
    PanelRows::Method<&AddTimer>("AddTimer", "int,float"),
    PanelRows::Method<&AddTimerEx>("AddTimerEx", "char const *,float"),
    PanelRows::Method<&InGamePanel_cl::RemoveTimer>("RemoveTimer", "int"),
    PanelRows::Method<&InGamePanel_cl::ClearAllTimers>("ClearAllTimers"),
    PanelRows::Method<&InGamePanel_cl::CheckShowTutorialEndButton>("CheckShowTutorialEndButton"),
    PanelRows::Method<&InGamePanel_cl::ShowTutorialEndButton>("ShowTutorialEndButton", "bool"),
    PanelRows::Method<&GetTypedDialog<TutorialDialog_cl::kDialogType, "TutorialDialog_cl *">>("GetTutorialDialog"),
    PanelRows::Method<&GetTypedDialog<kQuestAlarmDialog, "QuestAlramDialog_cl *">>("GetQuestAlramDialog"),
    PanelRows::Method<&GetTypedDialog<LargeHelpPopupDialog_cl::kDialogType, "LargeHelpPopupDialog_cl *">>(
        "GetTutorialLargePopupDialog"),
    PanelRows::Method<&GetTypedDialog<QuickSlotDialog_cl::kDialogType, "QuickSlotDialog_cl *">>(
        "GetQuickSlotDialog_cl"),
    PanelRows::Method<&GetTypedDialog<ChattingDialog_cl::kDialogType, "ChattingDialog_cl *">>("GetChattingDialog_cl"),
    PanelRows::Method<&GetTypedDialog<CinemaTalkDialog_cl::kDialogType, "CinemaTalkDialog_cl *">>(
        "GetCinemaTalkDialog"),
    PanelRows::Method<&GetTypedDialog<QuickMenuDialog_cl::kDialogType, "QuickMenuDialog_cl *">>(
        "GetQuickMenuDialog_cl"),
};
} // namespace

namespace ScriptClasses
{
const VScript::Class kInGamePanel{
    .name = InGamePanel_cl::kClassName, .type = &VScript::TypeOf<InGamePanel_cl>, .methods = kInGamePanelMethods};
} // namespace ScriptClasses
