#pragma once
// Typed finders of in-game dialogs: the panel registered as "InGamePanel_cl", its child of the class, cast; null
// when the panel, the child or the cast fails (also while the panel's dialogs are released).
class AnotherInfoDialog_cl;
class CinemaTalkDialog_cl;
class MazeResultDialog_cl;
class PersonalTradeDialog_cl;
class TutorialDialog_cl;

PersonalTradeDialog_cl* GetPersonalTradeDialog();
CinemaTalkDialog_cl* GetCinemaTalkDialog();
MazeResultDialog_cl* GetMazeResultDialog();
TutorialDialog_cl* GetTutorialDialog();
AnotherInfoDialog_cl* GetAnotherInfoDialog();
