#pragma once
// The engine's input map: a fixed number of triggers, each with a few alternative mappings onto device
// controls. A trigger's value is the largest of its alternatives; a single-hit mapping answers 1 only in the
// engine frame in which its control went down.
#include <cstdint>
#include <vector>

class IVInputDevice;

// How one control feeds a trigger: the engine's input options. A control below the dead zone reads 0; with
// once-per-frame the trigger reads 1 only in the engine frame in which the control went down.
struct VInputOptions
{
    bool m_bAlwaysInitToZero = false;
    bool m_bOncePerFrame = false;
    bool m_bTimeScaled = false;
    float m_fDeadZone = 0.0f;
    float m_fHoldTime = 0.0f;
    float m_fSensitivity = 1.0f;
    int32_t m_iSingleHitType = 1;
    // -1 takes the first free alternative.
    int32_t m_iAlternative = -1;
};

class VInputMap
{
public:
    VInputMap(int32_t triggerCount, int32_t alternativeCount);

    // alternative -1 takes the first free one. Each returns the alternative used, or -1 when the trigger is out
    // of range or has none free (`outIndex` receives the same when given).
    int32_t MapInputDeviceControlValue(int32_t trigger, int32_t alternative, IVInputDevice& device, uint32_t control,
                                       float threshold, int32_t* outIndex = nullptr, bool timeScaled = false);
    int32_t MapInputDeviceControlValueSingleHit(int32_t trigger, int32_t alternative, IVInputDevice& device,
                                                uint32_t control, int32_t singleHitType, int32_t* outIndex = nullptr);
    // value = positive control − negative control, each counted from its threshold.
    int32_t MapInputDeviceControlAxis(int32_t trigger, int32_t alternative, IVInputDevice& device,
                                      uint32_t negativeControl, uint32_t positiveControl, float threshold,
                                      int32_t* outIndex = nullptr);
    // The same mappings described by input options.
    int32_t MapInputDeviceControl(int32_t trigger, IVInputDevice& device, uint32_t control,
                                  const VInputOptions& options = VInputOptions{});
    int32_t MapInputDeviceControlAxis(int32_t trigger, IVInputDevice& device, uint32_t negativeControl,
                                      uint32_t positiveControl, const VInputOptions& options);
    void UnmapTrigger(int32_t trigger);

    // The trigger's value (0 when unmapped or out of range).
    float GetTrigger(int32_t trigger) const;
    // -1, 0 or 1: the sign of GetTrigger.
    int32_t GetTriggerState(int32_t trigger) const;
    // True while every device of its mappings is at rest, so that every trigger reads 0: a caller that polls
    // a score of triggers a frame asks this once instead.
    bool IsAtRest() const;

    int32_t GetTriggerCount() const { return m_triggerCount; }
    int32_t GetAlternativeCount() const { return m_alternativeCount; }

private:
    enum class Kind : uint8_t
    {
        None,
        Value,
        SingleHit,
        Axis
    };
    struct Mapping
    {
        Kind kind = Kind::None;
        IVInputDevice* device = nullptr;
        uint32_t control = 0;
        uint32_t negativeControl = 0;
        float threshold = 0.0f;
        float scale = 1.0f;
    };

    Mapping* Slot(int32_t trigger, int32_t alternative);
    int32_t Place(int32_t trigger, int32_t alternative, const Mapping& mapping, int32_t* outIndex);
    static float ReadMapping(const Mapping& mapping);
    void ListDevices();

    int32_t m_triggerCount;
    int32_t m_alternativeCount;
    std::vector<Mapping> m_mappings;
    // Each device of the mappings, once; made again whenever a mapping is placed or removed.
    std::vector<IVInputDevice*> m_devices;
};
