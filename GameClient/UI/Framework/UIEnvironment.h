#pragma once
// What the UI framework needs of the configuration and of the subsystems built on top of it that are not part
// of the program yet. Each hook is a row of UIEnvironmentHooks.inc; an unbound hook answers its neutral value.
#include <cstdint>
#include <string>

#include "GameClient/Core/Hook.h"
#include "GameClient/UI/Framework/Fwd.h"

struct UIEnvironment
{
    // Configuration ("General.ini" and the command line).
    bool fileArchive = false; // movies from "GUI\" when set, else from "..\Assets\GUI\"
    bool gfxFlashLoad = true; // ".gfx" movies when set, else ".swf"
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    int32_t screenMode = 0;   // 0 windowed, 1 full screen, 2 borderless
    int32_t adapterWidth = 0; // current mode of the display adapter in use; 0 while unknown
    int32_t adapterHeight = 0;
    std::string language = "Korean";
    std::string startupDirectory; // the working directory when the configuration was built
    int32_t inGameUILoadMode = 1; // how the in-game panel loads its movies: 0 all, 1 by load type, 2 by setting file
    std::u16string thousandSeparator = u","; // the locale's, with which the game container writes numbers
    std::u16string decimalSeparator = u".";  // the locale's, between a number's whole part and its decimals

#define QM_HOOK_OWNER_NAME "UIEnvironment"
#define QM_HOOK_ROWS "GameClient/UI/Framework/UIEnvironmentHooks.inc"
#include "GameClient/Core/HookStructBody.inc"

};

UIEnvironment& GetUIEnvironment();

// A number with the configured decimal separator (FormatDecimalNumber's rules).
std::u16string FormatUINumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding);
