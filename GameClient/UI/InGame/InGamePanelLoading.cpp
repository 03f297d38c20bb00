// The in-game panel's movie loading: the game container loads the movie of each dialog and widget as its child
// when the panel invokes its "UILoad", and the child hands over its root clip on a later frame.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Manager/CMyRoomMgr.h"

#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The container's own effect movies, loaded with it unless every movie is.
constexpr const char* kContainerEffects[] = {"hiddenquest", "levelup", "specialbuff", "partyWaitingMessage"};
constexpr uint16_t kDivideTextIds[] = {405, 1, 2, 2};
constexpr size_t kDivideTextCapacity = 80;
constexpr const char* kNotListed = "_None_";

int32_t LoadMode()
{
    return GetUIEnvironment().inGameUILoadMode;
}

// The developer setting file lists a slot unless its key is absent or holds exactly "_None_".
bool IsListedInSettingFile(const std::string& file, const char* section, const std::string& key)
{
    return OS::GetPrivateProfileString(section, key, kNotListed, file) != kNotListed;
}
} // namespace

bool InGamePanel_cl::InvokeContainer(const VScaleformValue& container, const char* function,
                                     const VScaleformValueArg& args)
{
    if (!container.IsUndefined()) return container.Apply(function, args);
    return InvokeRoot(function, args);
}

bool InGamePanel_cl::UILoad(int32_t type, const VScaleformValue& container)
{
    if (!IsIndexInRange("InGamePanel_cl::UILoad", type, kDialogTypeCount)) return false;
    return LoadSlot(type, container);
}

bool InGamePanel_cl::UILoadHUD(int32_t index, const VScaleformValue& container)
{
    if (!IsIndexInRange("InGamePanel_cl::UILoadHUD", index, kHudWidgetCount)) return false;
    return LoadSlot(kDialogTypeCount + index, container);
}

void InGamePanel_cl::LoadHUDOnce(QuillmarshUIBase_cl& widget, int32_t index)
{
    if (widget.HasFlashRoot() || (widget.GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved)) return;
    widget.ReserveToggle(2, index, nullptr);
    UILoadHUD(index);
}

// The object's callbacks are in the registry before its movie can call them. A load already asked for and not
// yet arrived refuses as a loaded one does, so that no second child and no second registration are made.
bool InGamePanel_cl::LoadSlot(int32_t index, const VScaleformValue& container)
{
    QuillmarshUIBase_cl* object = m_objects[static_cast<size_t>(index)];
    if (!object || object->HasFlashRoot() || m_loadRequested[static_cast<size_t>(index)]) return false;
    object->RegisterCallbacks();
    for (const std::u16string& movie : object->GetMovieNames())
        InvokeContainer(container, "UILoad", VScaleformValueArg{GetMovieExtension(), OS::Utf16ToUtf8(movie)});
    m_loadRequested[static_cast<size_t>(index)] = !object->GetMovieNames().empty();
    object->OnMovieReady();
    object->Initialize();
    return true;
}

void InGamePanel_cl::UILoadByType(uint32_t mask, const VScaleformValue& container)
{
    const int32_t mode = LoadMode();
    if (mode == kLoadModeSettingFile) return;
    auto load = [&](int32_t index)
    {
        QuillmarshUIBase_cl* object = m_objects[static_cast<size_t>(index)];
        if (!object || object->HasFlashRoot()) return;
        if (mode == kLoadModeAll || (object->GetOptionFlags() & mask) != 0) LoadSlot(index, container);
    };
    for (int32_t index = kDialogTypeCount; index < kSlotCount; ++index)
        load(index);
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
        load(type);
}

void InGamePanel_cl::UILoadFromSettingFile(const VScaleformValue& container)
{
    const std::string file = GetUIEnvironment().startupDirectory + "/" + kLoadSettingFile;
    std::vector<int32_t> dialogs;
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
        if (IsListedInSettingFile(file, "DialogLoadSetting", "Dialog_" + std::to_string(type))) dialogs.push_back(type);
    std::vector<int32_t> widgets;
    for (int32_t index = 0; index < kHudWidgetCount; ++index)
        if (IsListedInSettingFile(file, "UILoadSetting", "UI_" + std::to_string(index))) widgets.push_back(index);
    for (const int32_t type : dialogs)
        UILoad(type, container);
    for (const int32_t index : widgets)
        UILoadHUD(index, container);
}

