#pragma once
// One pooled map icon: an instance of an icon clip in a view's movie, reused for one entity after another. It sits
// in exactly one list of its cache at a time and remembers the frame and position its clip last received, so that
// nothing unchanged is sent again, also across its returns to the pool.
#include <cstdint>
#include <limits>

#include "Platform/UIRuntime/ScaleformList.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

class VUserInterfaceMapEntity;
class VUserInterfaceMapViewBase;

class VUserInterfaceMapIcon : public Scaleform::ListNode<VUserInterfaceMapIcon>
{
public:
    VUserInterfaceMapIcon(const VScaleformValue& clip, int32_t flagFrame, int32_t flagRange);
    virtual ~VUserInterfaceMapIcon();
    VUserInterfaceMapIcon(const VUserInterfaceMapIcon&) = delete;
    VUserInterfaceMapIcon& operator=(const VUserInterfaceMapIcon&) = delete;

    // Places and dresses the clip for the entity; `value` is the view's per-request number (the flag kinds use it).
    virtual void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) = 0;

    void LinkEntity(VUserInterfaceMapEntity* entity);
    void UnlinkEntity();

    VScaleformValue m_clip;
    int32_t m_flagFrame = 0;
    VUserInterfaceMapEntity* m_entity = nullptr;
    int32_t m_flagRange = 0;
    int32_t m_frame = -1;
    float m_lastX = std::numeric_limits<float>::max();
    float m_lastY = std::numeric_limits<float>::max();
    bool m_dataPending = true;

    // The common steps of every kind: the entity's position at the view's scale, then (after the kind's dressing)
    // the transformed position, sent only when it changed.
    static Scaleform::Render::Point MapPositionOf(const VUserInterfaceMapViewBase& view,
                                                  const VUserInterfaceMapEntity& entity);
    // The position in the view's layer coordinates; true when it differs from the last one sent, which it
    // then becomes.
    bool TakeNewPosition(const VUserInterfaceMapViewBase& view, const Scaleform::Render::Point& mapPosition,
                         Scaleform::Render::Point& moved);
    void SendPosition(const VUserInterfaceMapViewBase& view, const Scaleform::Render::Point& mapPosition);
    // Sends "gotoAndStop" when the frame differs from the field, which then takes it.
    void ShowFrame(int32_t frame, int32_t& field);
    // Sends "SetData" with the arguments and clears the pending flag.
    void SendData(const VScaleformValueArg& data);
    // The whole update of the kinds that only dress: the frame rule, the label data (made only when `send`
    // holds, so that an update that sends nothing allocates nothing), then the position.
    template <class MakeData>
    void Dress(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, int32_t frame,
               int32_t& field, bool send, MakeData makeData)
    {
        const Scaleform::Render::Point mapPosition = MapPositionOf(view, entity);
        ShowFrame(frame, field);
        if (send) SendData(makeData());
        SendPosition(view, mapPosition);
    }
};
