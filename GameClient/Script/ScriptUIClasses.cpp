// The script classes of the UI's two base classes and of the quick-slot bar: scripts show, hide, toggle, size and
// enable any dialog or widget the panel gives them, and read a dialog's item slots. The objects belong to the
// in-game panel, which keeps them from its creation until shutdown; scripts only refer to them.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

using VScript::For;

namespace VScript
{
// The entry is a function-local static: it is built at the first call, and later calls return the
// same object, so its address can stand for the type. The second string is the spelling that the
// base tables below use for this class, so the two must be changed together.
template <> Type& TypeOf<QuillmarshUIBase_cl>()
{
    static Type type{"_p_QuillmarshUIBase_cl", "QuillmarshUIBase_cl *"};
    return type;
}
template <> Type& TypeOf<QuillmarshDialogBase_cl>()
{
    static Type type{"_p_QuillmarshDialogBase_cl", "QuillmarshDialogBase_cl *"};
    return type;
}
// Like the other entries in this file, this one has two names and no id functions, so it gives no
// way to find the dialog again by number.
template <> Type& TypeOf<QuickSlotDialog_cl>()
{
    static Type type{"_p_QuickSlotDialog_cl", "QuickSlotDialog_cl *"};
    return type;
}
template <> Type& TypeOf<ChattingDialog_cl>()
{
    static Type type{"_p_ChattingDialog_cl", "ChattingDialog_cl *"};
    return type;
}
template <> Type& TypeOf<QuickMenuDialog_cl>()
{
    static Type type{"_p_QuickMenuDialog_cl", "QuickMenuDialog_cl *"};
    return type;
}
template <> Type& TypeOf<TutorialDialog_cl>()
{
    static Type type{"_p_TutorialDialog_cl", "TutorialDialog_cl *"};
    return type;
}
template <> Type& TypeOf<LargeHelpPopupDialog_cl>()
{
    static Type type{"_p_LargeHelpPopupDialog_cl", "LargeHelpPopupDialog_cl *"};
    return type;
}
template <> Type& TypeOf<CinemaTalkDialog_cl>()
{
    static Type type{"_p_CinemaTalkDialog_cl", "CinemaTalkDialog_cl *"};
    return type;
}
template <> Type& TypeOf<QuestAlramDialog_cl>()
{
    static Type type{"_p_QuestAlramDialog_cl", "QuestAlramDialog_cl *"};
    return type;
}
// This class has a type entry but no methods or class record here. The entry names the pointer
// that SearchItemFromScaleformIndex hands to scripts.
template <> Type& TypeOf<VUserInterfaceItem>()
{
    static Type type{"_p_VUserInterfaceItem", "VUserInterfaceItem *"};
    return type;
}
template <> Type& TypeOf<VString>()
{
    static Type type{"_p_VString", "VString *"};
    return type;
}
} // namespace VScript

