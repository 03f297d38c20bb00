#pragma once
// Every live world-space panel, updated each frame (while registered for the engine's per-frame callback) and
// found or removed by key. One process-wide manager.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

#include <cstdint>
#include <vector>

class VUserInterfaceScaleformPanel;

class VUserInterfaceScaleformPanelManager : public IVisCallbackHandler_cl
{
public:
    static VUserInterfaceScaleformPanelManager& GetInstance();
    // Defined where the panel class is complete: the panel list's destructor releases panels.
    ~VUserInterfaceScaleformPanelManager() override;

    // Takes a reference and appends the panel.
    void Add(VUserInterfaceScaleformPanel* panel);
    VUserInterfaceScaleformPanel* Find(int32_t key) const;
    void RemovePanelsOf(int32_t key);
    void Clear();
    int32_t GetPanelCount() const { return static_cast<int32_t>(m_panels.size()); }

    // The per-frame callback: every panel's Update with the engine timer's frame time, in creation order.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    std::vector<VSmartPtr<VUserInterfaceScaleformPanel>> m_panels;
};
