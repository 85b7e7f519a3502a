/*
 * Builds the debt, bankruptcy and end-of-match dialogs. Each builder takes a hidden card from
 * DialogParts, adds the pop-up component to its root, then fills the card and stores pointers to
 * the parts the component works with later. Positions are measured from the card's centre, so a
 * card's top is at plus half its height. The two continue buttons get their click handlers here,
 * while the debt buttons are left for the dialog to wire at each showing.
 */
#include "popups/MatchEndPopUpsBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/ui/Image.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCentre{0, 40};
constexpr float kBand = 150;
constexpr Vector2 kButton{640, sizes::kButtonHeight};
// The debt dialog: the debt, then its four ways out.
constexpr Vector2 kDebtCard{820, 1240};
constexpr Vector2 kDebtInfoAt{0, 360};
constexpr Vector2 kDebtInfo{720, 170};
constexpr Vector2 kDebtMoneyAt{0, 210};
constexpr float kDebtFirstButtonY = 40;
// From 40 down in steps of 160, the buttons stand at 40, -120, -280 and -440, above the card's
// bottom at -620.
constexpr float kDebtButtonStep = 160;
// The bankruptcy notice.
constexpr Vector2 kBankruptCard{780, 640};
constexpr Vector2 kBankruptTextAt{0, 40};
constexpr Vector2 kBankruptText{700, 200};
constexpr Vector2 kBankruptButtonAt{0, -200};
// The end of the match: the winner's band, his name, the ranking rows.
constexpr Vector2 kEndCard{860, 1260};
// Past the window at any shape and at the scale the dialog grows from.
constexpr Vector2 kEndBackdrop{8 * sizes::kReferenceWidth, 8 * sizes::kReferenceHeight};
// This band is centred at 500 and spans 370 to 630, behind the winner label at 560 and the name at
// 450. The token, from 210 to 350, sits below it.
constexpr float kEndBand = 260;
constexpr Vector2 kWinnerLabelAt{0, 560};
constexpr Vector2 kWinnerNameAt{0, 450};
constexpr Vector2 kWinnerTokenAt{0, 280};
constexpr Vector2 kWinnerToken{140, 140};
constexpr float kFirstRowY = 110;
constexpr float kRowStep = 150;
constexpr Vector2 kRow{720, 120};
// Within a row of -360 to 360, the rank covers -340 to -220 and the name -190 to 330, so they do
// not overlap.
constexpr Vector2 kRankAt{-280, 0};
constexpr Vector2 kRank{120, 100};
constexpr Vector2 kRankNameAt{70, 0};
constexpr Vector2 kRankName{520, 100};
constexpr Vector2 kEndButtonAt{0, -500};
// Ranks 2 to 4, one row for each loser in a match of four; FillRanking skips losers beyond the
// rows.
constexpr int kRankedSeats = 3;

