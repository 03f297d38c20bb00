#include "GameClient/UI/OutGame/LoadingPanel_cl.h"

#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

const MovieCallbackRows<LoadingPanel_cl> LoadingPanel_cl::kCallbacks = {
    MovieCallback<LoadingPanel_cl>::Load("onLoadLoadingContainer"),
    {"onLoadingFinish", MovieCallback<LoadingPanel_cl>::kAnyArgs, &LoadingPanel_cl::OnLoadingFinish},
};

LoadingPanel_cl::LoadingPanel_cl(const std::string& movieFileName) : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

void LoadingPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName("LoadingPanel");
}

void LoadingPanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    m_loadingFinished = false;
    m_firstUpdateDone = false;
}

void LoadingPanel_cl::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    SetVisible(false);
    m_imageName.clear();
    m_tipText.clear();
}

void LoadingPanel_cl::SetProgress(uint32_t percent)
{
    InvokeRoot("SetProgess", VScaleformValueArg{percent});
}

void LoadingPanel_cl::SetBattleInfo(int32_t title, const std::u16string& text,
                                    const std::vector<LoadingUserEntry>& users)
{
    m_battleTitle = title;
    m_battleText = text;
    m_users = users;
}

void LoadingPanel_cl::OnPanelUpdate()
{
    if (m_firstUpdateDone || GetCurrentPanel() != this) return;
    m_firstUpdateDone = true;
    SetVisible(true);
    InvokeRoot("Open", VScaleformValueArg{m_mode == kBattleMode});
    const CLoadingTipManager& tips = CLoadingTipManager::GetInstance();
    if (m_mode == kBattleMode)
    {
        SendBattleInfo();
        tips.PickTipFor(m_battleTipKey, m_tipText, m_imageName);
    }
    else
        tips.PickTip(m_tipText, m_imageName);
    if (!m_imageName.empty() && !m_tipText.empty())
    {
        InvokeRoot("SetImg", VScaleformValueArg{m_imageName});
        InvokeRoot("SetText", VScaleformValueArg{m_tipText});
    }
    SetProgress(0);
}

void LoadingPanel_cl::SendBattleInfo() const
{
    InvokeRoot("SetBattleTitle", VScaleformValueArg{m_battleTitle});
    InvokeRoot("SetBattleText", VScaleformValueArg{m_battleText});
    VScaleformMovieInstance* movie = GetMovieInstance();
    VScaleformValue users;
    if (!movie || !movie->CreateArray(users)) return;
    for (const LoadingUserEntry& user : m_users)
    {
        VScaleformValue entry;
        if (!movie->CreateObject(entry)) continue;
        entry.SetMember("sUserName", VScaleformValue(user.userName));
        entry.SetMember("nCharacter", VScaleformValue(user.CharacterNumber()));
        users.PushBack(entry);
    }
    InvokeRoot("SetUserInfo", VScaleformValueArg{users});
}
