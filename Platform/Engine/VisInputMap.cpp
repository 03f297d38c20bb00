/*
 * Keeps the trigger mappings in one flat table and reads them on demand. The mapping calls build a
 * Mapping and hand it to Place, which writes a slot and has ListDevices rebuild the device list.
 * GetTriggerState takes the sign of GetTrigger, which asks ReadMapping for each alternative and
 * caches nothing. Devices are held as plain pointers, so a device must stay alive while a mapping
 * refers to it.
 */
#include "Platform/Engine/VisInputMap.h"

#include "Platform/Engine/VisInput.h"

#include <algorithm>

// A negative trigger count becomes 0 and an alternative count below 1 becomes 1. The table is
// sized from the clamped members, which relies on both counts being declared before m_mappings.
VInputMap::VInputMap(int32_t triggerCount, int32_t alternativeCount)
    : m_triggerCount(std::max(triggerCount, 0)), m_alternativeCount(std::max(alternativeCount, 1)),
      m_mappings(static_cast<size_t>(m_triggerCount) * static_cast<size_t>(m_alternativeCount))
{
}

VInputMap::Mapping* VInputMap::Slot(int32_t trigger, int32_t alternative)
{
    // The alternative is checked on its own because one too large would otherwise land in the next
    // trigger's row.
    if (trigger < 0 || trigger >= m_triggerCount || alternative < 0 || alternative >= m_alternativeCount)
        return nullptr;
    // Rows are triggers: with 3 alternatives each, trigger 2, alternative 1 is entry 2 * 3 + 1 =
    // 7.
    return &m_mappings[static_cast<size_t>(trigger) * m_alternativeCount + alternative];
}

int32_t VInputMap::Place(int32_t trigger, int32_t alternative, const Mapping& mapping, int32_t* outIndex)
{
    int32_t placed = -1;
    // An explicit alternative overwrites whatever mapping it held; a negative one searches for a
    // free slot instead.
    if (alternative >= 0)
    {
        if (Mapping* slot = Slot(trigger, alternative))
        {
            *slot = mapping;
            placed = alternative;
        }
    }
    else
    {
        // The lowest free slot wins. An out-of-range trigger gets null for each candidate, so
        // `placed` stays -1.
        for (int32_t candidate = 0; candidate < m_alternativeCount && placed < 0; ++candidate)
        {
            Mapping* slot = Slot(trigger, candidate);
            if (slot && slot->kind == Kind::None)
            {
                *slot = mapping;
                placed = candidate;
            }
        }
    }
    // A failed placement has changed no slot, so the device list still holds.
    if (placed >= 0) ListDevices();
    if (outIndex) *outIndex = placed;
    return placed;
}

int32_t VInputMap::MapInputDeviceControlValue(int32_t trigger, int32_t alternative, IVInputDevice& device,
                                              uint32_t control, float threshold, int32_t* outIndex, bool)
{
    return Place(trigger, alternative, Mapping{Kind::Value, &device, control, 0, threshold}, outIndex);
}

int32_t VInputMap::MapInputDeviceControlValueSingleHit(int32_t trigger, int32_t alternative, IVInputDevice& device,
                                                       uint32_t control, int32_t, int32_t* outIndex)
{
    return Place(trigger, alternative, Mapping{Kind::SingleHit, &device, control, 0, 0.0f}, outIndex);
}

int32_t VInputMap::MapInputDeviceControlAxis(int32_t trigger, int32_t alternative, IVInputDevice& device,
                                             uint32_t negativeControl, uint32_t positiveControl, float threshold,
                                             int32_t* outIndex)
{
    // Mapping takes the positive control first, the reverse of this method's parameter order.
    return Place(trigger, alternative, Mapping{Kind::Axis, &device, positiveControl, negativeControl, threshold},
                 outIndex);
}

int32_t VInputMap::MapInputDeviceControl(int32_t trigger, IVInputDevice& device, uint32_t control,
                                         const VInputOptions& options)
{
    // A once-per-frame mapping reads only 0 or 1, so dead zone and sensitivity are not passed on.
    if (options.m_bOncePerFrame)
        return MapInputDeviceControlValueSingleHit(trigger, options.m_iAlternative, device, control,
                                                   options.m_iSingleHitType);
    Mapping mapping{Kind::Value, &device, control, 0, options.m_fDeadZone, options.m_fSensitivity};
    return Place(trigger, options.m_iAlternative, mapping, nullptr);
}

int32_t VInputMap::MapInputDeviceControlAxis(int32_t trigger, IVInputDevice& device, uint32_t negativeControl,
                                             uint32_t positiveControl, const VInputOptions& options)
{
    Mapping mapping{Kind::Axis, &device, positiveControl, negativeControl, options.m_fDeadZone,
                    options.m_fSensitivity};
    return Place(trigger, options.m_iAlternative, mapping, nullptr);
}

void VInputMap::UnmapTrigger(int32_t trigger)
{
    // An out-of-range trigger yields null slots, so nothing is cleared.
    for (int32_t alternative = 0; alternative < m_alternativeCount; ++alternative)
        if (Mapping* slot = Slot(trigger, alternative)) *slot = Mapping{};
    ListDevices();
}

void VInputMap::ListDevices()
{
    m_devices.clear();
    for (const Mapping& mapping : m_mappings)
        if (mapping.kind != Kind::None && std::ranges::find(m_devices, mapping.device) == m_devices.end())
            m_devices.push_back(mapping.device);
}

float VInputMap::ReadMapping(const Mapping& mapping)
{
    const auto past = [&](uint32_t control)
    {
        const float value = mapping.device->GetControlValue(control);
        // The comparison is strict and the full value passes: with threshold 0.2, a reading of 0.2
        // gives 0 and 0.5 gives 0.5, not 0.3.
        return value > mapping.threshold ? value : 0.0f;
    };
    switch (mapping.kind)
    {
    case Kind::Value:
        return past(mapping.control) * mapping.scale;
    case Kind::SingleHit:
        return mapping.device->WasPressedThisFrame(mapping.control) ? 1.0f : 0.0f;
    case Kind::Axis:
        // With threshold 0.2 and scale 2, positive 0.75 against negative 0.25 gives (0.75 - 0.25)
        // * 2 = 1.
        return (past(mapping.control) - past(mapping.negativeControl)) * mapping.scale;
    case Kind::None:
        break;
    }
    return 0.0f;
}

float VInputMap::GetTrigger(int32_t trigger) const
{
    if (trigger < 0 || trigger >= m_triggerCount) return 0.0f;
    float strongest = 0.0f;
    for (int32_t alternative = 0; alternative < m_alternativeCount; ++alternative)
    {
        const Mapping& mapping = m_mappings[static_cast<size_t>(trigger) * m_alternativeCount + alternative];
        // The kind is tested first because an empty mapping has a null device.
        if (mapping.kind == Kind::None || mapping.device->IsAtRest()) continue;
        const float value = ReadMapping(mapping);
        // Squares compare magnitude without sign: -0.9 beats 0.5. On a tie the lower alternative
        // stays.
        if (value * value > strongest * strongest) strongest = value;
    }
    return strongest;
}

bool VInputMap::IsAtRest() const
{
    // With nothing mapped the list is empty and the answer is true.
    return std::ranges::all_of(m_devices, [](const IVInputDevice* device) { return device->IsAtRest(); });
}

int32_t VInputMap::GetTriggerState(int32_t trigger) const
{
    const float value = GetTrigger(trigger);
    return value > 0.0f ? 1 : value < 0.0f ? -1 : 0;
}
