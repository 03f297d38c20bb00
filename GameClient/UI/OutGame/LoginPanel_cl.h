#pragma once
// The login screen: the player types the account name and the password. The panel fills the movie's texts,
// remembers the account name when asked to, shows the Caps Lock state, sends the login request once the
// connection to the login server exists, and keeps the login button disabled while a request is outstanding.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LoginPanel_cl : public UIObjectOf<LoginPanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr int32_t kPanelType = 6;
    static constexpr float kLoginButtonDelay = 5.0f;

    explicit LoginPanel_cl(const std::string& movieFileName);
    ~LoginPanel_cl() override;

    static constexpr const char* kClassName = "LoginPanel_cl";
    static constexpr bool kShowsMessageBox = true;
    static const MovieCallbackRows<LoginPanel_cl> kCallbacks;
    void Initialize() override;
    void Deinitialize() override;
    void OnPanelUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void SetLoginButtonEnabled(bool enabled);
    // The movie then calls "enterlogin" as if its button was pressed.
    void ClickLogin();
    void EnterLogin(const char* account, const char* password);
    bool IsSaveIdTicked() const { return m_saveIdTicked; }
    bool HasPendingLogin() const { return m_loginPending; }

private:
    void OnEnterLogin(const VOnExternalInterfaceCall& call);
    void OnCheckLoginSaveID(const VOnExternalInterfaceCall& call);
    void OnClickCreditsBtn(const VOnExternalInterfaceCall& call);
    void OnClickExitBtn(const VOnExternalInterfaceCall& call);
    void OnUISoundCall(const VOnExternalInterfaceCall& call);
    void ShowCapsLockState();
    void SendPendingLogin();
    void DropPendingLogin();

    bool m_saveIdTicked = false;
    bool m_capsLockOn = false;
    float m_loginButtonReenableTime = 0.0f;
    // The login typed while the connection to the login server was not there yet; the password lives only
    // until the request is built, the wait ends or the panel is left, and is wiped then.
    bool m_loginPending = false;
    std::string m_pendingPassword;
};
