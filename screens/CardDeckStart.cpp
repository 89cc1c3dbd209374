/*
 * Applies the saved deck choice once, when the component awakes.
 */
#include "screens/CardDeckStart.h"

#include "screens/CardChoice.h"

namespace cardova {

void CardDeckStart::Awake() { CardChoice::apply(); }

}  // namespace cardova
