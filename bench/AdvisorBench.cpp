// The move advisor on one core: every first-decision move of a position,
// solved from nothing each time. The baseline is the stand alone, which is
// the dealer's odds for the one set of unseen cards.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "platform/Log.h"
#include "table/Advisor.h"

namespace {

using cardova::CardName;
using C = CardName;

void run(benchmark::State& state, C up, std::vector<C> hand, cardova::MoveSet moves) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    cardova::TableView v;
    v.dealerUp = up;
    v.hand = std::move(hand);
    for (auto _ : state) {
        auto advice = cardova::advise(v, moves);
        benchmark::DoNotOptimize(advice);
    }
}

void allMoves(benchmark::State& state, C up, std::vector<C> hand) {
    cardova::TableView v;
    v.dealerUp = up;
    v.hand = hand;
    run(state, up, std::move(hand), cardova::movesAllowedBy(v));
}

using cardova::Move;
void BM_AdvisorBaselineStandOnly(benchmark::State& s) { run(s, C::TWO, {C::TWO, C::THREE}, {Move::Stand}); }
void BM_AdvisorHard5v2(benchmark::State& s) { allMoves(s, C::TWO, {C::TWO, C::THREE}); }
void BM_AdvisorHard16v10(benchmark::State& s) { allMoves(s, C::KING, {C::TEN, C::SIX}); }
void BM_AdvisorSoft13v5(benchmark::State& s) { allMoves(s, C::FIVE, {C::ACE, C::TWO}); }
// The slowest opening hand that is not a pair.
void BM_AdvisorSoft13v2(benchmark::State& s) { allMoves(s, C::TWO, {C::ACE, C::TWO}); }
// The slowest opening hands that are not pairs, of every hand against every up card.
void BM_AdvisorHard5vAce(benchmark::State& s) { allMoves(s, C::ACE, {C::TWO, C::THREE}); }
void BM_AdvisorSoft13vAce(benchmark::State& s) { allMoves(s, C::ACE, {C::ACE, C::TWO}); }
void BM_AdvisorHard12vAce(benchmark::State& s) { allMoves(s, C::ACE, {C::SEVEN, C::FIVE}); }
void BM_AdvisorAfterHit7v6(benchmark::State& s) { allMoves(s, C::SIX, {C::TWO, C::THREE, C::TWO}); }
void BM_AdvisorPairEightsV10(benchmark::State& s) { allMoves(s, C::KING, {C::EIGHT, C::EIGHT}); }
void BM_AdvisorPairAcesV6(benchmark::State& s) { allMoves(s, C::SIX, {C::ACE, C::ACE}); }
// Among the slowest pairs, with the split.
void BM_AdvisorPairTwosV2(benchmark::State& s) { allMoves(s, C::TWO, {C::TWO, C::TWO}); }
void BM_AdvisorPairThreesV7(benchmark::State& s) { allMoves(s, C::SEVEN, {C::THREE, C::THREE}); }
// The slowest pairs with the split, of every pair against every up card.
void BM_AdvisorPairTwosVAce(benchmark::State& s) { allMoves(s, C::ACE, {C::TWO, C::TWO}); }
void BM_AdvisorPairAcesVAce(benchmark::State& s) { allMoves(s, C::ACE, {C::ACE, C::ACE}); }
void BM_AdvisorPairThreesVAce(benchmark::State& s) { allMoves(s, C::ACE, {C::THREE, C::THREE}); }
void BM_AdvisorPairTwosV10(benchmark::State& s) { allMoves(s, C::KING, {C::TWO, C::TWO}); }

// Every pair against every up card, as BM_AdvisorSplit/PAIRvUP: the whole
// table, for a check that none is slow (run with --benchmark_filter=AdvisorSplit/).
const int kEveryPair = [] {
    constexpr C kRanks[] = {C::TWO, C::THREE, C::FOUR, C::FIVE, C::SIX, C::SEVEN, C::EIGHT, C::NINE, C::TEN, C::ACE};
    constexpr const char* kNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (std::size_t p = 0; p < std::size(kRanks); ++p)
        for (std::size_t u = 0; u < std::size(kRanks); ++u) {
            const std::string name = std::string("BM_AdvisorSplit/") + kNames[p] + "v" + kNames[u];
            const C pair = kRanks[p], up = kRanks[u];
            benchmark::RegisterBenchmark(name.c_str(), [pair, up](benchmark::State& s) { allMoves(s, up, {pair, pair}); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)  // a hundred of them: a minute, not ten
                ->Repetitions(7)
                ->DisplayAggregatesOnly(true);
        }
    return 0;
}();

#define ADVISOR_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)
ADVISOR_BENCH(BM_AdvisorBaselineStandOnly);
ADVISOR_BENCH(BM_AdvisorHard5v2);
ADVISOR_BENCH(BM_AdvisorHard16v10);
ADVISOR_BENCH(BM_AdvisorSoft13v5);
ADVISOR_BENCH(BM_AdvisorSoft13v2);
ADVISOR_BENCH(BM_AdvisorHard5vAce);
ADVISOR_BENCH(BM_AdvisorSoft13vAce);
ADVISOR_BENCH(BM_AdvisorHard12vAce);
ADVISOR_BENCH(BM_AdvisorAfterHit7v6);
ADVISOR_BENCH(BM_AdvisorPairEightsV10);
ADVISOR_BENCH(BM_AdvisorPairAcesV6);
ADVISOR_BENCH(BM_AdvisorPairTwosV2);
ADVISOR_BENCH(BM_AdvisorPairThreesV7);
ADVISOR_BENCH(BM_AdvisorPairTwosVAce);
ADVISOR_BENCH(BM_AdvisorPairAcesVAce);
ADVISOR_BENCH(BM_AdvisorPairThreesVAce);
ADVISOR_BENCH(BM_AdvisorPairTwosV10);

}  // namespace
