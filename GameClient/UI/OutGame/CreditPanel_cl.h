#pragma once
// The staff credits, played over the current out-game panel. Never the current panel: the first showing
// loads its movie on layer 100, and hiding keeps the movie loaded (the movie hides the credits itself).
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"

class CreditPanel_cl : public QuillmarshPanelBase_cl
{
public:
    static constexpr int32_t kPanelType = 9;
    static constexpr int32_t kLayer = 100;

    explicit CreditPanel_cl(const std::string& movieFileName);

    const char* GetClassName() const override { return "CreditPanel_cl"; }
    void Initialize() override;
    void RegisterCallbacks() override;
    void UnregisterCallbacks() override;
    void OnActivate() override;
    // Closing the overlay (the login scene's activation) unloads the movie: the next showing starts anew.
    void OnDeactivate() override;

    void ShowCredit(bool show);
    bool IsShowing() const { return m_showing; }

private:
    static const MovieCallback<CreditPanel_cl> kCallbacks[];

    bool m_showing = false;
};
