#pragma once

namespace cardova {

// After a split, for a pair of cards that each count `pairCount` against a
// dealer up card that counts `upCount` (both 2..11), the hard totals at
// which the left hand's best move is known whatever else has been seen:
// it hits on every hard total up to leftHardHitsThrough (11 or more) and
// stands on every hard total from leftHardStandsFrom (12 or more). Found by
// valuing the hit and the stand exactly in every left hand the table can
// show after such a split; a test does so again, so a change of rules that
// breaks a figure here fails there.
int leftHardHitsThrough(int pairCount, int upCount);
int leftHardStandsFrom(int pairCount, int upCount);

}  // namespace cardova
