#pragma once
// The graphic settings before entering the world, over the character select screen: a private working copy
// of the graphic options, shown in the movie and edited by its callbacks; confirm and apply hand the
// differences to the option model, which applies and saves them; cancel takes the model's values back, close
// keeps the edits for the next opening. Never the current panel: its movie loads on layer 100 at the first
// opening.
#include "GameClient/Manager/CGraphicOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

#include <string>
#include <vector>

class OutGameOption : public UIObjectOf<OutGameOption, QuillmarshPanelBase_cl>
{
public:
    static constexpr const char* kClassName = "OutGameOption";
    static constexpr int32_t kLayer = 100;
    static const MovieCallbackRows<OutGameOption> kCallbacks;

    explicit OutGameOption(const std::string& movieFileName);

    void Initialize() override;
    void OnActivate() override;
    // Closing by the UI manager unloads the movie and hides the panel; the next opening starts anew.
    void OnDeactivate() override;

    void ShowPanel(bool show);
    // Shown by ShowPanel, whether its movie's root has arrived yet or not.
    bool GetVisible() const override { return m_shown; }
    const CGraphicOption& GetWorkingCopy() const { return m_workingCopy; }

    void onOutgameGraphicSettingStepSliderChange(const VOnExternalInterfaceCall& call);
    void onOutgameGraphicSettingDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void onOutgameGraphicSettingSliderChange(const VOnExternalInterfaceCall& call);
    void onOutgameReSetClick(const VOnExternalInterfaceCall& call);
    void onOutgameConfirmClick(const VOnExternalInterfaceCall& call);
    void onOutgameCancelClick(const VOnExternalInterfaceCall& call);
    void onOutgameApplyClick(const VOnExternalInterfaceCall& call);
    void onOutgameCloseClick(const VOnExternalInterfaceCall& call);

private:
    void CopyCurrentSettings();
    void SetTexts() const;
    void LoadSettings() const;
    void RefreshSelections() const;
    void CenterPanel();
    // Apply (or, with `cancel`, take back) what the working copy changed; saved when anything did.
    void ApplySettings(bool cancel);
    void ResetToDetectedPreset();

    // The supported window sizes, or the adapter's modes when there are none or in full screen.
    const std::vector<COptionManager::Resolution>& ResolutionList() const;
    void BuildDropdown(int32_t index) const;
    void SelectDropdown(int32_t index, int32_t choice) const;
    void SelectDetectedPreset();

    CGraphicOption m_workingCopy;
    bool m_shown = false;
};