constexpr app::LabelStyle kTitle{sizes::kHeading, palette::kOnPrimary};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kAmount{sizes::kTitle, palette::kNegative};
// On a seat's colour, as on the match screen's seat panels.
constexpr app::LabelStyle kOnSeat{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kOnSeatName{sizes::kTitle, palette::kInk};

DebtPopUp& BuildDebt(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    app::WidgetFactory& widgets = parts.widgets;
    DialogCard made = parts.Card("DebtPopUp", canvas, kCentre, kDebtCard);
    DebtPopUp& debt = made.root.AddComponent<DebtPopUp>();
    debt.gameViewController = &screen;
    debt.debtPopupAnim = &made.animator;
    parts.Band(made.card, kDebtCard, kBand, palette::kNegative);
    widgets.Label("Debt_Title", made.card, {0, (kDebtCard.y - kBand) / 2}, {kDebtCard.x, kBand}, kTitle);
    widgets.Label("Debt_Info", made.card, kDebtInfoAt, kDebtInfo, kBody);
    debt.playerMoney = &parts.Text("Debt", made.card, kDebtMoneyAt, {kDebtInfo.x, 100}, kAmount);
    float y = kDebtFirstButtonY;
    debt.negociate = &widgets.MainButton("Trade_M", made.card, {0, y}, kButton);
    // The step is taken inside the argument, so each button lands one step below the one before.
    debt.admin = &widgets.MainButton("Build_M", made.card, {0, y -= kDebtButtonStep}, kButton);
    debt.mortgage = &widgets.MainButton("Mortgage_Action", made.card, {0, y -= kDebtButtonStep}, kButton);
    debt.redempt = &widgets.SecondaryButton("DeclareBankruptcy_M", made.card, {0, y -= kDebtButtonStep}, kButton);
    return debt;
}

BankruptcyPopUp& BuildBankruptcy(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    DialogCard made = parts.Card("BankruptcyPopUp", canvas, kCentre, kBankruptCard);
    BankruptcyPopUp& bankruptcy = made.root.AddComponent<BankruptcyPopUp>();
    bankruptcy.gameViewController = &screen;
    bankruptcy.bankruptAnim = &made.animator;
    bankruptcy.carColor = &parts.Band(made.card, kBankruptCard, kBand, palette::kSeats[0]);
    parts.widgets.Label("OutOfBussiness", made.card, {0, (kBankruptCard.y - kBand) / 2}, {kBankruptCard.x, kBand},
                        kOnSeat);
    bankruptcy.inBankruptPlayer =
        &parts.Text("Bankrupt", made.card, kBankruptTextAt, kBankruptText, {sizes::kHeading, palette::kInk});
    bankruptcy.continueButton = &parts.widgets.MainButton("Continue_M", made.card, kBankruptButtonAt, kButton);
    bankruptcy.continueButton->onClick.AddSceneListener([&bankruptcy] { bankruptcy.ClosePopUp(); });
    return bankruptcy;
}

EndGamePopUp& BuildEndGame(engine::SceneObject& canvas, DialogParts& parts) {
    // The backdrop joins the root after the card, so it has to be moved to first sibling to be
    // drawn behind it; under the root, it also fades with the dialog.
    DialogCard made = parts.Card("EndGamePopUp", canvas, kCentre, kEndCard);
    // The match is over: all of it is dimmed, whatever the dialog's scale.
    parts.Backdrop(made.root, "Dark", kEndBackdrop).SetAsFirstSibling();
    EndGamePopUp& endGame = made.root.AddComponent<EndGamePopUp>();
    endGame.winnerBanner = &parts.Band(made.card, kEndCard, kEndBand, palette::kSeats[0]);
    parts.widgets.Label("Winner", made.card, kWinnerLabelAt, {kEndCard.x, 80}, kOnSeat);
    endGame.winnerName = &parts.Text("Winner name", made.card, kWinnerNameAt, {kEndCard.x, 100}, kOnSeatName);
    engine::SceneObject& token = parts.widgets.Make("Winner token", made.card, kWinnerTokenAt, kWinnerToken);
    endGame.carWinnerColor = &parts.pictures.AddTo(token, app::GamePictures::kPanel);
    parts.Picture("Winner icon", token, app::GamePictures::kIconCoins, {}, {80, 80});
    // The three lists grow together, one entry each per row, because FillRanking uses one slot
    // number to index them all.
    for (int slot = 0; slot < kRankedSeats; ++slot) {
        const std::string name = "Rank " + std::to_string(slot + 2);
        engine::SceneObject& row =
            parts.widgets.Make(name, made.card, {0, kFirstRowY - kRowStep * static_cast<float>(slot)}, kRow);
        engine::Image& banner = parts.pictures.AddTo(row, app::GamePictures::kPanel);
        banner.raycastTarget = false;
        endGame.bannerHolder.emplace_back(&banner);
        endGame.playerPosition.emplace_back(&parts.Text("Position", row, kRankAt, kRank, kOnSeat));
        endGame.PlayerName.emplace_back(&parts.Text("Name", row, kRankNameAt, kRankName, kOnSeat));
    }
    endGame.continueBtn = &parts.widgets.MainButton("BackToMainMenu", made.card, kEndButtonAt, kButton);
    endGame.continueBtn->onClick.AddSceneListener([&endGame] { endGame.GoToMainMenu(); });
    return endGame;
}

} // namespace

MatchEndPopUps MatchEndPopUpsBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    // A braced list is evaluated left to right, so the dialogs join the canvas in this order:
    // debt, bankruptcy, end of match.
    return {BuildDebt(canvas, parts, screen), BuildBankruptcy(canvas, parts, screen), BuildEndGame(canvas, parts)};
}

} // namespace popups
