/*
 * Holds the help text as constant data, one heading and body per page, which the help screen
 * builder turns into labels in array order. Nothing here drives play, so a change to the table's
 * rules or payouts must be repeated in these words.
 */
#pragma once
#include <array>

// The four pages of the help screen: the rules and payouts of this table.
namespace cardova::content::help {

// A blank line in the body, written as two newlines, separates paragraphs.
struct Page {
    const char* heading;
    const char* body;
};

// The payout figures include the stake itself. For a stake of 20, a blackjack returns 40, a win
// 30, a push 20 and a surrender 10, so the net results are +20, +10, 0 and −10.
inline constexpr std::array<Page, 4> pages{{
    {"THE GOAL",
     "Beat the dealer: end nearer to 21 than the dealer does, without going over.\n\n"
     "Cards 2 to 10 count their number. Jacks, queens and kings count 10. An ace counts 11, "
     "or 1 when 11 would take you over 21.\n\n"
     "Before each hand choose your stake with + and - (20 coins to start); 2X makes it twice as much. "
     "Press DEAL: you get two cards face up, the dealer one face up and one face down."},
    {"YOUR TURN",
     "HIT takes another card. Over 21 is a bust, and the hand is lost.\n\n"
     "STAND keeps your total, and the dealer plays.\n\n"
     "DOUBLE DOWN, on your first two cards: a second stake, exactly one more card, "
     "then the dealer plays.\n\n"
     "SURRENDER, on your first two cards: give the hand up and get half your stake back."},
    {"SPLITTING A PAIR",
     "Two cards of the same rank (two kings, not a king and a queen) can be split into two "
     "hands. The split takes a second stake.\n\n"
     "The left hand is played first, then the right. Split aces start at 11 each, and 21 on a "
     "split hand is a plain 21, not a blackjack.\n\n"
     "A pair is split once at most. With a pair there is no double down, and split hands "
     "cannot surrender."},
    {"DEALER AND PAYOUTS",
     "The dealer draws on 16 or less and stands on every 17, soft 17 too. There is no peek "
     "and no insurance: the hidden card turns over when your turn ends.\n\n"
     "What comes back for your stake:\n"
     "Blackjack, 21 in two cards: 2x\n"
     "Win: 1.5x\n"
     "Push, equal totals: your stake\n"
     "Surrender: half your stake\n"
     "Loss or bust: nothing\n\n"
     "A blackjack against a dealer 21 is a push. Each win earns 10 XP, a blackjack 20."},
}};

}  // namespace cardova::content::help
