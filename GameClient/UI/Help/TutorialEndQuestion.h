#pragma once
// The tutorial end button of the game container: the player is asked whether to skip the tutorial, and the answer
// hands the ending to the scene script (or leaves the maze without one).
class InGamePanel_cl;
class VOnExternalInterfaceCall;

class TutorialEndQuestion
{
public:
    // The episode flag is taken when the question is asked, and the script hears it with the answer.
    static void OnTutorialEndButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
};
