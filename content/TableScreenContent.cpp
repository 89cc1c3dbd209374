/*
 * Builds the whole blackjack table as one hidden tree and connects the scripts that run it.
 * GamePlayHUD and GamePlayScreen share the root object and hold Refs to each other; the first gets
 * the hands, totals and badges, the second the stake, the sliding buttons and the XP effect. The
 * helpers each add one group of children and store Refs in the script fields. Since later siblings
 * are drawn over earlier ones, the order of the build calls is also the drawing order.
 */
#include "content/TableScreenContent.h"

#include <cstdio>
#include <string>

#include "betting/BetSpot.h"
#include "betting/GamePlayScreen.h"
#include "betting/HandResultFigure.h"
#include "content/Layout.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "effects/CollectionEffectMaker.h"
#include "effects/CollectionEffectProjectile.h"
#include "table/Card.h"
#include "table/CardPool.h"
#include "table/CardRowLayout.h"
#include "table/GamePlayHUD.h"
#include "table/Outcomes.h"
#include "table/TableMoves.h"

namespace cardova::content {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec2;
namespace L = layout;

// A grouping object the size of the canvas; it has no picture of its own.
GameObject& container(const std::string& name, GameObject& parent, Vec2 pos) {
    return ui::element(name, parent, pos, L::canvas);
}

// Makes one hidden card per rank and suit. The casts need both enums to count up from 0 without
// gaps. Cards are created suit by suit within a rank, so with four suits rank 2, suit 1 is child 2
// * 4 + 1 = 9.
void buildCardTemplates(GameObject& root, CardPool& deck) {
    GameObject& templates = container("CardTemplates", root, L::templates);
    templates.SetActive(false);
    for (int rank = 0; rank < kRankCount; ++rank)
        for (int suit = 0; suit < kSuitCount; ++suit) {
            const auto name = static_cast<CardName>(rank);
            const auto type = static_cast<CardTpye>(suit);
            // These texts form both the object name, such as "ACE_Spades", and the sprite id
            // "card:ACE:Spades", so their spelling has to match what the card pictures are drawn
            // from.
            const std::string rankText(cardNameText(name)), suitText(cardTypeText(type));
            platform::Image& face =
                ui::picture(rankText + "_" + suitText, templates, sprites::cardFace(rankText, suitText), {0, 0},
                            L::cardSize);
            GameObject& card = face.gameObject();
            card.setTag("Card");
            // Only the suit is set on the Card here; the rank is carried by the object's name, its
            // sprite and its place among the templates.
            card.add<Card>().cardType = type;
            // Each card is switched off itself as well as through its parent, so a card moved
            // under an active parent stays hidden until it is switched on.
            card.SetActive(false);
        }
    deck.cardPool = templates.ref();
}

// Creates a result badge switched off and returns the Ref by which the HUD can show it. The object
// name and the caption are separate: "Draw" carries the picture "badge:PUSH".
Ref<GameObject> badge(GameObject& parent, const std::string& name, const std::string& caption, Vec2 pos,
                      Vec2 size = L::badgeSize) {
    GameObject& b = ui::picture(name, parent, sprites::badge(caption), pos, size).gameObject();
    b.SetActive(false);
    return b.ref();
}

// The dealer's badges name the dealer, so its win never reads as the player's.
Ref<GameObject> dealerBadge(GameObject& parent, const std::string& name, const std::string& caption) {
    // The caption gains the dealer prefix before it becomes a sprite id, so "WINS" ends up as
    // "badge:DEALER WINS". All dealer badges share one position.
    return badge(parent, name, sprites::dealerCaption(caption), L::dealerBadges, L::dealerBadgeSize);
}

void buildBadges(GameObject& root, GamePlayHUD& t) {
    GameObject& layer = container("Badges", root, {0, 0});
    // Fields without a number belong to the unsplit hand, 1 to the left split hand and 2 to the
    // right. Badges of one group lie on the same spot, so two shown together would overlap. The
    // split groups have no blackjack badge.
    const Vec2 p = L::playerBadges, l = L::splitLeftBadge, r = L::splitRightBadge;
    t.Burst = badge(layer, "Burst", "BUST", p);
    t.Win = badge(layer, "Win", "WIN", p);
    t.Draw = badge(layer, "Draw", "PUSH", p);
    t.Lost = badge(layer, "Lost", "LOST", p);
    t.Blackjack = badge(layer, "Blackjack", "BLACKJACK", p);
    t.Burst1 = badge(layer, "Burst1", "BUST", l);
    t.Win1 = badge(layer, "Win1", "WIN", l);
    t.Draw1 = badge(layer, "Draw1", "PUSH", l);
    t.Lost1 = badge(layer, "Lost1", "LOST", l);
    t.Burst2 = badge(layer, "Burst2", "BUST", r);
    t.Win2 = badge(layer, "Win2", "WIN", r);
    t.Draw2 = badge(layer, "Draw2", "PUSH", r);
    t.Lost2 = badge(layer, "Lost2", "LOST", r);
    t.burstDealer = dealerBadge(layer, "burstDealer", "BUSTS");
    t.winDealer = dealerBadge(layer, "winDealer", "WINS");
    t.drawDealer = dealerBadge(layer, "drawDealer", "PUSH");
    t.lostDealer = dealerBadge(layer, "lostDealer", "LOSES");
    t.blackjackDealer = dealerBadge(layer, "blackjackDealer", "BLACKJACK");
}

Ref<platform::Text> total(GameObject& parent, const std::string& name, Vec2 pos) {
    platform::Text& t = ui::label(name, parent, "0", pos, L::labelSize, 56);
    t.bold = true;
    t.gameObject().SetActive(false);  // shown with its hand's first card
    return t.ref<platform::Text>();
}

void buildTotals(GameObject& root, GamePlayHUD& t) {
    t.dealerScore = total(root, "DealerScore", L::dealerScore);
    // This holder stays active and only the label inside it starts hidden, unlike the split
    // holders below.
    GameObject& unsplit = ui::element("PlayerScoreObject", root, L::playerScore, L::labelSize);
    t.playerScoreObject = unsplit.ref();
    t.playerScore = total(unsplit, "PlayerScore", {0, 0});
    GameObject& splitScores = container("SplitScores", root, L::splitScores);
    for (int side = 1; side <= 2; ++side) {
        // Both split holders start at the same point, so their totals coincide until something
        // moves them apart.
        GameObject& holder =
            ui::element("PlayerScore_" + std::to_string(side), splitScores, {0, moves::splitLabelStartY}, L::labelSize);
        // The label inside is hidden too, so a split total shows only when both holder and label
        // are switched on.
        holder.SetActive(false);
        auto label = total(holder, "PlayerScoreSplit" + std::to_string(side), {0, 0});
        (side == 1 ? t.playerScore_1 : t.playerScore_2) = holder.ref();
        (side == 1 ? t.playerScoreSplit1 : t.playerScoreSplit2) = label;
    }
}

void buildHands(GameObject& root, GamePlayHUD& t, CardPool& deck) {
    GameObject& hands = container("Hands", root, L::cardPool);
    // Under the cards: marks the split hand being played.
    GameObject& mark = ui::element("ActiveHandMark", hands, L::splitLeftRow, L::activeHandGlowSize);
    // The glow is a child of the mark with a fixed offset, so moving the mark to the other hand's
    // row carries the glow along.
    ui::picture("ActiveHandGlow", mark, sprites::handGlow, L::activeHandGlowOffset, L::activeHandGlowSize);
    mark.SetActive(false);
    t.activeHandMark = mark.ref();
    t.dealerCards = container("DealerCards", hands, {0, 0}).ref();
    t.playerCards = container("PlayerCards", hands, {0, 0}).ref();
    for (int side = 1; side <= 2; ++side) {
        GameObject& hand = container("PlayerCardSplit_" + std::to_string(side), hands, {0, 0});
        // Only the split hands get a row layout, each centred on its own side; the dealer's and
        // the unsplit player's containers are left without one here.
        auto& row = hand.add<CardRowLayout>();
        row.centre = side == 1 ? L::splitLeftRow : L::splitRightRow;
        row.spacing = L::splitSpacing;
        (side == 1 ? t.playerCardSplit_1 : t.playerCardSplit_2) = hand.ref();
    }
    // Drawn after the hands, so a card in flight passes over the landed ones.
    GameObject& builder = deck.gameObject();
    // The deck object was created before the totals, stakes and hands, so it has to be moved
    // behind them in sibling order. Badges and buttons are added later and still come out on top
    // of it.
    builder.setAsLastSibling();
    GameObject& pool = container("RandomCardPool", builder, L::coverOffset);
    // The deck and the HUD refer to the same container, so cards put there by one are seen by the
    // other.
    deck.randomCardPool = pool.ref();
    t.randomCardPool = pool.ref();
    GameObject& back = ui::picture("CardBack", builder, sprites::cardBack, {0, 0}, L::coverSize).gameObject();
    back.SetActive(false);
    deck.holder = back.ref();
}

// The main rules, with the figures the table's own settlements pay.
std::string rulesText() {
    // Finds the multiplier of the first payout step. The loop stops at stepCount, and a settlement
    // without a payout gives 0.
    const auto paid = [](const Settlement& s) {
        for (std::size_t i = 0; i < s.stepCount; ++i)
            if (s.steps[i].kind == StepKind::Payout) return s.steps[i].multiplier;
        return 0.0f;
    };
    const auto times = [](float k) {
        char text[16];
        // %g drops needless zeros: 2.5 prints as "2.5x" and 2.0 as "2x".
        std::snprintf(text, sizeof text, "%gx", static_cast<double>(k));
        return std::string(text);
    };
    const float natural = paid(naturalOutcome(20));
    // standOutcome may give no result, in which case value_or supplies a default Settlement. The
    // totals have to be a pair that the player wins, or the print would show the wrong figure.
    const float win = paid(standOutcome(18, 20, kWinMultiplier).value_or(Settlement{}));
    return "DEALER STANDS ON ALL 17s\nBlackjack pays " + times(natural) + " \u00B7 Win pays " + times(win) +
           " \u00B7 Push returns the bet";
}

// The stake's chips: one spot for the hand, one beside each split hand.
void buildStakes(GameObject& root, GamePlayScreen& betting, GamePlayHUD& table) {
    // Sits on the table's root, where buildTableScreen finds it again to set the two ends of the
    // chip slides.
    auto& spot = root.add<BetSpot>();
    spot.betting = betting.ref<GamePlayScreen>();
    spot.table = table.ref<GamePlayHUD>();
    // The bet ladder is copied, so changing BetAmount after this point doesn't alter the chip
    // values.
    spot.chipValues.assign(betting.BetAmount.begin(), betting.BetAmount.end());
    // The same prefix that sprites::chip uses, so a chip of 20 has the sprite id "chip:20".
    spot.chipSpritePrefix = sprites::chipPrefix;
    spot.chipStep = L::chipStep;
    spot.maxChips = L::chipsInAStack;
    spot.slideSeconds = L::chipSlideSeconds;
    GameObject& chip = ui::picture("Chip", root, sprites::chip(20), {0, 0}, L::chipSize).gameObject();
    chip.SetActive(false);
    spot.chipTemplate = chip.ref();
    // Matched to spot.spots by index: 0 is the unsplit hand, 1 the left split hand, 2 the right.
    // Adding a spot needs a place here as well, since the loop runs over spots.
    const Vec2 places[] = {L::betSpot, L::splitStakeLeft, L::splitStakeRight};
    for (std::size_t i = 0; i < spot.spots.size(); ++i) {
        const std::string n = std::to_string(i);
        GameObject& stack = ui::element("Stake" + n, root, places[i], L::chipSize);
        // A child of the stack, set below its centre, so it moves and hides together with the
        // chips.
        platform::Text& amount = ui::label("StakeAmount" + n, stack, "", {0, -L::stakeAmountBelow}, L::stakeAmountSize, 34);
        amount.bold = true;
        stack.SetActive(false);
        spot.spots[i] = {stack.ref(), amount.ref<platform::Text>()};
    }
}

// The x given is where the button starts, either its on-screen or its off-screen slide position.
platform::Button& slider(GameObject& root, const char* name, const char* style, const char* caption, float x,
                         float y) {
    return ui::button(name, root, style, caption, {x, y}, L::slideButtonSize);
}

// Sets up a token flight from the player's badge position to the given end object. The token
// picture is a hidden template, and the start is a small element without a picture that only marks
// a place. Names derive from the effect's name, as in "CoinEffectToken".
CollectionEffectMaker& effect(GameObject& root, const std::string& name, const std::string& sprite, int count,
                              const Ref<GameObject>& end) {
    GameObject& obj = container(name, root, {0, 0});
    auto& maker = obj.add<CollectionEffectMaker>();
    GameObject& token = ui::picture(name + "Token", obj, sprite, {0, 0}, {70, 70}).gameObject();
    token.SetActive(false);
    maker.resourceTemplate = token.ref();
    maker.startPos = ui::element(name + "Start", obj, L::playerBadges, {10, 10}).ref();
    maker.endPos = end;
    maker.resourceCount = count;
    maker.traveltime = 0.8f;
    maker.hopHeight = kCanvasPixelsPerWorldUnit;  // one world unit: at the top a token is three times its size
    return maker;
}

}  // namespace

