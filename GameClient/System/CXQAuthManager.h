#pragma once
// The sign-in hand-off. The client forwards a sign-in text to the game server in LOGIN_FOR_XQ (2,24): the
// publisher launcher's code from "--authCode" (launcher mode, 0) or the storefront's session ticket as
// hexadecimal text (Steam mode, 1, from "--steam"). The request goes out once per run, when the login scene
// reaches its login step (launcher mode) or in the first frame that has both the login step and the ticket
// (Steam mode). In Steam mode this object also owns the SteamManager, tells the publisher's launch-tracking
// library about the start, reads the launcher control library's texts and drives the cash shop in the
// storefront overlay. The sign-in text is a secret: it is never logged (the command-line parser hides it from
// the process's visible command line).

#include <cstdint>
#include <memory>
#include <string>

class CGeneral;
class SteamManager;
namespace Storefront
{
class PublisherLibrary;
}

class CXQAuthManager
{
public:
    static constexpr int32_t kModeLauncher = 0;
    static constexpr int32_t kModeSteam = 1;
    // Deployment settings: the publisher libraries, beside the executable.
    static constexpr const char* kTrackingLibraryFile = "QMLaunchTracker.so";
    static constexpr const char* kLauncherControlLibraryFile = "QMLauncherControl.so";

    static CXQAuthManager& GetInstance();

    CXQAuthManager();
    virtual ~CXQAuthManager();
    CXQAuthManager(const CXQAuthManager&) = delete;
    CXQAuthManager& operator=(const CXQAuthManager&) = delete;

    // Shuts the storefront down, drops the SteamManager and clears every member.
    void Reset();
    // The configuration whose command line, language and language index are used; CGeneral::GetInstance()
    // unless set. Not owned.
    void SetConfiguration(CGeneral* general);

    // Start-up's sign-in step: takes the mode from the command line, and in launcher mode the sign-in code; in
    // Steam mode starts the storefront and asks for the ticket. False when start-up must stop.
    bool StartUp();
    // The frame step (Steam mode): pumps the storefront callbacks and sends once ticket and login step are
    // there.
    void Update();
    void SendLogin();
    void ShutDown();
    // The login scene reached its login step.
    void OnLoginStep();

    void TrackGameLaunch();
    void ReadLauncherData();
    void FreeTrackingLibrary();

    // The cash shop in the storefront overlay: the shop key or button opens the wait box and asks the server
    // for the address, once while waiting; the server's answer opens it in the overlay.
    void OpenCashShop();
    void OnShopAddress(bool success, const char* address);
    void SetShopWaitBox(bool open);
    void OpenOverlayWebPage(const char* address);

    int32_t GetSignInMode() const { return m_iSignInMode; }
    bool IsSteamMode() const { return m_iSignInMode == kModeSteam; }
    bool IsSent() const { return m_bySent != 0; }
    bool IsReady() const { return m_byReady != 0; }
    bool IsShopWaiting() const { return m_byShopWait != 0; }
    const std::string& GetPersonaName() const { return m_strPersonaName; }
    const std::string& GetGameLanguage() const { return m_strGameLanguage; }
    uint64_t GetSteamID() const { return m_ui64SteamId; }
    const std::string& GetLauncherVersion() const { return m_strLauncherVersion; }
    const std::string& GetLauncherData() const { return m_strLauncherData; }
    SteamManager* GetSteamManager() const { return m_pSteamManager.get(); }

private:
    CGeneral& Configuration() const;
    void TakeCommandLine();
    bool StartSteam();

    std::unique_ptr<SteamManager> m_pSteamManager;
    int32_t m_iSignInMode = kModeLauncher;
    std::string m_strPersonaName;
    std::string m_strGameLanguage;
    uint64_t m_ui64SteamId = 0;
    std::string m_strSignInText;
    uint8_t m_bySent = 0;
    uint8_t m_byReady = 0;
    uint8_t m_byShopWait = 0;
    std::unique_ptr<Storefront::PublisherLibrary> m_pTrackingLibrary;
    std::string m_strLauncherVersion;
    std::string m_strLauncherData;
    CGeneral* m_pGeneral = nullptr;
};
