#pragma once
// What a class of the in-game panel states about its slot, beside the slot it names (kDialogType, or
// kWidgetIndex among the HUD widgets):
//
//   static constexpr DialogSlot kSlot{{u"totalmap"}, {"WorldMap"}, DialogSlot::kCursor | DialogSlot::kEscape,
//                                     DialogSlot::kOnDemand};
//
// its movie names (without extension), the further clips its movie registers, its dialog flags (none in a HUD
// widget) and its load type. The panel's slot table holds each class that states its slot, at that slot; the
// build finds the classes in the UI headers.
#include <array>
#include <cstdint>

struct DialogSlot
{
    // Dialog flags.
    static constexpr uint32_t kCursor = 0x001;
    static constexpr uint32_t kEscape = 0x002;
    static constexpr uint32_t kAliveOnly = 0x004;
    static constexpr uint32_t kHoldCursor = 0x008;
    static constexpr uint32_t kKeepOpen = 0x010;
    static constexpr uint32_t kHideNpcTalk = 0x020;
    static constexpr uint32_t kReopenUI = 0x040;
    static constexpr uint32_t kHideCutScene = 0x080;
    static constexpr uint32_t kReopen = 0x100;
    // The two sets most dialogs share: the windows the player works in with the cursor, and the ones that stay on
    // screen during play and come back after any hiding.
    static constexpr uint32_t kDialogModalFlags = kCursor | kEscape | kAliveOnly | kHideNpcTalk | kHideCutScene;
    static constexpr uint32_t kDialogOnScreenFlags = kKeepOpen | kHideNpcTalk | kReopenUI | kHideCutScene | kReopen;

    // Load types.
    static constexpr uint32_t kOnDistrict = 0x01;
    static constexpr uint32_t kOnMaze = 0x02;
    static constexpr uint32_t kOnDemand = 0x04;
    static constexpr uint32_t kWithContainer = 0x08;

    std::array<const char16_t*, 2> movieNames{};
    std::array<const char*, 3> extraClipNames{};
    uint32_t dialogFlags = 0;
    uint32_t loadType = 0;
};
