/*
 * Looks up the out-game panels for the login scene and the other panels. Each function asks the
 * registry by class name and casts the result, so a panel of another type under that name also
 * comes back as null; callers must test the pointer before using it.
 */
#include "GameClient/UI/OutGame/OutGamePanels.h"

#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/CreditPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"

LoginPanel_cl* FindLoginPanel()
{
    // A dynamic cast needs the complete class, so this file includes the panel headers while its
    // own header only declares the names.
    return dynamic_cast<LoginPanel_cl*>(FindPanel("LoginPanel_cl"));
}

CharacterSelectPanel_cl* FindCharacterSelectPanel()
{
    return dynamic_cast<CharacterSelectPanel_cl*>(FindPanel("CharacterSelectPanel_cl"));
}

CharacterCreatePanel_cl* FindCharacterCreatePanel()
{
    return dynamic_cast<CharacterCreatePanel_cl*>(FindPanel("CharacterCreatePanel_cl"));
}

CharacterCustormizingPanel_cl* FindCharacterCustormizingPanel()
{
    return dynamic_cast<CharacterCustormizingPanel_cl*>(FindPanel("CharacterCustormizingPanel_cl"));
}

CreditPanel_cl* FindCreditPanel()
{
    return dynamic_cast<CreditPanel_cl*>(FindPanel("CreditPanel_cl"));
}