namespace
{
// The wrappers take the object as their first parameter and forward to the member of the same
// name. That parameter is left out of the argument text in the rows, so a row without text takes
// the object alone.
const char* GetClassName(QuillmarshUIBase_cl* object)
{
    return object->GetClassName();
}
void SetSize(QuillmarshUIBase_cl* object, int32_t width, int32_t height)
{
    object->SetSize(width, height);
}
// The cells are the script's "int *" values; the size goes into them.
void GetSize(QuillmarshUIBase_cl* object, int* width, int* height)
{
    // Both cells are needed: if either is null, the other is left untouched too.
    if (!width || !height) return;
    // The locals start with the cells' present values, so a dimension that the object does not set
    // goes back unchanged. They are also of the int32_t type that the rest of this interface uses,
    // whatever type the cells have. If a script passes one cell twice, it ends up holding the
    // height, which is written last.
    int32_t w = *width;
    int32_t h = *height;
    object->GetSize(w, h);
    *width = w;
    *height = h;
}
void SetVisible(QuillmarshUIBase_cl* object, bool visible)
{
    object->SetVisible(visible);
}
bool GetVisible(QuillmarshUIBase_cl* object)
{
    return object->GetVisible();
}
bool IsTextFocus(QuillmarshUIBase_cl* object)
{
    return object->IsTextFocus();
}
// Takes no point from the script: the object answers by its own idea of which position to test.
bool IsInRect(QuillmarshUIBase_cl* object)
{
    return object->IsInRect();
}
void SetEnable(QuillmarshUIBase_cl* object, bool enabled)
{
    object->SetEnable(enabled);
}
bool GetEnable(QuillmarshUIBase_cl* object)
{
    return object->GetEnable();
}

using UIBaseRows = For<QuillmarshUIBase_cl>;
// A row joins a wrapper, the name scripts call it by and the text of its argument types. The text
// must follow the wrapper's parameters after the object: SetSize has two integers there, so its
// text has two entries. GetSize says "int &" although the wrapper takes pointers, since the cells
// are filled in for the caller.
const VScript::Row kUIBaseMethods[] = {
    UIBaseRows::Method<&GetClassName>("GetClassName"),
    UIBaseRows::Method<&SetSize>("SetSize", "int const,int const"),
    UIBaseRows::Method<&GetSize>("GetSize", "int &,int &"),
    UIBaseRows::Method<&SetVisible>("SetVisible", "bool"),
    UIBaseRows::Method<&GetVisible>("GetVisible"),
    UIBaseRows::Method<&IsTextFocus>("IsTextFocus"),
    UIBaseRows::Method<&IsInRect>("IsInRect"),
    UIBaseRows::Method<&SetEnable>("SetEnable", "bool"),
    UIBaseRows::Method<&GetEnable>("GetEnable"),
};

// Opens a closed dialog and closes an open one, with nothing to open it with.
void DialogToggle(QuillmarshDialogBase_cl* dialog)
{
    dialog->DialogToggle(nullptr);
}
// The dialog's answer is passed on unchanged, null included, and the index is not checked here.
VUserInterfaceItem* SearchItemFromScaleformIndex(QuillmarshDialogBase_cl* dialog, int32_t index)
{
    return dialog->SearchItemFromScaleformIndex(index);
}

using DialogBaseRows = For<QuillmarshDialogBase_cl>;
// Only what a dialog adds to the UI base is listed. Showing, sizing and enabling stay in
// kUIBaseMethods, and the dialog record refers to that class through its bases and upcasts.
const VScript::Row kDialogBaseMethods[] = {
    DialogBaseRows::Method<&DialogToggle>("DialogToggle"),
    DialogBaseRows::Method<&SearchItemFromScaleformIndex>("SearchItemFromScaleformIndex", "int"),
};
// Bases are given by text, which must match the second string of the base's type entry exactly,
// including the space before the star.
const char* const kDialogBaseBases[] = {"QuillmarshUIBase_cl *"};
// The template arguments list the classes a dialog pointer may be turned into. Here there is one,
// as the UI base is the root of the classes in this file.
const auto kDialogBaseUpcasts = DialogBaseRows::Upcasts<QuillmarshUIBase_cl>();

void SetHotKeyUseToggle(QuickSlotDialog_cl* bar, bool use)
{
    bar->SetHotKeyUseToggle(use);
}

using QuickSlotRows = For<QuickSlotDialog_cl>;
const VScript::Row kQuickSlotMethods[] = {
    QuickSlotRows::Method<&SetHotKeyUseToggle>("SetHotKeyUseToggle", "bool"),
};
// Names the direct base alone. The table holds nothing specific to the quick-slot bar, so the
// records of the other concrete dialogs below share it; a change here changes the bases of them
// all.
const char* const kQuickSlotBases[] = {"QuillmarshDialogBase_cl *"};
// Unlike the table of names, this one lists the whole chain, nearest class first: a bar can be
// passed where a dialog or a plain UI base is expected. A new class between the two would have to
// be added here and in the matching lists below.
const auto kQuickSlotUpcasts = QuickSlotRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

void SetChattingUseToggle(ChattingDialog_cl* chat, bool use)
{
    chat->SetChattingUseToggle(use);
}

using ChattingRows = For<ChattingDialog_cl>;
const VScript::Row kChattingMethods[] = {
    ChattingRows::Method<&SetChattingUseToggle>("SetChattingUseToggle", "bool"),
};
// The conversions start from ChattingDialog_cl, so this table cannot be shared between dialogs as
// kQuickSlotBases is, even though the target classes are the same.
const auto kChattingUpcasts = ChattingRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

void SetQuickMenuToggleUI(QuickMenuDialog_cl* menu, bool use)
{
    menu->SetQuickMenuToggleUI(use);
}

using QuickMenuRows = For<QuickMenuDialog_cl>;
const VScript::Row kQuickMenuMethods[] = {
    QuickMenuRows::Method<&SetQuickMenuToggleUI>("SetQuickMenuToggleUI", "bool"),
};
const auto kQuickMenuUpcasts = QuickMenuRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

void SetTutorialNotics(TutorialDialog_cl* tutorial, int32_t textId)
{
    tutorial->SetTutorialNotics(textId);
}
void DeleteTutorialNotics(TutorialDialog_cl* tutorial)
{
    tutorial->DeleteTutorialNotics();
}
// The script's second argument is a float, and the row's text says so; the other numbers this
// dialog takes from scripts are integers.
void SetCasualRaidNotice(TutorialDialog_cl* tutorial, int32_t textId, float seconds)
{
    tutorial->SetCasualRaidNotice(textId, seconds);
}
void SetTutorial(TutorialDialog_cl* tutorial, int32_t value)
{
    tutorial->SetTutorial(value);
}
void ShowTutorialFlash(TutorialDialog_cl* tutorial, int32_t value)
{
    tutorial->ShowTutorialFlash(value);
}

// Has its own C++ name so that its address is unambiguous as a template argument; scripts see it
// under the same name as the version without a clip. The clip pointer is passed on as it comes,
// null included.
void ShowTutorialSmallPopupWithClip(TutorialDialog_cl* tutorial, int32_t type, int32_t title, int32_t text,
                                    const char* clip)
{
    tutorial->ShowTutorialSmallPopup(type, title, text, clip);
}
void ShowTutorialSmallPopup(TutorialDialog_cl* tutorial, int32_t type, int32_t title, int32_t text)
{
    // The form without a clip calls the same member with a null clip, so both script forms end in
    // one place.
    tutorial->ShowTutorialSmallPopup(type, title, text, nullptr);
}
void HideTutorialSmallPopup(TutorialDialog_cl* tutorial)
{
    tutorial->HideTutorialSmallPopup();
}
void ShowControlTutorial(TutorialDialog_cl* tutorial, int32_t type)
{
    tutorial->ShowControlTutorial(type);
}
void HideControlTutorial(TutorialDialog_cl* tutorial)
{
    tutorial->HideControlTutorial();
}

using TutorialRows = For<TutorialDialog_cl>;
// Two rows share the name ShowTutorialSmallPopup and differ in their argument text. A call with
// three integers, such as (1, 10, 11), fits the second row and reaches the dialog with a null
// clip; adding a string as a fourth argument fits the first. Both rows must stay for scripts to
// have both forms.
const VScript::Row kTutorialMethods[] = {
    TutorialRows::Method<&ShowTutorialSmallPopupWithClip>("ShowTutorialSmallPopup", "int,int,int,char const *"),
    TutorialRows::Method<&ShowTutorialSmallPopup>("ShowTutorialSmallPopup", "int,int,int"),
    TutorialRows::Method<&HideTutorialSmallPopup>("HideTutorialSmallPopup"),
    TutorialRows::Method<&ShowControlTutorial>("ShowControlTutorial", "int"),
    TutorialRows::Method<&HideControlTutorial>("HideControlTutorial"),
    TutorialRows::Method<&SetTutorial>("SetTutorial", "int"),
    TutorialRows::Method<&SetTutorialNotics>("SetTutorialNotics", "int"),
    TutorialRows::Method<&DeleteTutorialNotics>("DeleteTutorialNotics"),
    TutorialRows::Method<&ShowTutorialFlash>("ShowTutorialFlash", "int"),
    TutorialRows::Method<&SetCasualRaidNotice>("SetCasualRaidNotice", "int,float"),
};
const auto kTutorialUpcasts = TutorialRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

void OpenHelpPopup(LargeHelpPopupDialog_cl* popup, int32_t type)
{
    popup->OpenPopup(type);
}

using LargeHelpPopupRows = For<LargeHelpPopupDialog_cl>;
// Scripts know this as OpenPopup; the wrapper's longer name is private to this file.
const VScript::Row kLargeHelpPopupMethods[] = {
    LargeHelpPopupRows::Method<&OpenHelpPopup>("OpenPopup", "int"),
};
const auto kLargeHelpPopupUpcasts = LargeHelpPopupRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

// A null name loads nothing: the script passed no text.
void LoadCinemaTalk(CinemaTalkDialog_cl* talk, const char* fileName)
{
    if (fileName) talk->LoadCinemaTalk(fileName);
}
void PlayCinemaTalk(CinemaTalkDialog_cl* talk, int32_t talkId)
{
    talk->Play(talkId);
}
void RamdomPlayCinemaTalk(CinemaTalkDialog_cl* talk, int32_t groupId)
{
    talk->RamdomPlay(groupId);
}

using CinemaTalkRows = For<CinemaTalkDialog_cl>;
// The quoted names are what scripts call, so they are a contract with the scripts, spelling
// included. The wrappers behind them can be renamed freely, as Play and PlayCinemaTalk show.
const VScript::Row kCinemaTalkMethods[] = {
    CinemaTalkRows::Method<&LoadCinemaTalk>("LoadCinemaTalk", "char const *"),
    CinemaTalkRows::Method<&PlayCinemaTalk>("Play", "int"),
    CinemaTalkRows::Method<&RamdomPlayCinemaTalk>("RamdomPlay", "int"),
};
const auto kCinemaTalkUpcasts = CinemaTalkRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();

// The portal id goes to the tracker unchecked; any refusal of an unknown one is up to the tracker.
void OnWarp(QuestAlramDialog_cl* tracker, int32_t portalId)
{
    tracker->OnWarp(portalId);
}

using QuestAlarmRows = For<QuestAlramDialog_cl>;
const VScript::Row kQuestAlramMethods[] = {
    QuestAlarmRows::Method<&OnWarp>("OnWarp", "int"),
};
const auto kQuestAlramUpcasts = QuestAlarmRows::Upcasts<QuillmarshDialogBase_cl, QuillmarshUIBase_cl>();
} // namespace

