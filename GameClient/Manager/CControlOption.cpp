/*
 * Moves the control options between memory and the option files. One table of rows serves both
 * reading and writing, so a key added there is handled in both directions; the camera mode stands
 * outside it and is written by Save alone.
 */
#include "GameClient/Manager/CControlOption.h"

#include "GameClient/Manager/OptionValueRows.h"

namespace
{
constexpr const char* kControlSection = "Control Option";

// The keys that are read, in the order they are written after "Camera Mode".
constexpr OptionValueRow<CControlOption> kControlRows[] = {
    FlagRow("EvadeFromMoveKey", &CControlOption::m_byEvadeFromMoveKey, "1"),
    FlagRow("EvadeAfterDash", &CControlOption::m_byEvadeAfterDash, "1"),
    FlagRow("CameraLookAtToAttack", &CControlOption::m_byCameraLookAtToAttack, "1"),
    NumberRow("UseGamePad", &CControlOption::m_iUseGamePad, "1"),
    NumberRow("UseCameraInversion", &CControlOption::m_iUseCameraInversion, "1"),
};
} // namespace

void CControlOption::SetDefault()
{
    // A new object starts with the three switches at 0, so it is not equal to one that has been
    // through this method.
    m_iCameraMode = 1;
    m_byEvadeFromMoveKey = 1;
    m_byCameraLookAtToAttack = 1;
    m_byEvadeAfterDash = 1;
    m_iUseGamePad = 1;
    m_iUseCameraInversion = 1;
}

void CControlOption::Load(int32_t, const std::string& file)
{
    // The version argument is unnamed and has no effect: every file is read with the same rows.
    ReadOptionRows<CControlOption>(*this, kControlRows, kControlSection, file);
}

void CControlOption::Save()
{
    const std::string file = OptionFiles::CommonFilePath();
    OptionFiles::WriteInt(kControlSection, "Camera Mode", m_iCameraMode, file);
    WriteOptionRows<CControlOption>(*this, kControlRows, kControlSection, file);
}

bool CControlOption::IsChanged(const COptionBase* other) const
{
    const auto* control = dynamic_cast<const CControlOption*>(other);
    // The cast gives null for a null pointer or another option type, and both count as unchanged.
    // The comparison covers the camera mode too.
    return control && !(*this == *control);
}

void CControlOption::LoadDefault()
{
    Load(kDefaultFileVersion, OptionFiles::DefaultGameOptionPath());
}

int32_t CControlOption::GetSelectIndex(int32_t type) const
{
    switch (type)
    {
    case 0: return m_iUseGamePad;
    // The type numbers do not follow the row table: evade after dash is 1 and evade from move key
    // is 2.
    case 1: return InvertedFlagChoice(m_byEvadeAfterDash);
    case 2: return InvertedFlagChoice(m_byEvadeFromMoveKey);
    case 3: return InvertedFlagChoice(m_byCameraLookAtToAttack);
    case 4: return m_iUseCameraInversion;
    default: return 0;
    }
}
