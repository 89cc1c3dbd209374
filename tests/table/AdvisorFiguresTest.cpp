// The advisor's figures for every pair against every up card, and for some
// hands before and after a split, as worked out before its search was made
// faster (printed to 17 digits): every way of searching must give the same.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "table/Advisor.h"

namespace cardova {
namespace {

using C = CardName;
// NaN compares unequal to everything, itself included, so an entry holding it must be tested with
// std::isnan; a plain == or a tolerance check would fail even when both sides are NaN. It suits
// the purpose because 0.0 is a possible figure, and valueOf also answers NaN for a move the table
// does not offer.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // the move is not offered

// How far the hand has gone, folded into one value that the test unfolds into the view's two
// flags: Opening gives split false and leftDone false, Left gives true and false, Right gives true
// and true. The fourth combination, leftDone without a split, cannot be written in a row.
enum class Phase { Opening, Left, Right };

// One position and what each move is worth there, in units of the opening stake. The rows below
// are brace-initialised in member order, so a new member belongs at the end with a default, or
// every row has to change.
struct Figures {
    // Shown to people and also turned into the test's name by caseName, so it must be a non-null
    // string whose letters and digits differ from those of every other row. The rows pass string
    // literals, which live as long as the program, so copying a row with its pointer is harmless.
    const char* what;
    // Rows whose up card counts ten write it as C::TEN; jack, queen and king up cards have no rows
    // of their own here.
    C up;
    // In an opening row this is the player's only hand. In a Right row it is the finished left
    // hand, which still matters because its result is part of the figures: with left 2-T-K (22,
    // bust) and right 2-7 against an ace, standing is worth about -1.8285, which is -1 for the
    // lost left hand and about -0.8285 for the right.
    std::vector<C> hand;   // the left hand after a split
    // Empty in the opening rows. In a Left row it holds just the card split off, and in a Right
    // row that card and the ones drawn to it. Both hands come from one pair, so the first card
    // here must equal the first card of the left hand; sort neither hand when adding a row.
    std::vector<C> right;  // the right hand after a split
    // Entry i belongs to kMoveOrder[i], so a change to that order means reordering every row.
    // After a split the figures cover both hands together and can fall below -1: 2-2 against an
    // ace has a split figure of about -1.0006. One term of that average is the row for left 2-9
    // with right 2: four nines among 49 unseen cards, times its better move, hitting at -0.7419,
    // adds about -0.0606.
    std::array<double, 5> values;  // stand, hit, double, split, surrender
    // Comes last and has a default so that the opening rows can leave it out. A row for a split
    // hand must name its phase; without it the test would leave the split flag unset although a
    // right hand is given.
    Phase phase = Phase::Opening;
};

// The rows are reached through a function so that the table is built on the first call and is
// ready whenever the test registration asks for it, without relying on the order in which globals
// are initialised.
const std::vector<Figures>& figures() {
    // The first hundred rows pair ten card values with ten up cards; then come openings that are
    // not pairs, then left hands and right hands after a split. Some rows can be checked by
    // reasoning. Doubling 2-3 against a 2 is worth exactly twice standing (-0.9399 against
    // -0.4700): one card brings 5 to 16 at most, so either way the hand wins only when the dealer,
    // who stops at 17 or more, goes bust.
    static const std::vector<Figures> all{
        {"2-2 against 2", C::TWO, {C::TWO, C::TWO}, {}, {-0.46810204249331649, -0.32369051097821777, kNone, -0.56437526612627187, -0.5}},
        {"2-2 against 3", C::THREE, {C::TWO, C::TWO}, {}, {-0.43804123255456567, -0.30131807708898628, kNone, -0.52135737017390804, -0.5}},
        {"2-2 against 4", C::FOUR, {C::TWO, C::TWO}, {}, {-0.39399930257045235, -0.26824488026281051, kNone, -0.46932195368081608, -0.5}},
        {"2-2 against 5", C::FIVE, {C::TWO, C::TWO}, {}, {-0.33026049145877029, -0.21556100890590826, kNone, -0.38564529660157798, -0.5}},
        {"2-2 against 6", C::SIX, {C::TWO, C::TWO}, {}, {-0.3433762291889379, -0.21827115779494871, kNone, -0.38230388121528369, -0.5}},
        {"2-2 against 7", C::SEVEN, {C::TWO, C::TWO}, {}, {-0.60327018226868723, -0.29648446409860074, kNone, -0.4703444748642186, -0.5}},
        {"2-2 against 8", C::EIGHT, {C::TWO, C::TWO}, {}, {-0.63618743228412344, -0.33226302012798004, kNone, -0.51705822436572113, -0.5}},
        {"2-2 against 9", C::NINE, {C::TWO, C::TWO}, {}, {-0.64259123546820107, -0.39306251928799241, kNone, -0.53548290838446078, -0.5}},
        {"2-2 against T", C::TEN, {C::TWO, C::TWO}, {}, {-0.68807896928849743, -0.47012903720792615, kNone, -0.56515734263313877, -0.5}},
        {"2-2 against A", C::ACE, {C::TWO, C::TWO}, {}, {-0.82829003650479083, -0.57112955741616322, kNone, -1.0006174007195159, -0.5}},
        {"3-3 against 2", C::TWO, {C::THREE, C::THREE}, {}, {-0.47114965975675299, -0.35640991905072067, kNone, -0.61465876688536913, -0.5}},
        {"3-3 against 3", C::THREE, {C::THREE, C::THREE}, {}, {-0.43463918574930938, -0.33049472616379416, kNone, -0.57059434277471333, -0.5}},
        {"3-3 against 4", C::FOUR, {C::THREE, C::THREE}, {}, {-0.36976802123071606, -0.27935628925632322, kNone, -0.47601975483658837, -0.5}},
        {"3-3 against 5", C::FIVE, {C::THREE, C::THREE}, {}, {-0.32609125728522681, -0.23782930561672716, kNone, -0.39618287135095898, -0.5}},
        {"3-3 against 6", C::SIX, {C::THREE, C::THREE}, {}, {-0.33916944185865194, -0.23341211980366808, kNone, -0.39921414475229106, -0.5}},
        {"3-3 against 7", C::SEVEN, {C::THREE, C::THREE}, {}, {-0.60040982275843102, -0.35275143740802656, kNone, -0.51508131474140217, -0.5}},
        {"3-3 against 8", C::EIGHT, {C::THREE, C::THREE}, {}, {-0.63281460993493199, -0.402491421036139, kNone, -0.5447977167194048, -0.5}},
        {"3-3 against 9", C::NINE, {C::THREE, C::THREE}, {}, {-0.65683982111892791, -0.46190329052798951, kNone, -0.57617773909174863, -0.5}},
        {"3-3 against T", C::TEN, {C::THREE, C::THREE}, {}, {-0.68706998147000786, -0.51998713309684408, kNone, -0.58659098267178, -0.5}},
        {"3-3 against A", C::ACE, {C::THREE, C::THREE}, {}, {-0.82833934165056633, -0.61215895185967517, kNone, -1.0297783923225212, -0.5}},
        {"4-4 against 2", C::TWO, {C::FOUR, C::FOUR}, {}, {-0.46759995008233018, -0.23937055000797897, kNone, -0.65552464943016464, -0.5}},
        {"4-4 against 3", C::THREE, {C::FOUR, C::FOUR}, {}, {-0.41029778343166151, -0.21004111008100582, kNone, -0.57409697240379953, -0.5}},
        {"4-4 against 4", C::FOUR, {C::FOUR, C::FOUR}, {}, {-0.36377014538280289, -0.16048761294542541, kNone, -0.49550371042645858, -0.5}},
        {"4-4 against 5", C::FIVE, {C::FOUR, C::FOUR}, {}, {-0.32117244099595998, -0.11707653759155348, kNone, -0.41489556515964965, -0.5}},
        {"4-4 against 6", C::SIX, {C::FOUR, C::FOUR}, {}, {-0.33552516545386551, -0.10142310671402024, kNone, -0.42198178980806589, -0.5}},
        {"4-4 against 7", C::SEVEN, {C::FOUR, C::FOUR}, {}, {-0.5970373615687109, -0.13646527879032652, kNone, -0.56656501589387076, -0.5}},
        {"4-4 against 8", C::EIGHT, {C::FOUR, C::FOUR}, {}, {-0.64694567401643877, -0.24767490292270095, kNone, -0.59618884134674333, -0.5}},
        {"4-4 against 9", C::NINE, {C::FOUR, C::FOUR}, {}, {-0.65697867449056813, -0.37595166449875772, kNone, -0.60007057485044124, -0.5}},
        {"4-4 against T", C::TEN, {C::FOUR, C::FOUR}, {}, {-0.68811626955045746, -0.44937068062350549, kNone, -0.60642498002249146, -0.5}},
        {"4-4 against A", C::ACE, {C::FOUR, C::FOUR}, {}, {-0.82612325349607085, -0.55389171416527538, kNone, -1.0716283603946775, -0.5}},
        {"5-5 against 2", C::TWO, {C::FIVE, C::FIVE}, {}, {-0.44193662318019766, -0.060792235147676947, kNone, -0.65553630185060041, -0.5}},
        {"5-5 against 3", C::THREE, {C::FIVE, C::FIVE}, {}, {-0.40462887871443243, -0.038380384697086829, kNone, -0.59318963885698794, -0.5}},
        {"5-5 against 4", C::FOUR, {C::FIVE, C::FIVE}, {}, {-0.35971799319422415, -0.010074588079397345, kNone, -0.51512481038815616, -0.5}},
        {"5-5 against 5", C::FIVE, {C::FIVE, C::FIVE}, {}, {-0.31753629297983899, 0.027137844887661404, kNone, -0.43610538393986625, -0.5}},
        {"5-5 against 6", C::SIX, {C::FIVE, C::FIVE}, {}, {-0.33375196729792683, 0.038928616579810178, kNone, -0.44418188233448297, -0.5}},
        {"5-5 against 7", C::SEVEN, {C::FIVE, C::FIVE}, {}, {-0.61335201416425433, -0.01709422529518629, kNone, -0.62645779947831992, -0.5}},
        {"5-5 against 8", C::EIGHT, {C::FIVE, C::FIVE}, {}, {-0.64813946832837754, -0.070454088647548235, kNone, -0.64427177540525471, -0.5}},
        {"5-5 against 9", C::NINE, {C::FIVE, C::FIVE}, {}, {-0.65550108067783497, -0.13228375142343507, kNone, -0.64742332959917959, -0.5}},
        {"5-5 against T", C::TEN, {C::FIVE, C::FIVE}, {}, {-0.68670270690060553, -0.24217012813513505, kNone, -0.64286058890635389, -0.5}},
        {"5-5 against A", C::ACE, {C::FIVE, C::FIVE}, {}, {-0.82487451349637408, -0.39444202544279816, kNone, -1.1301526629279932, -0.5}},
        {"6-6 against 2", C::TWO, {C::SIX, C::SIX}, {}, {-0.44628519695507751, -0.42871507063364245, kNone, -0.64675850093741472, -0.5}},
        {"6-6 against 3", C::THREE, {C::SIX, C::SIX}, {}, {-0.40827502147156614, -0.40556514619691242, kNone, -0.58307128821207665, -0.5}},
        {"6-6 against 4", C::FOUR, {C::SIX, C::SIX}, {}, {-0.36391203825365004, -0.3819622410388282, kNone, -0.50655189179659932, -0.5}},
        {"6-6 against 5", C::FIVE, {C::SIX, C::SIX}, {}, {-0.32662434844764399, -0.3623959291157815, kNone, -0.43559541284732078, -0.5}},
        {"6-6 against 6", C::SIX, {C::SIX, C::SIX}, {}, {-0.37389050974060323, -0.38473044320857014, kNone, -0.49321573471921692, -0.5}},
        {"6-6 against 7", C::SEVEN, {C::SIX, C::SIX}, {}, {-0.62007771748260598, -0.42991140940559547, kNone, -0.61991147576074412, -0.5}},
        {"6-6 against 8", C::EIGHT, {C::SIX, C::SIX}, {}, {-0.65182802000175333, -0.474331321011009, kNone, -0.63152290564385727, -0.5}},
        {"6-6 against 9", C::NINE, {C::SIX, C::SIX}, {}, {-0.66137642972418986, -0.51982917690853769, kNone, -0.63553160813331155, -0.5}},
        {"6-6 against T", C::TEN, {C::SIX, C::SIX}, {}, {-0.69154385326580381, -0.55026229295570595, kNone, -0.63306022727828115, -0.5}},
        {"6-6 against A", C::ACE, {C::SIX, C::SIX}, {}, {-0.80655114518521676, -0.64146194720537741, kNone, -1.1232842574940642, -0.5}},
        {"7-7 against 2", C::TWO, {C::SEVEN, C::SEVEN}, {}, {-0.45123139991180156, -0.54304595002639955, kNone, -0.5814966298346933, -0.5}},
        {"7-7 against 3", C::THREE, {C::SEVEN, C::SEVEN}, {}, {-0.4145502847590834, -0.53078316077925958, kNone, -0.52190538025353495, -0.5}},
        {"7-7 against 4", C::FOUR, {C::SEVEN, C::SEVEN}, {}, {-0.37295243607423945, -0.51726430303813009, kNone, -0.45269997656199895, -0.5}},
        {"7-7 against 5", C::FIVE, {C::SEVEN, C::SEVEN}, {}, {-0.36663144347753207, -0.51769433940354104, kNone, -0.4366776397849661, -0.5}},
        {"7-7 against 6", C::SIX, {C::SEVEN, C::SEVEN}, {}, {-0.38066899783230573, -0.51478299198921984, kNone, -0.41911738502528062, -0.5}},
        {"7-7 against 7", C::SEVEN, {C::SEVEN, C::SEVEN}, {}, {-0.62646734874684562, -0.52500637237187031, kNone, -0.50733151612036065, -0.5}},
        {"7-7 against 8", C::EIGHT, {C::SEVEN, C::SEVEN}, {}, {-0.65450509326987993, -0.53836304859763928, kNone, -0.62307703152959992, -0.5}},
        {"7-7 against 9", C::NINE, {C::SEVEN, C::SEVEN}, {}, {-0.66654323826915329, -0.58802136794682447, kNone, -0.63275117918779444, -0.5}},
        {"7-7 against T", C::TEN, {C::SEVEN, C::SEVEN}, {}, {-0.66232047103594605, -0.64582817022983863, kNone, -0.63743689901475953, -0.5}},
        {"7-7 against A", C::ACE, {C::SEVEN, C::SEVEN}, {}, {-0.81336565744735922, -0.71494165676683852, kNone, -1.1043848116857733, -0.5}},
        {"8-8 against 2", C::TWO, {C::EIGHT, C::EIGHT}, {}, {-0.45611014826411855, -0.57838934590413904, kNone, -0.44559733502527937, -0.5}},
        {"8-8 against 3", C::THREE, {C::EIGHT, C::EIGHT}, {}, {-0.42126513359800039, -0.57561954349005462, kNone, -0.39985169161857237, -0.5}},
        {"8-8 against 4", C::FOUR, {C::EIGHT, C::EIGHT}, {}, {-0.4114494073437911, -0.58412611109293433, kNone, -0.38462711126002797, -0.5}},
        {"8-8 against 5", C::FIVE, {C::EIGHT, C::EIGHT}, {}, {-0.37408250374705743, -0.57854063253812416, kNone, -0.32208425606119412, -0.5}},
        {"8-8 against 6", C::SIX, {C::EIGHT, C::EIGHT}, {}, {-0.38362788258879849, -0.53697187632024956, kNone, -0.29005375134318484, -0.5}},
        {"8-8 against 7", C::SEVEN, {C::EIGHT, C::EIGHT}, {}, {-0.62688568234048003, -0.51490461745068761, kNone, -0.30634187962828469, -0.5}},
        {"8-8 against 8", C::EIGHT, {C::EIGHT, C::EIGHT}, {}, {-0.66345687009531873, -0.55371722215231389, kNone, -0.45695200163181238, -0.5}},
        {"8-8 against 9", C::NINE, {C::EIGHT, C::EIGHT}, {}, {-0.63731985603929575, -0.59991584254417674, kNone, -0.60148137833840898, -0.5}},
        {"8-8 against T", C::TEN, {C::EIGHT, C::EIGHT}, {}, {-0.66821070872213983, -0.64272622407316815, kNone, -0.61990247061348247, -0.5}},
        {"8-8 against A", C::ACE, {C::EIGHT, C::EIGHT}, {}, {-0.81994722803531772, -0.70731331903867656, kNone, -0.99900118477318878, -0.5}},
        {"9-9 against 2", C::TWO, {C::NINE, C::NINE}, {}, {-0.11350731566928746, -0.71383147450192663, kNone, -0.32826664196177813, -0.5}},
        {"9-9 against 3", C::THREE, {C::NINE, C::NINE}, {}, {-0.12444205956165996, -0.7217136809504312, kNone, -0.33111081780357821, -0.5}},
        {"9-9 against 4", C::FOUR, {C::NINE, C::NINE}, {}, {-0.095643276510178288, -0.69033753738246451, kNone, -0.27396923561919695, -0.5}},
        {"9-9 against 5", C::FIVE, {C::NINE, C::NINE}, {}, {-0.066032506453587603, -0.68582791062299586, kNone, -0.21052644685924563, -0.5}},
        {"9-9 against 6", C::SIX, {C::NINE, C::NINE}, {}, {-0.023806892172192007, -0.6835267285843768, kNone, -0.19628178684185493, -0.5}},
        {"9-9 against 7", C::SEVEN, {C::NINE, C::NINE}, {}, {0.08597672891035904, -0.66980483515830869, kNone, -0.21092258112427523, -0.5}},
        {"9-9 against 8", C::EIGHT, {C::NINE, C::NINE}, {}, {-0.10649797189914777, -0.66960898131890201, kNone, -0.29190819986712052, -0.5}},
        {"9-9 against 9", C::NINE, {C::NINE, C::NINE}, {}, {-0.37985973213606355, -0.68432444953246718, kNone, -0.41411067921194028, -0.5}},
        {"9-9 against T", C::TEN, {C::NINE, C::NINE}, {}, {-0.37322566791973422, -0.7250030630092773, kNone, -0.56303465072739978, -0.5}},
        {"9-9 against A", C::ACE, {C::NINE, C::NINE}, {}, {-0.48815375892519414, -0.7781836387393648, kNone, -0.86850894532825351, -0.5}},
        {"T-T against 2", C::TWO, {C::TEN, C::TEN}, {}, {0.25218578834308891, -0.88251407567227425, kNone, -0.21826391613832269, -0.5}},
        {"T-T against 3", C::THREE, {C::TEN, C::TEN}, {}, {0.25877729160409874, -0.88233424454904552, kNone, -0.18232731266320762, -0.5}},
        {"T-T against 4", C::FOUR, {C::TEN, C::TEN}, {}, {0.2635076012390834, -0.88231995148851694, kNone, -0.14128650353519903, -0.5}},
        {"T-T against 5", C::FIVE, {C::TEN, C::TEN}, {}, {0.28245240155268592, -0.8819821125385584, kNone, -0.088841804455727688, -0.5}},
        {"T-T against 6", C::SIX, {C::TEN, C::TEN}, {}, {0.29882518130208635, -0.88169696216762017, kNone, -0.069900035564139928, -0.5}},
        {"T-T against 7", C::SEVEN, {C::TEN, C::TEN}, {}, {0.3442126454216512, -0.88069667919123518, kNone, -0.10355460651556311, -0.5}},
        {"T-T against 8", C::EIGHT, {C::TEN, C::TEN}, {}, {0.35522950189333596, -0.88054738331775084, kNone, -0.16634849387571199, -0.5}},
        {"T-T against 9", C::NINE, {C::TEN, C::TEN}, {}, {0.34036095726660009, -0.88021140589130109, kNone, -0.23274605608339738, -0.5}},
        {"T-T against T", C::TEN, {C::TEN, C::TEN}, {}, {0.16624752976345417, -0.8817714659098298, kNone, -0.34614052991810329, -0.5}},
        {"T-T against A", C::ACE, {C::TEN, C::TEN}, {}, {-0.081315872434723407, -0.91873886232259838, kNone, -0.6950413427896901, -0.5}},
        {"A-A against 2", C::TWO, {C::ACE, C::ACE}, {}, {-0.45574550444354173, -0.16030969351357258, kNone, 0.13921069734940947, -0.5}},
        {"A-A against 3", C::THREE, {C::ACE, C::ACE}, {}, {-0.42423326343896151, -0.14063245272730651, kNone, 0.16363490537357089, -0.5}},
        {"A-A against 4", C::FOUR, {C::ACE, C::ACE}, {}, {-0.38368673233877409, -0.12286916053893274, kNone, 0.19156614253461235, -0.5}},
        {"A-A against 5", C::FIVE, {C::ACE, C::ACE}, {}, {-0.34756423419936344, -0.10003121745815112, kNone, 0.23537649759747881, -0.5}},
        {"A-A against 6", C::SIX, {C::ACE, C::ACE}, {}, {-0.32762910474896578, -0.08772512853986017, kNone, 0.25021456027690753, -0.5}},
        {"A-A against 7", C::SEVEN, {C::ACE, C::ACE}, {}, {-0.58935958777871023, -0.10950480903882362, kNone, 0.23749378420044615, -0.5}},
        {"A-A against 8", C::EIGHT, {C::ACE, C::ACE}, {}, {-0.62477517343382283, -0.15222829238413504, kNone, 0.20693149598919466, -0.5}},
        {"A-A against 9", C::NINE, {C::ACE, C::ACE}, {}, {-0.63324696205956932, -0.22316829581203629, kNone, 0.16024362422051219, -0.5}},
        {"A-A against T", C::TEN, {C::ACE, C::ACE}, {}, {-0.66237280296022194, -0.27955333427832579, kNone, 0.10665189256687288, -0.5}},
        {"A-A against A", C::ACE, {C::ACE, C::ACE}, {}, {-0.82985229263899485, -0.43174464880194768, kNone, -0.25358380937569164, -0.5}},
        {"2-3 against 2", C::TWO, {C::TWO, C::THREE}, {}, {-0.46996711536577107, -0.33948923436448197, -0.93993423073154225, kNone, -0.5}},
        {"2-A against A", C::ACE, {C::TWO, C::ACE}, {}, {-0.82914029226867103, -0.45562385917782955, -0.78381859110616869, kNone, -0.5}},
        {"5-7 against A", C::ACE, {C::FIVE, C::SEVEN}, {}, {-0.81847600657280561, -0.63638923271341041, -1.0545145391909658, kNone, -0.5}},
        {"6-T against T", C::TEN, {C::SIX, C::TEN}, {}, {-0.68519642993014207, -0.63908921016127629, -0.98979962919083508, kNone, -0.5}},
        {"6-A against 5", C::FIVE, {C::SIX, C::ACE}, {}, {-0.21663958319474957, -0.12664805166262968, -0.25329610332525937, kNone, -0.5}},
        {"left 2-5 against 2, right 2", C::TWO, {C::TWO, C::FIVE}, {C::TWO}, {-0.73078220066838528, -0.58365288986153585, kNone, kNone, kNone}, Phase::Left},
        {"left A-9 against A, right A", C::ACE, {C::ACE, C::NINE}, {C::ACE}, {-0.12027962871783082, -0.47501050975233955, kNone, kNone, kNone}, Phase::Left},
        {"left 2-9 against A, right 2", C::ACE, {C::TWO, C::NINE}, {C::TWO}, {-1.2529021551475856, -0.74188267187432844, kNone, kNone, kNone}, Phase::Left},
        {"left 8-8 against T, right 8", C::TEN, {C::EIGHT, C::EIGHT}, {C::EIGHT}, {-0.74084218692135295, -1.0084172553885691, kNone, kNone, kNone}, Phase::Left},
        {"left A-5 against 6, right A", C::SIX, {C::ACE, C::FIVE}, {C::ACE}, {-0.15954276454705105, 0.0022079595560556566, kNone, kNone, kNone}, Phase::Left},
        {"left 3-3-5 against 7, right 3", C::SEVEN, {C::THREE, C::THREE, C::FIVE}, {C::THREE}, {-0.67039744794852929, -0.21014211771701485, kNone, kNone, kNone}, Phase::Left},
        {"left T-2 against T, right T", C::TEN, {C::TEN, C::TWO}, {C::TEN}, {-0.61420583787027816, -0.61831076716426658, kNone, kNone, kNone}, Phase::Left},
        {"left 2-2-5 against A, right 2", C::ACE, {C::TWO, C::TWO, C::FIVE}, {C::TWO}, {-1.2491003971983388, -0.94993304050686278, kNone, kNone, kNone}, Phase::Left},
        {"left A-2 against 2, right A", C::TWO, {C::ACE, C::TWO}, {C::ACE}, {-0.38077418229259907, -0.12363368231547159, kNone, kNone, kNone}, Phase::Left},
        {"right 2-5 after left 2-9 against A", C::ACE, {C::TWO, C::NINE}, {C::TWO, C::FIVE}, {-1.6574472502010396, -1.3081480665993304, kNone, kNone, kNone}, Phase::Right},
        {"right 2-7 after left 2-T-K against A", C::ACE, {C::TWO, C::TEN, C::KING}, {C::TWO, C::SEVEN}, {-1.8285347090618493, -1.4886901081091544, kNone, kNone, kNone}, Phase::Right},
        {"right A-5 after left A-6 against A", C::ACE, {C::ACE, C::SIX}, {C::ACE, C::FIVE}, {-1.5394174836464516, -1.1210095449963002, kNone, kNone, kNone}, Phase::Right},
        {"right 8-3 after left 8-8 against T", C::TEN, {C::EIGHT, C::EIGHT}, {C::EIGHT, C::THREE}, {-1.3348279820775142, -0.37478470946629067, kNone, kNone, kNone}, Phase::Right},
        {"right 8-9 after left 8-5-K against T", C::TEN, {C::EIGHT, C::FIVE, C::KING}, {C::EIGHT, C::NINE}, {-1.5402457404874235, -1.6567446157548258, kNone, kNone, kNone}, Phase::Right},
        {"right 2-3 after left 2-2 against 2", C::TWO, {C::TWO, C::TWO}, {C::TWO, C::THREE}, {-0.93736699458947781, -0.80728495700789071, kNone, kNone, kNone}, Phase::Right},
        {"right T-2 after left T-9 against 6", C::SIX, {C::TEN, C::NINE}, {C::TEN, C::TWO}, {-0.26538636090433421, -0.25645907575042692, kNone, kNone, kNone}, Phase::Right},
        {"right A-2 after left A-7-K against A", C::ACE, {C::ACE, C::SEVEN, C::KING}, {C::ACE, C::TWO}, {-1.3566867106467342, -0.83981456887409434, kNone, kNone, kNone}, Phase::Right},
        {"right 3-6 after left 3-9 against 7", C::SEVEN, {C::THREE, C::NINE}, {C::THREE, C::SIX}, {-1.2358920881909881, -0.57825598555675106, kNone, kNone, kNone}, Phase::Right},
        {"right 9-5 after left 9-9 against 9", C::NINE, {C::NINE, C::NINE}, {C::NINE, C::FIVE}, {-1.0332842812803227, -0.626322120214999, kNone, kNone, kNone}, Phase::Right},
    };
    // The reference stays good until the program ends, since the table is a static local; the
    // const keeps a caller from altering figures that later readers share.
    return all;
}

// Adds nothing to the GoogleTest base but the parameter type. Each row becomes a test of its own,
// so one wrong position does not stop the others and can be run alone by name.
class AdvisorFigures : public ::testing::TestWithParam<Figures> {};

// Rebuilds the row's position as a TableView, asks the advisor for every move the table allows
// there, and compares move by move. It therefore guards two things at once: the values, and which
// moves are offered.
TEST_P(AdvisorFigures, AreTheOnesWorkedOutBefore) {
    const Figures& f = GetParam();
    TableView v;
    v.dealerUp = f.up;
    // Copied in the order given, as the first card of a split hand is the one that was split.
    v.hand = f.hand;
    v.rightHand = f.right;
    // True for Left and for Right alike: while the right hand is played the position is still a
    // split one.
    v.split = f.phase != Phase::Opening;
    // Moves the decision from the left hand to the right. In the row for right 8-3 after left 8-8,
    // the figures for standing and hitting are about the 8-3, with the 8-8 already settled on.
    v.leftDone = f.phase == Phase::Right;
    // The moves come from movesAllowedBy and not from the row, so that the kNone entries test the
    // offer as well. If pairs were one day allowed to double, every pair row would fail at its
    // third entry until a figure was put there.
    const auto advice = advise(v, movesAllowedBy(v));
    // Must be an ASSERT: it leaves the test when there is no advice, and the loop below
    // dereferences the optional without looking again.
    ASSERT_TRUE(advice.has_value());
    // The bound comes from kMoveOrder while the index also goes into the row's five values, and
    // std::array's operator[] checks nothing. A sixth move in that list would need a sixth entry
    // in Figures first.
    for (std::size_t i = 0; i < kMoveOrder.size(); ++i) {
        const Move m = kMoveOrder[i];
        // Names the move in any failure of this turn of the loop, as the row's name tells only the
        // position. The checks below are EXPECTs, so the remaining moves are still compared after
        // one is off.
        SCOPED_TRACE(std::string(moveText(m)));
        // The row decides which check applies, and both kinds of mismatch are caught: a number
        // where the row has kNone fails the first check, and a NaN where the row has a number
        // fails the second, because no comparison with NaN holds. The 1e-12 leaves room for
        // rounding when a different way of searching adds the same terms in another order, yet is
        // far below any real change in play.
        if (std::isnan(f.values[i]))
            EXPECT_TRUE(std::isnan(advice->valueOf(m)));
        else
            EXPECT_NEAR(advice->valueOf(m), f.values[i], 1e-12);
    }
}

// GoogleTest takes only letters, digits and underscores in a parameter's name and stops the run if
// two are equal, so the row's text is stripped of the rest: "left 2-5 against 2, right 2" becomes
// left25against2right2. Rows that differ only in dashes, commas or spaces would clash.
std::string caseName(const ::testing::TestParamInfo<Figures>& info) {
    std::string name;
    // Walks to the terminating zero of the C string. The cast to unsigned char in the body is
    // needed because std::isalnum is undefined for negative values, which a plain char can hold.
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Yields full names such as Advisor/AdvisorFigures.AreTheOnesWorkedOutBefore/22against2. Without
// caseName the last part would be the row's index, and inserting a row would rename all those
// after it.
INSTANTIATE_TEST_SUITE_P(Advisor, AdvisorFigures, ::testing::ValuesIn(figures()), caseName);

}  // namespace
}  // namespace cardova
