/*
 * Keeps the server list and the state of one pending choice, so that network code can fill them
 * and the panel's own calls can draw them. The list is emptied and refilled entry by entry, while
 * drawing is a separate step through RefreshServerList. The wait in the queue is held apart in a
 * small state record whose box id tells whether the queue box is up.
 */
#pragma once
// The server list: every game server with its load, a preselected server, the connect request for the
// chosen one, the queue box while the server keeps the player waiting, and the credits, exit and
// mobile-authentication buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/OutGame/ServerListEntry.h"

class ServerSelectPanel_cl : public UIObjectOf<ServerSelectPanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr int32_t kPanelType = 7;
    static constexpr int32_t kQueueBoxId = 18758;
    static constexpr float kQueueDotPeriod = 0.8f;

    explicit ServerSelectPanel_cl(const std::string& movieFileName);

    static constexpr const char* kClassName = "ServerSelectPanel_cl";
    static constexpr bool kShowsMessageBox = true;
    static const MovieCallbackRows<ServerSelectPanel_cl> kCallbacks;
    void Initialize() override;
    void Deinitialize() override;
    void OnPanelUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // This and AddServerEntry change only the vector and do not call RefreshServerList, so a
    // caller can load a whole list before it is drawn.
    void ClearServerList() { m_servers.clear(); }
    // No check for a server already listed: an entry added twice is stored twice.
    void AddServerEntry(const ServerListEntry& entry) { m_servers.push_back(entry); }
    void RefreshServerList();
    void UpdateMobileAuthButton();
    const ServerListEntry* FindServerEntry(int32_t serverNumber) const;
    void ShowEntryWait(int32_t queueNumber);
    void SetServerSelectButtonEnabled(bool enabled);
    void OpenMobileAuthBox(int64_t number);
    void SelectServer(int32_t serverNumber);

    // Refers to the live vector; adding an entry or clearing the list can invalidate iterators and
    // element references taken from it.
    const std::vector<ServerListEntry>& GetServers() const { return m_servers; }
    bool IsConnectRequested() const { return m_connectRequested; }
    void SetConnectRequested(bool requested) { m_connectRequested = requested; }
    // Box id 0 stands for no box, so no separate flag has to be kept in step with it.
    bool IsQueueBoxShown() const { return m_queue.boxId != 0; }
    int32_t GetQueueDotCount() const { return m_queue.dots; }

private:
    struct QueueState
    {
        int32_t boxId = 0;
        int32_t number = 0;
        int32_t dots = 0;
        std::u16string serverName;
        float timeMark = 0.0f;
    };

    void OnClickCreditsBtn(const VOnExternalInterfaceCall& call);
    void OnClickExitBtn(const VOnExternalInterfaceCall& call);
    void OnClickServerSelectBtn(const VOnExternalInterfaceCall& call);
    void OnUISoundCall(const VOnExternalInterfaceCall& call);
    void OnClickMobileAuthBtn(const VOnExternalInterfaceCall& call);
    std::u16string QueueText() const;
    void CloseQueueBox();
    void RefuseSelection(uint16_t popupId);

    std::vector<ServerListEntry> m_servers;
    bool m_connectRequested = false;
    bool m_mobileAuthRequested = false;
    QueueState m_queue;
};
