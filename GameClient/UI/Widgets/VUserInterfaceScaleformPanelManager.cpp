/*
 * Keeps panels alive by holding a reference to each, and passes the engine's per-frame callback on
 * to them. Panels enter through Add and leave by key or all at once.
 */
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"

#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanel.h"
#include "Platform/Engine/VisTimer.h"

#include <algorithm>

VUserInterfaceScaleformPanelManager& VUserInterfaceScaleformPanelManager::GetInstance()
{
    static VUserInterfaceScaleformPanelManager manager;
    return manager;
}

VUserInterfaceScaleformPanelManager::~VUserInterfaceScaleformPanelManager() = default;

void VUserInterfaceScaleformPanelManager::Add(VUserInterfaceScaleformPanel* panel)
{
    if (panel) m_panels.emplace_back(panel);
}

VUserInterfaceScaleformPanel* VUserInterfaceScaleformPanelManager::Find(int32_t key) const
{
    for (const auto& panel : m_panels)
    {
        if (panel->GetKey() == key) return panel.GetPtr();
    }
    return nullptr;
}

// Drops every panel with the key, while Find returns just the first.
void VUserInterfaceScaleformPanelManager::RemovePanelsOf(int32_t key)
{
    std::erase_if(m_panels,
                  [key](const VSmartPtr<VUserInterfaceScaleformPanel>& panel) { return panel->GetKey() == key; });
}

void VUserInterfaceScaleformPanelManager::Clear()
{
    // The swap empties the member list before any reference is released, so code run by a panel's
    // destruction sees an empty list instead of one half cleared.
    std::vector<VSmartPtr<VUserInterfaceScaleformPanel>> panels;
    panels.swap(m_panels);
}

void VUserInterfaceScaleformPanelManager::OnHandleCallback(IVisCallbackDataObject_cl*)
{
    const float frameTime = Vision::GetTimer()->GetTimeDifference();
    // A panel's update may remove panels; walk references of the list as it was.
    const std::vector<VSmartPtr<VUserInterfaceScaleformPanel>> panels = m_panels;
    // A panel removed during this loop still gets its update this once; one added during it waits
    // for the next frame.
    for (const auto& panel : panels)
        panel->Update(frameTime);
}
