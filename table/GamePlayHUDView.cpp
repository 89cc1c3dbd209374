/*
 * Builds the picture of the table that moves are judged by, and narrows the moves open now to
 * those the rules allow for it.
 */
#include "table/GamePlayHUD.h"

#include "platform/Time.h"

namespace cardova {

namespace {

void namesIn(const CardRow& row, std::vector<CardName>& out) {
    for (const HeldCard& c : row) out.push_back(c.rank);
}

}  // namespace

// ---- what the hint and the history read -------------------------------------

TableView GamePlayHUD::tableView() const {
    TableView v;
    const CardRow& dealer = cardsOf(Side::Dealer);
    // The first dealer card to land is the up card; the hole card lands later and is not passed
    // on.
    if (!dealer.empty()) v.dealerUp = dealer.cards[0].rank;
    v.split = issplitClicked;
    v.leftDone = issplitClicked && isLeftPlayerDone;
    if (issplitClicked) {
        namesIn(cardsOf(Side::Left), v.hand);
        namesIn(cardsOf(Side::Right), v.rightHand);
    } else {
        namesIn(cardsOf(Side::Player), v.hand);
    }
    return v;
}

MoveSet GamePlayHUD::movesOpenNow(const TableView& view) const {
    MoveSet open = movesOpen(*this, platform::Time::time());
    const MoveSet rules = movesAllowedBy(view);
    // A move stays open only if both sets hold it.
    for (Move m : kMoveOrder)
        if (!rules.has(m)) open.remove(m);
    return open;
}

}  // namespace cardova