void InGamePanel_cl::UIUnLoad(QuillmarshDialogBase_cl* dialog)
{
    if (!dialog) return;
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        if (m_objects[static_cast<size_t>(type)] != dialog) continue;
        if (dialog->IsOpen()) dialog->SetVisible(false);
        m_loadRequested[static_cast<size_t>(type)] = false;
    }
    for (const std::u16string& movie : dialog->GetMovieNames())
        InvokeRoot("UIUnLoad", VScaleformValueArg{OS::Utf16ToUtf8(movie)});
    // The clips may have been kept by the panel or by the dialog itself.
    for (const std::string& clip : dialog->GetExtraClipNames())
    {
        RemoveDictionaryEntry(clip);
        dialog->RemoveDictionaryEntry(clip);
    }
    RemoveDictionaryEntry(dialog->GetRootClipName());
    dialog->RemoveDictionaryEntry(dialog->GetRootClipName());
    dialog->UnregisterCallbacks();
    dialog->Deinitialize();
}

void InGamePanel_cl::LoadContainerEffects(const VScaleformValue& container)
{
    VScaleformValueArg args(1 + static_cast<uint32_t>(std::size(kContainerEffects)));
    args.Set(0, VScaleformValue(GetMovieExtension()));
    for (size_t i = 0; i < std::size(kContainerEffects); ++i)
        args.Set(static_cast<uint32_t>(i + 1), VScaleformValue(kContainerEffects[i]));
    InvokeContainer(container, "UILoad", args);
}

void InGamePanel_cl::OnGameContainerLoaded(const VScaleformValue& container)
{
    CMyRoomMgr::GetInstance().SetMyRoomTexts(container);
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kDivideTextIds)));
    for (size_t i = 0; i < std::size(kDivideTextIds); ++i)
        texts.Set(static_cast<uint32_t>(i),
                  VScaleformValue(GetUIString(kDivideTextIds[i]).substr(0, kDivideTextCapacity - 1)));
    InvokeContainer(container, "setDivideText", texts);
    InvokeContainer(container, "SetTooltipLoad", VScaleformValueArg());
    switch (LoadMode())
    {
    case kLoadModeAll:
        InvokeContainer(container, "OnGameUIAllLoad", VScaleformValueArg{GetMovieExtension()});
        break;
    case kLoadModeSettingFile:
        LoadContainerEffects(container);
        UILoadFromSettingFile(container);
        break;
    default:
        LoadContainerEffects(container);
        UILoadByType(kLoadWithContainer, container);
        break;
    }
    SetNumberFormat(container);
}

void InGamePanel_cl::SetNumberFormat(const VScaleformValue& container)
{
    InvokeContainer(container, "SetNumberFormat",
                    VScaleformValueArg{VScaleformValue(GetUIEnvironment().thousandSeparator), VScaleformValue(0)});
}

// A child that does not arrive would keep its object waiting for good: the object may ask again, and a toggle
// that waited for the movie is dropped.
void InGamePanel_cl::OnChildMovieLoadError(const std::u16string& movieName)
{
    for (int32_t index = 0; index < kSlotCount; ++index)
    {
        QuillmarshUIBase_cl* object = m_objects[static_cast<size_t>(index)];
        if (!object || !m_loadRequested[static_cast<size_t>(index)]) continue;
        for (const std::u16string& movie : object->GetMovieNames())
        {
            if (!OS::EqualsIgnoreCase(OS::Utf16ToUtf8(movie), OS::Utf16ToUtf8(movieName))) continue;
            m_loadRequested[static_cast<size_t>(index)] = false;
            object->CancelToggleReservation();
            break;
        }
    }
}
