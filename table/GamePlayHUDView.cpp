#include "betting/GamePlayScreen.h"
#include "table/GamePlayHUD.h"

namespace cardova {

namespace {

void namesIn(const platform::Ref<platform::GameObject>& hand, std::vector<CardName>& out) {
    if (const platform::GameObject* h = hand.get())
        for (const auto& child : h->children())
            if (const Card* c = child->get<Card>()) out.push_back(c->cardName);
}

bool shown(const platform::Ref<platform::GameObject>& obj) { return obj && obj->activeSelf(); }

}  // namespace

// ---- what the hint and the history read -------------------------------------

TableView GamePlayHUD::tableView() const {
    TableView v;
    std::vector<CardName> dealer;
    namesIn(dealerCards, dealer);
    if (!dealer.empty()) v.dealerUp = dealer.front();
    v.split = issplitClicked;
    v.leftDone = issplitClicked && isLeftPlayerDone;
    if (issplitClicked) {
        namesIn(playerCardSplit_1, v.hand);
        namesIn(playerCardSplit_2, v.rightHand);
    } else {
        namesIn(playerCards, v.hand);
    }
    return v;
}

MoveSet GamePlayHUD::movesOpenNow(const TableView& view) const {
    if (!canTakePlayerAction()) return {};
    MoveSet open{Move::Stand, Move::Hit};
    if (firstDecisionOpen_ && !issplitClicked) {
        open.add(Move::Surrender);
        if (gamePlayScreen && shown(gamePlayScreen->doubleDownButton)) open.add(Move::Double);
    }
    if (!issplitClicked && shown(splitButton)) open.add(Move::Split);
    const MoveSet rules = movesAllowedBy(view);
    for (Move m : kMoveOrder)
        if (!rules.has(m)) open.remove(m);
    return open;
}

}  // namespace cardova
