#pragma once
// What the player panel asks of the match screen: the operations its turn
// buttons and seat banners are bound to, and whether a computer player is
// on turn (the panel then locks itself). The match screen's controller
// implements it.

namespace match {

class TurnButtons {
public:
    virtual ~TurnButtons() = default;

    // The roll, pass, bail, trade, administer and options buttons.
    virtual void ThrowDices() = 0;
    virtual void NextPlayer() = 0;
    virtual void PayJail() = 0;
    virtual void OpenTradePopUp() = 0;
    virtual void Admin() = 0;
    virtual void OpenOptionsPopUp() = 0;
    // The players' sheet, first showing the player of that index in the match.
    virtual void OpenPlayersDataPopUp(int index) = 0;
    // Closes the building dialog without keeping its proposal, when it is open.
    virtual void CloseAdminPopUpWithoutSaving() = 0;

    virtual bool ActualPlayerIsIA() const = 0;
};

} // namespace match
