#pragma once
// Dialog type 41 of the in-game panel (movie "optionSetting"): the options of a player in the world, on six
// pages (1 mode and camera, 2 game, 3 graphic, 4 sound, 5 keys, 6 chat). The dialog keeps no option of its
// own: the pages other than the graphic page edit the option model's objects at once, and the dialog keeps a
// baseline copy of each to tell what changed and to revert; the graphic page edits a working copy that reaches
// the option model only when it is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Manager/CChattingOption.h"
#include "GameClient/Manager/CControlOption.h"
#include "GameClient/Manager/CGameOption.h"
#include "GameClient/Manager/CGraphicOption.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/CSoundOption.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class OptionDialog_cl : public UIObjectOf<OptionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "OptionDialog_cl";
    static constexpr int32_t kDialogType = 41;
    static constexpr DialogSlot kSlot{{u"optionSetting"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "OptionDialog";
    static constexpr const char* kLoadCallback = "onLoadOptionSetting";
    static const MovieCallbackRows<OptionDialog_cl> kCallbacks;

    enum Page : int32_t
    {
        kControlPage = 1,
        kGamePage = 2,
        kGraphicPage = 3,
        kSoundPage = 4,
        kKeyPage = 5,
        kChatPage = 6,
        kPageCount = 6,
    };

    void Open(VTypedObject* arg) override;
    void Close() override;

    // Sends the current values of one page to the movie; another page does nothing.
    void InitPage(int32_t page);
    // The graphic page's working copy takes the stored values; null does nothing.
    void SetGraphicWorkingCopy(const CGraphicOption* option);
    // An accepted capture of the screenshot key (page 2) or of a key action (page 5); null text or another page
    // does nothing.
    void ShowKeyboardBinding(int32_t page, int32_t action, const char16_t* text);
    void ShowPadBinding(int32_t page, int32_t action, const char16_t* text);
    // Revert: the pages that changed take their baselines back (unapplied graphic edits are dropped). Commit: the
    // consumers of the changed options are told, only the changed pages are saved, and the committed state
    // becomes the baseline.
    void ApplyChanges(bool revert);

    // The sound page's channel switch and volume: stored first, then the playing sounds follow at once.
    void SetSoundSwitch(int32_t channel, bool on);
    void SetSoundVolume(int32_t channel, int32_t volume);

    // A chat page text entry (0 to 18) shows its stored text.
    void SendMacroEntry(int32_t entry) const;

    int32_t GetSelectedTab() const { return m_selectedTab; }
    // The page the next opening shows; an open dialog shows the page at once.
    void SetPageToOpen(int32_t page) { m_selectedTab = page; }
    void SelectPage(int32_t page)
    {
        m_selectedTab = page;
        InvokeRoot("SetSelectTab", VScaleformValueArg{m_selectedTab});
    }
    const CGraphicOption& GetGraphicWorkingCopy() const { return m_graphicWorking; }

private:
    void _OnOptionSettingTab(const VOnExternalInterfaceCall& call);
    void _OnApplyClick(const VOnExternalInterfaceCall& call);
    void _OnConfirmClick(const VOnExternalInterfaceCall& call);
    void _OnCancelClick(const VOnExternalInterfaceCall& call);
    void _OnReSetClick(const VOnExternalInterfaceCall& call);
    void _OnGameSettingResetClick(const VOnExternalInterfaceCall& call);
    void _OnGraphicSettingResetClick(const VOnExternalInterfaceCall& call);
    void _OnKeySettingResetClick(const VOnExternalInterfaceCall& call);
    void _OnChattingSettingResetClick(const VOnExternalInterfaceCall& call);
    void _OnCameraSettingDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void _OnGameSettingDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void _OnGameSettingSliderChange(const VOnExternalInterfaceCall& call);
    void _OnGameSettingRadioBtnSettingChange(const VOnExternalInterfaceCall& call);
    void _OnGameSettingFilepathBtnClick(const VOnExternalInterfaceCall& call);
    void _OnGameSettingInputClick(const VOnExternalInterfaceCall& call);
    void _OnGameSettingInputPadClick(const VOnExternalInterfaceCall& call);
    void _OnGraphicSettingDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void _OnGraphicSettingSliderChange(const VOnExternalInterfaceCall& call);
    void _OnGraphicSettingStepSliderChange(const VOnExternalInterfaceCall& call);
    void _OnSoundSettingCheckToggle(const VOnExternalInterfaceCall& call);
    void _OnSoundSettingSliderChange(const VOnExternalInterfaceCall& call);
    void _OnKeySettingInputClick(const VOnExternalInterfaceCall& call);
    void _OnKeySettingInputPadClick(const VOnExternalInterfaceCall& call);
    void _OnChattingSettingDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void _OnChattingSettingSliderChange(const VOnExternalInterfaceCall& call);
    void _OnChattingSettingStepSliderChange(const VOnExternalInterfaceCall& call);
    void _OnChattingSettingMacroInput(const VOnExternalInterfaceCall& call);
    void _OnColorPickerClick(const VOnExternalInterfaceCall& call);
    void _OnColorPickerConfirmClick(const VOnExternalInterfaceCall& call);

    // The baselines and the graphic working copy take the option model's objects.
    void CopyStoredOptions();
    void SendStaticTexts() const;
    // The dialog's object of a page: its baseline, or the graphic working copy.
    const COptionBase* PageObject(int32_t page) const;
    void RevertPages(const bool (&changed)[kPageCount + 1]);
    void CommitPages(const bool (&changed)[kPageCount + 1]);
    // The in-game panel's toggle closes the dialog, so that its cursor and input locks go with it.
    void CloseThroughPanel();

    void InitControlPage() const;
    void InitGamePage() const;
    void InitGraphicPage();
    void InitSoundPage() const;
    void InitKeyPage() const;
    void InitChatPage() const;
    // While "EvadeFromMoveKey" is on, "EvadeAfterDash" is on and its drop-down is shown disabled.
    void ApplyEvadeCoupling() const;
    void SendGameInput() const;
    void SendGameFilePath() const;
    void SendKeyRow(int32_t action, const std::u16string& keyText, const std::u16string& padText) const;
    void SelectGraphicControls() const;
    void SelectGraphicStepSliders() const;
    void SelectGraphicPreset(int32_t preset) const;
    void SendResolutionList() const;
    void ChangeGraphicScreenMode(int32_t mode);
    void ChangeGraphicResolution(int32_t index);
    void ResetGraphicToDetectedPreset();
    void ConfirmLanguage(int32_t item);
    // The music is audible: master and background switches on and both volumes at least 1.
    void ApplyBackgroundMusic() const;

    CControlOption m_controlBaseline;
    CGameOption m_gameBaseline;
    CSoundOption m_soundBaseline;
    CKeyOption m_keyBaseline;
    CChattingOption m_chatBaseline;
    CGraphicOption m_graphicWorking;
    // 0 until the first opening, then kept from one opening to the next.
    int32_t m_selectedTab = 0;
    // The fixed texts go to the movie at the first opening only.
    bool m_staticTextsSent = false;
};
