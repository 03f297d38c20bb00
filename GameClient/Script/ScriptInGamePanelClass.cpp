// The script class InGamePanel_cl: scripts open and close dialogs, reach the panel's dialogs and start the
// panel's timers, whose expiry calls the scene script back. The panel's proxy looks the registered panel up
// at every use; a dialog type from a script is checked against the panel's 122 slots before it is used.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/CNpc.h"
#include "GameClient/System/BoundedIndex.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VString.h"
#include "Platform/OS/TextConvert.h"

using VScript::For;
using VScript::Row;
using VScript::TypedObject;

namespace
{
// The dialog types of the panel's own getters.
constexpr int32_t kQuickSlotDialog = 4;
constexpr int32_t kChattingDialog = 9;
constexpr int32_t kCinemaTalkDialog = 11;
constexpr int32_t kTutorialDialog = 14;
constexpr int32_t kQuestAlarmDialog = 19;
constexpr int32_t kQuickMenuDialog = 32;
constexpr int32_t kLargeHelpPopupDialog = 48;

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
    if (text) panel->NoticeMessage(OS::Utf8ToUtf16(text->AsChar()));
}
// A UI text on the panel's notice line; nothing for a text the table lacks.
void ShowHelpText(InGamePanel_cl* panel, int32_t textId)
{
    if (textId >= 0 && textId <= 0xffff) panel->NoticeMessage(static_cast<uint16_t>(textId));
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

using P = For<InGamePanel_cl>;
const Row kInGamePanelMethods[] = {
    P::Method<&InGamePanel_cl::GetClassName>("GetClassName"),
    P::Method<&GetDialog>("GetDialog", "eInGamePanelDialogType"),
    P::Method<&SetVisibleDialog>("SetVisibleDialog", "eInGamePanelDialogType,bool"),
    P::Method<&Toggle>("Toggle", "eInGamePanelDialogType,CNpc *"),
    P::Method<&SearchDialog>("SearchDialog", "eINVEN_TYPE"),
    P::Method<&NoticeMessage>("NoticeMessage", "VString"),
    P::Method<&ShowHelpText>("ShowHelpText", "int"),
    P::Method<&AddTimer>("AddTimer", "int,float"),
    P::Method<&AddTimerEx>("AddTimerEx", "char const *,float"),
    P::Method<&InGamePanel_cl::RemoveTimer>("RemoveTimer", "int"),
    P::Method<&InGamePanel_cl::ClearAllTimers>("ClearAllTimers"),
    P::Method<&InGamePanel_cl::CheckShowTutorialEndButton>("CheckShowTutorialEndButton"),
    P::Method<&InGamePanel_cl::ShowTutorialEndButton>("ShowTutorialEndButton", "bool"),
    P::Method<&GetTypedDialog<kTutorialDialog, "TutorialDialog_cl *">>("GetTutorialDialog"),
    P::Method<&GetTypedDialog<kQuestAlarmDialog, "QuestAlramDialog_cl *">>("GetQuestAlramDialog"),
    P::Method<&GetTypedDialog<kLargeHelpPopupDialog, "LargeHelpPopupDialog_cl *">>("GetTutorialLargePopupDialog"),
    P::Method<&GetTypedDialog<kQuickSlotDialog, "QuickSlotDialog_cl *">>("GetQuickSlotDialog_cl"),
    P::Method<&GetTypedDialog<kChattingDialog, "ChattingDialog_cl *">>("GetChattingDialog_cl"),
    P::Method<&GetTypedDialog<kCinemaTalkDialog, "CinemaTalkDialog_cl *">>("GetCinemaTalkDialog"),
    P::Method<&GetTypedDialog<kQuickMenuDialog, "QuickMenuDialog_cl *">>("GetQuickMenuDialog_cl"),
};
} // namespace

namespace ScriptClasses
{
const VScript::Class kInGamePanel{
    .name = "InGamePanel_cl", .type = &VScript::TypeOf<InGamePanel_cl>, .methods = kInGamePanelMethods};
} // namespace ScriptClasses
