#include "GameClient/UI/OutGame/CreditPanel_cl.h"

#include "GameClient/UI/Framework/UIEnvironment.h"

const MovieCallback<CreditPanel_cl> CreditPanel_cl::kCallbacks[] = {
    MovieCallback<CreditPanel_cl>::Load("onLoadCreditScene"),
};

CreditPanel_cl::CreditPanel_cl(const std::string& movieFileName) : QuillmarshPanelBase_cl(movieFileName)
{
    SetPanelType(kPanelType);
}

void CreditPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName("CreditPanel");
}

void CreditPanel_cl::RegisterCallbacks()
{
    QuillmarshPanelBase_cl::RegisterCallbacks();
    RegisterMovieCallbacks(kCallbacks);
}

void CreditPanel_cl::UnregisterCallbacks()
{
    UnregisterMovieCallbacks(kCallbacks);
    QuillmarshPanelBase_cl::UnregisterCallbacks();
}

void CreditPanel_cl::OnActivate()
{
    if (!LoadScaleformMovie()) return;
    const UIEnvironment& environment = GetUIEnvironment();
    SetSize(environment.screenWidth, environment.screenHeight);
    SetMovieDepth(kLayer);
}

void CreditPanel_cl::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    if (!IsLoaded()) m_showing = false;
}

void CreditPanel_cl::ShowCredit(bool show)
{
    if (show == m_showing) return;
    m_showing = show;
    if (show) OnActivate();
    InvokeRoot("ShowCredit", VScaleformValueArg{show});
}
