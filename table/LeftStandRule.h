#pragma once

namespace cardova {

// After a split, the hard total from which the left hand does best to
// stand, whatever else has been seen, for a pair of cards that each count
// `pairCount` against a dealer up card that counts `upCount` (both 2..11;
// 12 or more). Found by valuing the hit and the stand exactly in every left
// hand the table can show after such a split; a test does so again, so a
// change of rules that breaks a figure here fails there.
int leftHardStandsFrom(int pairCount, int upCount);

}  // namespace cardova
