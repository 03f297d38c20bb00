#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
template <size_t N> QuillmarshUIBase_cl* SlotAt(const std::array<QuillmarshUIBase_cl*, N>& slots, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(N) ? slots[static_cast<size_t>(index)] : nullptr;
}
} // namespace

// The head-up display and the tooltip are drawn in the panel's own movie, so they live as its HUD widgets.
InGamePanel_cl::InGamePanel_cl(const std::string& movieFileName) : QuillmarshPanelBase_cl(movieFileName)
{
    SetHudWidget(kHudHeadUpDisplay, new HeadUpDisplay_cl);
    SetHudWidget(kHudTooltip, new ToolTip_cl);
}

HeadUpDisplay_cl* InGamePanel_cl::GetHeadUpDisplay() const
{
    return GetHudWidgetAs<HeadUpDisplay_cl>(kHudHeadUpDisplay);
}

InGamePanel_cl::~InGamePanel_cl() = default;

QuillmarshUIBase_cl* InGamePanel_cl::GetDialog(int32_t type) const
{
    if (m_dialogsUnloaded || m_noHud) return nullptr;
    return SlotAt(m_dialogs, type);
}

QuillmarshUIBase_cl* InGamePanel_cl::GetHudWidget(int32_t index) const
{
    if (m_noHud) return nullptr;
    return SlotAt(m_hudWidgets, index);
}

QuillmarshUIBase_cl* InGamePanel_cl::GetUIObject(int32_t index) const
{
    if (m_dialogsUnloaded) return nullptr;
    return index < kDialogTypeCount ? GetDialog(index) : GetHudWidget(index - kDialogTypeCount);
}

bool InGamePanel_cl::SetDialog(int32_t type, QuillmarshUIBase_cl* dialog)
{
    if (!dialog || type < 0 || type >= kDialogTypeCount || m_dialogs[static_cast<size_t>(type)]) return false;
    m_dialogs[static_cast<size_t>(type)] = dialog;
    AddChild(dialog);
    return true;
}

bool InGamePanel_cl::SetHudWidget(int32_t index, QuillmarshUIBase_cl* widget)
{
    if (!widget || index < 0 || index >= kHudWidgetCount || m_hudWidgets[static_cast<size_t>(index)]) return false;
    m_hudWidgets[static_cast<size_t>(index)] = widget;
    AddChild(widget);
    return true;
}

bool InGamePanel_cl::Toggle(int32_t type, bool show)
{
    QuillmarshUIBase_cl* dialog = GetDialog(type);
    if (!dialog) return false;
    dialog->SetVisible(show);
    return true;
}

// Entering the cursor mode while the pad drives the game gives the pad a focus panel to move over.
void InGamePanel_cl::ToggleUIMode(bool on)
{
    const bool entering = on && !m_uiMode;
    m_uiMode = on;
    if (!entering || COptionManager::GetInstance().GetUseGamePad() != 0) return;
    if (auto* play = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene("PlayScene")))
        play->SelectGamePadPanel();
}

void InGamePanel_cl::SetClearIcon(bool clear)
{
    if (clear) m_draggingIcon = false;
}

void InGamePanel_cl::SetWaitMessageVisible(bool visible)
{
    InvokeRoot("SetWaitMessageVisible", VScaleformValueArg{visible});
}

void InGamePanel_cl::DeleteCasualraidNotics()
{
    m_casualRaidNoticeTime = 0.0f;
}

void InGamePanel_cl::ShowTutorialEndButton(bool show)
{
    m_tutorialEndButton = show;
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

void InGamePanel_cl::SetNotics(const std::u16string& text, const std::vector<std::u16string>& extras)
{
    VScaleformValueArg args(static_cast<uint32_t>(1 + extras.size()));
    args.Set(0, OS::Utf16ToUtf8(text));
    for (size_t i = 0; i < extras.size(); ++i)
        args.Set(static_cast<uint32_t>(i + 1), OS::Utf16ToUtf8(extras[i]));
    InvokeRoot("SetNotics", args);
}

void InGamePanel_cl::GetContextMenuOrigin(float& x, float& y) const
{
    x = m_contextMenuOrigin[0];
    y = m_contextMenuOrigin[1];
}

void InGamePanel_cl::SetContextMenuOrigin(float x, float y)
{
    m_contextMenuOrigin[0] = x;
    m_contextMenuOrigin[1] = y;
}

void InGamePanel_cl::GetDivideBoxOrigin(float& x, float& y) const
{
    x = m_divideBoxOrigin[0];
    y = m_divideBoxOrigin[1];
}

void InGamePanel_cl::SetDivideBoxOrigin(float x, float y)
{
    m_divideBoxOrigin[0] = x;
    m_divideBoxOrigin[1] = y;
}

InGamePanel_cl* GetInGamePanel()
{
    return dynamic_cast<InGamePanel_cl*>(FindPanel(InGamePanel_cl::kName));
}
