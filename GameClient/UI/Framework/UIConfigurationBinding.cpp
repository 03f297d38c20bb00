/*
 * Copies the configuration into the UI environment by value, so a later change in the
 * configuration reaches the UI only when this runs again.
 */
#include "GameClient/UI/Framework/UIConfigurationBinding.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/OverheadDisplayMovieFiles.h"

void ApplyUIConfiguration(CGeneral& general)
{
    UIEnvironment& environment = GetUIEnvironment();
    // The configuration holds numbers here; anything but 0, such as 2, counts as set.
    environment.fileArchive = general.m_iFileArchive != 0;
    environment.gfxFlashLoad = general.m_byGfxFlashLoad != 0;
    environment.screenWidth = general.m_iScreenWidth;
    environment.screenHeight = general.m_iScreenHeight;
    environment.screenMode = general.m_iScreenMode;
    environment.language = general.m_szLanguage;
    SetTextCodePage(general.GetCodePage());
    environment.startupDirectory = general.m_szDataRoot;
    environment.inGameUILoadMode = general.m_iInGameUILoad;
    environment.thousandSeparator = general.m_strThousandSeparator;
    environment.decimalSeparator = general.m_strDecimalSeparator;
    // Comes after gfxFlashLoad is set, because it is passed the new value.
    ChooseOverheadDisplayMovieFiles(environment.gfxFlashLoad);
}