TableScreenParts buildTableScreen() {
    TableScreenParts parts;
    GameObject& root = GameObject::create(kTableScreenName);
    root.setSize(L::canvas);
    root.add<platform::Image>().sprite = sprites::felt;
    auto& table = root.add<GamePlayHUD>();
    auto& betting = root.add<GamePlayScreen>();
    parts.root = root.ref();
    parts.table = table.ref<GamePlayHUD>();
    parts.betting = betting.ref<GamePlayScreen>();
    // Both components have to exist before this exchange, as each needs a Ref to the other.
    table.gamePlayScreen = parts.betting;
    betting.gameplayHUDRef = parts.table;

    parts.hud = buildHudPanel(root, "TableHUD", L::hudPanel);
    betting.gamePlayHud = parts.hud.stats;
    // Filled by position, in pairs of shown and hidden x: the main buttons, then BET 2X, then
    // SURRENDER. The buttons below are placed with the same constants, so their starting places
    // agree with the ends of their slides.
    betting.slides = {L::buttonIn, L::buttonOut, L::bet2XIn, L::bet2XOut, L::surrenderIn, L::surrenderOut};
    platform::bindClick(*parts.hud.button, parts.betting, &GamePlayScreen::onPlayerHUDClick);

    // Under everything else of the table: the shoe, the rules and the bet spot.
    ui::picture("Shoe", root, sprites::shoe, L::shoe, L::shoeSize);
    platform::Text& rules = ui::label("TableRules", root, rulesText(), L::rulesPrint, L::rulesPrintSize, 30);
    rules.color = {236, 214, 150, 200};
    ui::picture("BetSpot", root, sprites::betSpot, L::betSpot, L::betSpotSize);

    // Created before the helpers because the templates and hands both store Refs in the deck;
    // buildHands later lifts it above the cards.
    GameObject& deckObject = ui::element("CardPool", root, L::deckBuilder, L::cardSize);
    auto& deck = deckObject.add<CardPool>();
    parts.deck = deck.ref<CardPool>();
    deck.gamePlayHudRef = parts.table;
    table.cardPool = parts.deck;
    buildCardTemplates(root, deck);
    buildTotals(root, table);
    // Comes before buildHands so that cards are drawn over the chips.
    buildStakes(root, betting, table);
    buildHands(root, table, deck);
    buildBadges(root, table);

    // Before the buttons: a split button offered in its row covers it.
    ui::label("BetCaption", root, "BET", L::betCaption, L::betCaptionSize, 28).color = {236, 214, 150, 255};
    using L::buttonIn, L::buttonOut;
    // The starting layout is the one for betting: DEAL and BET 2X stand in view, while HIT, STAND
    // and SURRENDER wait at their off-screen places. DOUBLE DOWN and SPLIT don't slide; they are
    // hidden further down.
    platform::Button& deal = slider(root, "DealButton", "green", "DEAL", buttonIn, L::dealY);
    platform::Button& hit = slider(root, "HitButton", "blue", "HIT", buttonOut, L::topRowY);
    platform::Button& stand = slider(root, "StandButton", "red", "STAND", buttonOut, L::middleRowY);
    platform::Button& bet2X = slider(root, "Bet2XButton", "gold", "BET 2X", L::bet2XIn, L::middleRowY);
    platform::Button& surrender = slider(root, "SurrenderButton", "grey", "SURRENDER", L::surrenderOut, L::topRowY);
    platform::Button& doubleDown =
        ui::button("DoubleDownButton", root, "gold", "DOUBLE DOWN", {0, L::topRowY}, L::smallButtonSize);
    platform::Button& split = ui::button("SplitButton", root, "gold", "SPLIT", {0, L::middleRowY}, L::smallButtonSize);
    // Minus and plus lie at equal distances either side of the bet amount, which is centred in the
    // same row.
    platform::Button& minus =
        ui::button("MinusBetButton", root, "blue", "-", {-L::betStepX, L::betRowY}, L::betButtonSize);
    platform::Button& plus = ui::button("PlusBetButton", root, "blue", "+", {L::betStepX, L::betRowY}, L::betButtonSize);
    platform::Button& back = ui::button("BackButton", root, "grey", "BACK", L::backButton, L::smallButtonSize);
    platform::Text& bet = ui::label("CurrentBetAmount", root, "20", {0, L::betRowY}, L::labelSize, 52);
    bet.bold = true;
    platform::Text& result = ui::label("HandResult", root, "", L::handResult, L::handResultSize, 52);
    result.bold = true;
    // The figure component goes on the label's own object, so hiding that object hides both.
    betting.handResult = result.gameObject().add<HandResultFigure>().ref<HandResultFigure>();
    result.gameObject().SetActive(false);
    doubleDown.gameObject().SetActive(false);
    split.gameObject().SetActive(false);

    // Clicks that play the hand go to the HUD, and those that change the stake or leave go to the
    // betting screen. DOUBLE DOWN therefore starts in the betting script, although SPLIT starts in
    // the HUD.
    platform::bindClick(deal, parts.table, &GamePlayHUD::firstDeckDitribution);
    platform::bindClick(hit, parts.table, &GamePlayHUD::onClickHit);
    platform::bindClick(stand, parts.table, &GamePlayHUD::onClickStand);
    platform::bindClick(split, parts.table, &GamePlayHUD::onSplitCliick);
    platform::bindClick(surrender, parts.table, &GamePlayHUD::onSurrenderClick);
    platform::bindClick(doubleDown, parts.betting, &GamePlayScreen::onDoubleDownClick);
    platform::bindClick(bet2X, parts.betting, &GamePlayScreen::onDoubleBetClick);
    platform::bindClick(plus, parts.betting, &GamePlayScreen::onPlusBetClick);
    platform::bindClick(minus, parts.betting, &GamePlayScreen::onMinusClick);
    platform::bindClick(back, parts.betting, &GamePlayScreen::onBackButtonClick);

    table.dealButton = deal.gameObject().ref();
    table.splitButton = split.gameObject().ref();
    table.plusBetButton = plus.gameObject().ref();
    table.minusBetButton = minus.gameObject().ref();
    table.backButton = back.gameObject().ref();
    // The same object as table.dealButton, so both scripts act on one button and a change of its
    // position or active state by either affects the other.
    betting.dealButtontween = deal.gameObject().ref();
    betting.hitButtontween = hit.gameObject().ref();
    betting.standButtontween = stand.gameObject().ref();
    betting.bet2XButtontween = bet2X.gameObject().ref();
    betting.surrenderButtontween = surrender.gameObject().ref();
    betting.doubleDownButton = doubleDown.gameObject().ref();
    betting.currentBetAmount = bet.ref<platform::Text>();

    if (auto* spot = root.get<BetSpot>()) {
        spot->toPlayer = parts.hud.coinIcon;
        // The lookup is by name, so it has to match the "Shoe" picture created above.
        spot->toDealer = root.findChild("Shoe")->ref();
    }
    // Effects are added last so that flying tokens pass over the rest of the table. Their targets
    // are HUD icons, so the HUD panel has to be built first.
    table.effectMaker = effect(root, "CoinEffect", sprites::coinToken, L::coinTokens, parts.hud.coinIcon)
                            .ref<CollectionEffectMaker>();
    betting.xpAnimMaker =
        effect(root, "XPEffect", sprites::xpToken, L::xpTokens, parts.hud.xpIcon).ref<CollectionEffectMaker>();
    // Hides the finished table as a whole. Parts that start hidden have their own flag off, so
    // activating the root later doesn't reveal them.
    root.SetActive(false);
    return parts;
}

}  // namespace cardova::content
