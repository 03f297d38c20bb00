#include "GameClient/System/CXQAuthManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/AdapterMacText.h"
#include "GameClient/System/SteamManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Processes.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Storefront/PublisherLibrary.h"

namespace
{
constexpr const char* kNoLocalAddress = "0.0.0.0";
// The box that waits for the shop's address; answering it allows another shop request.
constexpr uint16_t kShopWaitBox = 49240;
constexpr int32_t kClientValue = 10000003;
// The record's fields, each one shorter than its buffer for the terminator.
constexpr size_t kSignInTextUnits = 1024;
constexpr size_t kLanguageBytes = 128;
constexpr size_t kPersonaNameBytes = 129;
constexpr size_t kLauncherDataBytes = 1029;

// Cuts UTF-8 text to at most the given bytes without splitting a character.
std::string CutUtf8(const std::string& text, size_t bytes)
{
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::u16string CutUtf16(std::u16string text, size_t units)
{
    if (text.size() <= units) return text;
    // Keep a surrogate pair whole.
    const bool splitsPair = text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF;
    text.resize(splitsPair ? units - 1 : units);
    return text;
}

std::string PublisherLibraryPath(const char* fileName)
{
    return OS::GetExecutableDirectory() + "/" + fileName;
}

// Copies a text that a launcher library entry hands out, then gives it back to the library.
void ReadLauncherText(Storefront::PublisherLibrary& library, const char* entry, std::string& target)
{
    int32_t status = -1;
    const char* text = nullptr;
    if (library.CallTextEntry(entry, status, text) != Storefront::PublisherLibrary::CallResult::Returned || status != 0)
        return;
    target = text ? text : "";
    library.FreeData(text);
}
} // namespace

CXQAuthManager& CXQAuthManager::GetInstance()
{
    return KeptInstance<CXQAuthManager>::Get();
}

CXQAuthManager::CXQAuthManager()
{
    Reset();
}

CXQAuthManager::~CXQAuthManager()
{
    Reset();
}

void CXQAuthManager::Reset()
{
    if (m_pSteamManager) m_pSteamManager->Shutdown();
    m_pSteamManager.reset();
    m_iSignInMode = kModeLauncher;
    m_strPersonaName.clear();
    m_strGameLanguage.clear();
    m_ui64SteamId = 0;
    m_strSignInText.clear();
    m_bySent = 0;
    m_byReady = 0;
    m_byShopWait = 0;
    m_pTrackingLibrary.reset();
    m_strLauncherVersion.clear();
    m_strLauncherData.clear();
}

void CXQAuthManager::SetConfiguration(CGeneral* general)
{
    m_pGeneral = general;
}

CGeneral& CXQAuthManager::Configuration() const
{
    return m_pGeneral ? *m_pGeneral : *CGeneral::GetInstance();
}

void CXQAuthManager::TakeCommandLine()
{
    const CGeneral& general = Configuration();
    m_iSignInMode = general.GetSignInMode() == kModeSteam ? kModeSteam : kModeLauncher;
    // In Steam mode the storefront's ticket is the only sign-in text; a launcher code beside "--steam" is not
    // the player's and must not reach the server.
    m_strSignInText = IsSteamMode() ? std::string() : general.GetAuthCode();
}

bool CXQAuthManager::StartUp()
{
    TakeCommandLine();
    if (!IsSteamMode()) return true;
    if (!StartSteam()) return false;
    TrackGameLaunch();
    ReadLauncherData();
    return true;
}

bool CXQAuthManager::StartSteam()
{
    if (!m_pSteamManager) m_pSteamManager = std::make_unique<SteamManager>();
    if (!m_pSteamManager->Initialize()) return false;
    m_pSteamManager->GetPersonaName(m_strPersonaName);
    m_pSteamManager->GetGameLanguage(Configuration(), m_strGameLanguage);
    m_ui64SteamId = m_pSteamManager->GetSteamID();
    return m_pSteamManager->RequestAuthTicket();
}

void CXQAuthManager::TrackGameLaunch()
{
    m_pTrackingLibrary = Storefront::PublisherLibrary::Load(PublisherLibraryPath(kTrackingLibraryFile));
    if (m_pTrackingLibrary) m_pTrackingLibrary->TrackGameLaunch(m_ui64SteamId);
}

void CXQAuthManager::ReadLauncherData()
{
    const auto library = Storefront::PublisherLibrary::Load(PublisherLibraryPath(kLauncherControlLibraryFile));
    if (!library) return;
    ReadLauncherText(*library, "io_Begin", m_strLauncherData);
    ReadLauncherText(*library, "io_Version", m_strLauncherVersion);
}

void CXQAuthManager::FreeTrackingLibrary()
{
    m_pTrackingLibrary.reset();
}

void CXQAuthManager::ShutDown()
{
    if (IsSteamMode()) FreeTrackingLibrary();
}

void CXQAuthManager::Update()
{
    if (!m_pSteamManager) return;
    m_pSteamManager->RunCallbacks();
    if (m_strSignInText.empty() && m_pSteamManager->HasTicketResponse())
        m_strSignInText = m_pSteamManager->GetTicketText();
    if (!m_strSignInText.empty() && m_byReady) SendLogin();
}

void CXQAuthManager::OnLoginStep()
{
    if (IsSteamMode())
        m_byReady = 1;
    else
        SendLogin();
}

void CXQAuthManager::SendLogin()
{
    if (m_strSignInText.empty() || m_bySent) return;
    STXQLoginInfo request;
    request.loginToken = CutUtf16(OS::Utf8ToUtf16(m_strSignInText), kSignInTextUnits);
    char address[16] = {};
    CPacketParser::ClientSocket().GetLocalAddress(address);
    GetAdapterMacText(address[0] == '\0' ? kNoLocalAddress : address, request.macAddress);
    request.value1 = kClientValue;
    request.value2 = 0;
    if (IsSteamMode())
    {
        request.flag = 1;
        request.loginText1 = CutUtf8(m_strGameLanguage, kLanguageBytes);
        request.loginText2 = CutUtf8(m_strPersonaName, kPersonaNameBytes);
        request.loginText3 = CutUtf8(m_strLauncherData, kLauncherDataBytes);
    }
    request.value3 = static_cast<int16_t>(Configuration().m_iLanguageIndex);
    CPacketParser::ClientSocket().send_eSUB_CMD_LOGIN_FOR_XQ(request);
    m_bySent = 1;
}

void CXQAuthManager::OpenCashShop()
{
    if (!IsSteamMode() || m_byShopWait) return;
    SetShopWaitBox(true);
    CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_GET_URL();
}

void CXQAuthManager::OnShopAddress(bool success, const char* address)
{
    if (!IsSteamMode() || !m_byShopWait || !success) return;
    SetShopWaitBox(false);
    if (address && *address) OpenOverlayWebPage(address);
}

void CXQAuthManager::SetShopWaitBox(bool open)
{
    m_byShopWait = open ? 1 : 0;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    if (open)
        box->OpenPopup(kShopWaitBox, kShopWaitBox,
                       [this](int32_t)
                       {
                           m_byShopWait = 0;
                           return true;
                       });
    else
        box->CloseIfOpen(kShopWaitBox);
}

void CXQAuthManager::OpenOverlayWebPage(const char* address)
{
    if (IsSteamMode() && m_pSteamManager) m_pSteamManager->OpenOverlayWebPage(address);
}
