#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace cardova {

class GamePlayHUD;

// Builds the deck: numbers the 52 templates, shuffles, and lays one copy of
// each into the draw pool in shuffled order, plus the hole card's cover.
class CardPool : public platform::Component {
public:
    platform::Ref<GamePlayHUD> gamePlayHudRef;
    platform::Ref<platform::GameObject> cardPool;        // the template container
    platform::Ref<platform::GameObject> randomCardPool;  // the draw pool
    platform::Ref<platform::GameObject> holder;          // the card-back template
    std::vector<int> deck;
    int numberOfTotalCards = 52;
    platform::Ref<class Card> CardRef;

    void Start() override;

    void resetAgainOnDealClick();
    void DeckFormation();
    void shuffleCards();
    void makeCardPool();
    void assignValueOfEachCard(platform::GameObject& card);
    void PrintList();

    // The template number a name stands for, or -1 when it is not "0".."51".
    static int templateNumber(std::string_view name);
};

}  // namespace cardova
