#pragma once
// The game container's my-room buttons: the room's setting (its title goes to the server unless the chat filter
// finds a forbidden word in it, which the player is told instead), the room menu (furnishing, the cube inventory,
// leaving the room once the player confirms, recommending the room being visited or marking it a favourite), the
// arrange menu beside the piece being furnished, and the HUD's inventory button. The rows of the panel's movie
// callbacks name these functions.
class InGamePanel_cl;
class VOnExternalInterfaceCall;

class MyRoomMenu
{
public:
    static void OnSettingButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnRecommendClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnFavoriteClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    // Turn, move again, confirm, remove, turn back.
    static void OnArrangeButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    // Furnishing starts or ends (not while the local player's furniture use waits for its answer), the cube
    // inventory opens with its close button (not while the room is furnished), and the player leaves the room.
    static void OnMenuButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    // The HUD's inventory button says whether the cube inventory should be open.
    static void OnInventoryButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
};
