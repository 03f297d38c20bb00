#pragma once
// The out-game panels that the login scene and the other panels drive, found through the panel registry under
// their class names at every call: each is null while its panel is not initialised.
class CharacterCreatePanel_cl;
class CharacterCustormizingPanel_cl;
class CharacterSelectPanel_cl;
class CreditPanel_cl;
class LoginPanel_cl;

LoginPanel_cl* FindLoginPanel();
CharacterSelectPanel_cl* FindCharacterSelectPanel();
CharacterCreatePanel_cl* FindCharacterCreatePanel();
CharacterCustormizingPanel_cl* FindCharacterCustormizingPanel();
CreditPanel_cl* FindCreditPanel();
