#pragma once
// What the publisher sign-in request LOGIN_FOR_XQ (2,24) carries, in the order the sender writes the fields.
// Each text is already cut to its field: the sign-in text to kSignInTextUnits UTF-16 units, the narrow texts
// to their byte limits (at a character boundary).
#include <cstddef>
#include <cstdint>
#include <string>

struct XQLoginRequest
{
    static constexpr size_t kSignInTextUnits = 1024;
    static constexpr size_t kMacTextBytes = 17;
    static constexpr size_t kLanguageBytes = 128;
    static constexpr size_t kPersonaNameBytes = 129;
    static constexpr size_t kLauncherDataBytes = 1029;
    static constexpr int32_t kClientValue = 10000003;

    std::u16string signInText;
    std::string macAddress;
    int32_t clientValue = kClientValue;
    int32_t reserved = 0;
    uint8_t steamFlag = 0;
    std::string steamLanguage;
    std::string personaName;
    int16_t languageIndex = 0;
    std::string launcherData;

    bool operator==(const XQLoginRequest&) const = default;
};