namespace ScriptClasses
{
// The header declares these records extern, which gives the const objects external linkage so that
// the module can reach them. The root class sets neither bases nor upcasts, and both keep their
// defaults. The type is stored as a function address, not as a Type, so building a record does not
// call TypeOf.
const VScript::Class kUIBase{
    .name = "QuillmarshUIBase_cl", .type = &VScript::TypeOf<QuillmarshUIBase_cl>, .methods = kUIBaseMethods};
// Bases and upcasts describe the same inheritance in two ways, by name and by pointer conversion,
// so they must be changed together. The records stand below the tables they use, because objects
// in one file are initialised in the order of their definitions.
const VScript::Class kDialogBase{.name = "QuillmarshDialogBase_cl",
                                 .type = &VScript::TypeOf<QuillmarshDialogBase_cl>,
                                 .methods = kDialogBaseMethods,
                                 .bases = kDialogBaseBases,
                                 .upcasts = kDialogBaseUpcasts};
// Concrete dialogs take their script name from the class's own kClassName, so the name is kept in
// one place; the two base classes spell theirs out.
const VScript::Class kQuickSlotDialog{.name = QuickSlotDialog_cl::kClassName,
                                      .type = &VScript::TypeOf<QuickSlotDialog_cl>,
                                      .methods = kQuickSlotMethods,
                                      .bases = kQuickSlotBases,
                                      .upcasts = kQuickSlotUpcasts};
// The bases come from the quick-slot table on purpose-neutral terms: it names just
// QuillmarshDialogBase_cl, which is the direct base here too. Methods and upcasts are the dialog's
// own.
const VScript::Class kChattingDialog{.name = ChattingDialog_cl::kClassName,
                                     .type = &VScript::TypeOf<ChattingDialog_cl>,
                                     .methods = kChattingMethods,
                                     .bases = kQuickSlotBases,
                                     .upcasts = kChattingUpcasts};
const VScript::Class kQuickMenuDialog{.name = QuickMenuDialog_cl::kClassName,
                                      .type = &VScript::TypeOf<QuickMenuDialog_cl>,
                                      .methods = kQuickMenuMethods,
                                      .bases = kQuickSlotBases,
                                      .upcasts = kQuickMenuUpcasts};
const VScript::Class kLargeHelpPopupDialog{.name = LargeHelpPopupDialog_cl::kClassName,
                                          .type = &VScript::TypeOf<LargeHelpPopupDialog_cl>,
                                          .methods = kLargeHelpPopupMethods,
                                          .bases = kQuickSlotBases,
                                          .upcasts = kLargeHelpPopupUpcasts};
const VScript::Class kTutorialDialog{.name = TutorialDialog_cl::kClassName,
                                     .type = &VScript::TypeOf<TutorialDialog_cl>,
                                     .methods = kTutorialMethods,
                                     .bases = kQuickSlotBases,
                                     .upcasts = kTutorialUpcasts};
const VScript::Class kCinemaTalkDialog{.name = CinemaTalkDialog_cl::kClassName,
                                       .type = &VScript::TypeOf<CinemaTalkDialog_cl>,
                                       .methods = kCinemaTalkMethods,
                                       .bases = kQuickSlotBases,
                                       .upcasts = kCinemaTalkUpcasts};
// The last of the dialog records. A further dialog needs the same set: a type entry, a method
// table, its own upcasts and a record that is declared in the header.
const VScript::Class kQuestAlramDialog{.name = QuestAlramDialog_cl::kClassName,
                                       .type = &VScript::TypeOf<QuestAlramDialog_cl>,
                                       .methods = kQuestAlramMethods,
                                       .bases = kQuickSlotBases,
                                       .upcasts = kQuestAlramUpcasts};
} // namespace ScriptClasses
