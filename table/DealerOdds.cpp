#include "table/DealerOdds.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "table/AceRule.h"

namespace cardova {
namespace {

constexpr int kDealerStands = 17;
constexpr int kKinds = UnseenCards::kKinds;
constexpr int kUpCounts = 10;  // up card counts 2..11
constexpr std::size_t kMostCards = 24;

using Copies = std::array<std::uint8_t, kKinds>;

struct Ending {
    std::uint8_t part = 0, bucket = 0, cards = 0;
    Copies taken{};
    double orders = 0;
};

// Walks every order in which the dealer can draw and counts the orders of
// each multiset of cards taken.
struct Builder {
    std::array<int, kKinds> left{};
    Copies taken{};
    int cards = 0;
    std::uint8_t part = DealerEndings::kUsual;
    std::map<std::pair<std::uint8_t, Copies>, Ending> found;

    void end(int total) {
        auto [it, fresh] = found.try_emplace({part, taken});
        Ending& e = it->second;
        if (fresh) {
            e.part = part;
            e.bucket = static_cast<std::uint8_t>(total > 21 ? DealerFinish::kBust : total - kDealerStands);
            e.cards = static_cast<std::uint8_t>(cards);
            e.taken = taken;
        }
        e.orders += 1.0;
    }

    void take(int kind, int total, int soft, int mustTake) {
        int t = total, s = soft;
        addByAceRule(t, s, UnseenCards::countOf(kind));
        auto& l = left[static_cast<std::size_t>(kind)];
        --l;
        ++taken[static_cast<std::size_t>(kind)];
        ++cards;
        draw(t, s, mustTake);
        --cards;
        --taken[static_cast<std::size_t>(kind)];
        ++l;
    }

    // `mustTake` cards are drawn whatever the total.
    void draw(int total, int soft, int mustTake) {
        if (mustTake == 0 && total >= kDealerStands) {
            end(total);
            return;
        }
        for (int k = 0; k < kKinds; ++k)
            if (left[static_cast<std::size_t>(k)] > 0) take(k, total, soft, mustTake > 0 ? mustTake - 1 : 0);
    }
};

double falling(int c, int m) {
    double f = 1.0;
    for (int i = 0; i < m; ++i) f *= c - i;
    return f;
}

DealerEndings build(int up) {
    Builder b;
    const UnseenCards fullDeck;
    for (int k = 0; k < kKinds; ++k) b.left[static_cast<std::size_t>(k)] = fullDeck.left(k);
    --b.left[static_cast<std::size_t>(up - 2)];
    int total = 0, soft = 0;
    addByAceRule(total, soft, up);

    b.draw(total, soft, 1);
    std::vector<Ending> all;
    for (auto& [key, e] : b.found) {
        all.push_back(e);
        if (e.cards == 1) {
            all.back().part = DealerEndings::kStandsOnTwo;
            all.push_back(e);
        }
    }
    // The forced rule, for hole cards that already make 17 or more.
    b.found.clear();
    b.part = DealerEndings::kForcedOn;
    for (int k = 0; k < kKinds; ++k) {
        if (b.left[static_cast<std::size_t>(k)] == 0) continue;
        int t = total, s = soft;
        addByAceRule(t, s, UnseenCards::countOf(k));
        if (t >= kDealerStands) b.take(k, total, soft, 1);
    }
    for (auto& [key, e] : b.found) all.push_back(e);

    // A fixed order, so that the sums come out the same on every run; in a
    // group, the endings that take more aces come later (see endWithAces).
    auto acesFirst = [](const Copies& c) {
        Copies r{};
        r[0] = c[static_cast<std::size_t>(kAceKind)];
        for (std::size_t k = 0; k + 1 < r.size(); ++k) r[k + 1] = c[k];
        return r;
    };
    std::sort(all.begin(), all.end(), [&](const Ending& x, const Ending& y) {
        return std::tie(x.part, x.bucket, x.cards) < std::tie(y.part, y.bucket, y.cards) ||
               (std::tie(x.part, x.bucket, x.cards) == std::tie(y.part, y.bucket, y.cards) &&
                acesFirst(x.taken) < acesFirst(y.taken));
    });

    DealerEndings d;
    d.deck = b.left;
    auto pushEnding = [&](const Ending& e, double orders) {
        double w = orders;
        for (int k = 0; k < kKinds; ++k) {
            const int m = e.taken[static_cast<std::size_t>(k)];
            d.copies[static_cast<std::size_t>(k)].push_back(m);
            w *= falling(d.deck[static_cast<std::size_t>(k)], m);
        }
        d.fromDeck.push_back(w);
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Ending& e = all[i];
        const std::uint32_t at = static_cast<std::uint32_t>(d.size());
        if (d.groups.empty() || d.groups.back().part != e.part || d.groups.back().bucket != e.bucket ||
            d.groups.back().cards != e.cards)
            d.groups.push_back({at, at, e.part, e.bucket, e.cards});
        pushEnding(e, e.orders);
        // Pad the group to whole blocks with endings of no weight.
        if (i + 1 == all.size() || std::tie(all[i + 1].part, all[i + 1].bucket, all[i + 1].cards) !=
                                       std::tie(e.part, e.bucket, e.cards))
            while (d.size() % DealerEndings::kBlock != 0) pushEnding(e, 0.0);
        d.groups.back().end = static_cast<std::uint32_t>(d.size());
    }
    const std::vector<double>& aces = d.copies[static_cast<std::size_t>(kAceKind)];
    for (std::size_t i = 0; i < d.groups.size(); ++i) {
        DealerEndings::Group& g = d.groups[i];
        g.endsRun = i + 1 == d.groups.size() || d.groups[i + 1].part != g.part || d.groups[i + 1].bucket != g.bucket;
        for (std::size_t left = 0; left < g.endWithAces.size(); ++left) {
            std::uint32_t e = g.begin;
            while (e < g.end && aces[e] <= static_cast<double>(left)) ++e;
            const std::uint32_t block = DealerEndings::kBlock;
            g.endWithAces[left] = std::min(g.end, (e + block - 1) / block * block);
        }
    }
    return d;
}

// 1 / (n (n-1) ... (n-j+1)): the chance of one given order of j cards out of n.
using PerOrder = std::array<double, kMostCards>;
const PerOrder& perOrder(int n) {
    static const auto table = [] {
        std::array<PerOrder, 53> t{};
        for (int cards = 0; cards < static_cast<int>(t.size()); ++cards) {
            double v = 1.0;
            for (std::size_t j = 0; j < kMostCards; ++j) {
                t[static_cast<std::size_t>(cards)][j] = v;
                const int rest = cards - static_cast<int>(j);
                v = rest > 0 ? v / rest : 0.0;
            }
        }
        return t;
    }();
    return table[static_cast<std::size_t>(std::clamp(n, 0, 52))];
}

// Taking a card of a kind with a left scales the weight of an ending that
// uses m of them by (a - m) / a, that is 1 - m / a.
struct Taken {
    const double* copies;
    double perCard;
};
using Parts = std::array<std::array<double, 6>, 3>;

// Four endings at a time: the compiler splits the block into what the
// machine has, and a wider copy is picked at load time where the CPU has it.
// Every copy does the same operations lane by lane, so the sums agree.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CARDOVA_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define CARDOVA_WIDE
#endif
using V4 = double __attribute__((vector_size(4 * sizeof(double))));

// One group's endings scaled into `out` (with kStore), and their sum.
template <bool kStore, bool kOneCard>
[[gnu::always_inline]] inline void scaleGroup(const double* in, double* out, const Taken* taken, std::size_t count,
                                              std::size_t begin, std::size_t end, V4& sum) {
    static_assert(DealerEndings::kBlock == 4);
    const V4 one = {1.0, 1.0, 1.0, 1.0};
    if constexpr (kOneCard) {
        // Nearly always one card: the set asked for lies just inside the link before.
        const double* m1 = taken[0].copies;
        const double c1 = taken[0].perCard;
        // Two sums side by side: one alone waits on each add before the next.
        V4 other = {0.0, 0.0, 0.0, 0.0};
        auto block = [&](std::size_t e, V4& into) {
            V4 w, m;
            std::memcpy(&w, in + e, sizeof w);
            std::memcpy(&m, m1 + e, sizeof m);
            w *= one - m * c1;
            if constexpr (kStore) std::memcpy(out + e, &w, sizeof w);
            into += w;
        };
        std::size_t e = begin;
        for (; e + 2 * DealerEndings::kBlock <= end; e += 2 * DealerEndings::kBlock) {
            block(e, sum);
            block(e + DealerEndings::kBlock, other);
        }
        if (e < end) block(e, sum);
        sum += other;
    } else {
        for (std::size_t e = begin; e < end; e += DealerEndings::kBlock) {
            V4 w, m;
            std::memcpy(&w, in + e, sizeof w);
            for (std::size_t t = 0; t < count; ++t) {
                std::memcpy(&m, taken[t].copies + e, sizeof m);
                w *= one - m * taken[t].perCard;
            }
            if constexpr (kStore) std::memcpy(out + e, &w, sizeof w);
            sum += w;
        }
    }
}

// With no `out` only the sums are worked out. Lanes stay apart until the
// very end, so a group costs no more than its blocks. Groups of one part
// and final total come in a row, so their total stays in a register until
// the run ends.
template <bool kStore, bool kOneCard>
[[gnu::always_inline]] inline void scaleAndSumAs(const DealerEndings& d, const double* in, double* out,
                                                 const Taken* taken, std::size_t count, const double* perOrder,
                                                 std::size_t acesLeft, Parts& parts) {
    const DealerEndings::Group* g = d.groups.data();
    const DealerEndings::Group* const last = g + d.groups.size();
    while (g != last) {
        const DealerEndings::Group& first = *g;
        V4 run = {0.0, 0.0, 0.0, 0.0};
        bool more = true;
        while (more) {
            V4 sum = {0.0, 0.0, 0.0, 0.0};
            scaleGroup<kStore, kOneCard>(in, out, taken, count, g->begin, g->endWithAces[acesLeft], sum);
            run += sum * perOrder[g->cards];
            more = !g->endsRun;
            ++g;
        }
        parts[first.part][first.bucket] += (run[0] + run[2]) + (run[1] + run[3]);
    }
}

// Endings that take more aces than are left weigh nothing, and the weights
// kept for a set are good only where they may not (a set inside it has no
// more aces), so they are neither worked out nor read.
CARDOVA_WIDE void scaleAndSum(const DealerEndings& d, const double* in, double* out, const Taken* taken,
                              std::size_t count, const double* perOrder, std::size_t acesLeft, Parts& parts) {
    if (out && count == 1)
        scaleAndSumAs<true, true>(d, in, out, taken, count, perOrder, acesLeft, parts);
    else if (out)
        scaleAndSumAs<true, false>(d, in, out, taken, count, perOrder, acesLeft, parts);
    else if (count == 1)
        scaleAndSumAs<false, true>(d, in, out, taken, count, perOrder, acesLeft, parts);
    else
        scaleAndSumAs<false, false>(d, in, out, taken, count, perOrder, acesLeft, parts);
}

}  // namespace

const DealerEndings& DealerEndings::of(int upCount) {
    static std::array<std::once_flag, kUpCounts> once;
    static std::array<DealerEndings, kUpCounts> lists;
    if (upCount < 2 || upCount > 11) upCount = 2;  // the advisor checks ranks before it gets here
    const std::size_t i = static_cast<std::size_t>(upCount - 2);
    std::call_once(once[i], [&] { lists[i] = build(upCount); });
    return lists[i];
}

DealerOdds::DealerOdds(int upCount) : endings_(DealerEndings::of(upCount)) {
    Link deck;
    for (int k = 0; k < kKinds; ++k)
        deck.packed |= static_cast<std::uint64_t>(endings_.deck[static_cast<std::size_t>(k)]) << (6 * k);
    deck.weighed = true;
    deck.weight = endings_.fromDeck;
    chain_.push_back(std::move(deck));
    depth_ = 1;
}

const DealerOutcomes& DealerOdds::learn(const UnseenCards& unseen, Keep keep) {
    Link& l = follow(unseen);
    if (!l.known) {
        if (const DealerOutcomes* known = memo_.find(unseen.code())) {
            l.odds = *known;
        } else {
            l.odds = weigh(depth_ - 1, keep);
            memo_.put(unseen.code(), l.odds);
        }
        l.known = true;
    }
    return l.odds;
}

// Keeps the chain on the sets asked for, the newest last; a set is only
// weighed when its odds are not known yet.
DealerOdds::Link& DealerOdds::follow(const UnseenCards& unseen) {
    // The first link is the deck less the up card, which holds every set asked for.
    while (depth_ > 1 && !UnseenCards::holds(chain_[depth_ - 1].packed, unseen.packed())) --depth_;
    if (depth_ > 1 && chain_[depth_ - 1].code == unseen.code()) return chain_[depth_ - 1];
    if (depth_ == chain_.size()) chain_.emplace_back();
    Link& l = chain_[depth_++];
    l.packed = unseen.packed();
    l.code = unseen.code();
    l.known = false;
    l.weighed = false;
    return l;
}

// Works out the weights of a link from the one before it (weighed first if
// need be: the next sets asked for mostly lie inside it too), with the
// dealer's odds for the link's cards on the way.
DealerOutcomes DealerOdds::weigh(std::size_t link, Keep keep) {
    const std::size_t from = link - 1;
    if (!chain_[from].weighed) {
        // Its odds come on the way: keep them for when they are asked for.
        const DealerOutcomes odds = weigh(from, Keep::Weights);
        Link& l = chain_[from];
        if (!l.known) {
            l.odds = odds;
            l.known = true;
            memo_.put(l.code, odds);
        }
    }
    Link& to = chain_[link];
    const Link& base = chain_[from];

    std::array<Taken, 52> taken;  // filled up to `count`
    std::size_t count = 0;
    int total = 0;
    for (int k = 0; k < kKinds; ++k) {
        const int left = UnseenCards::countIn(to.packed, k);
        for (int a = UnseenCards::countIn(base.packed, k); a > left; --a)
            taken[count++] = {endings_.copies[static_cast<std::size_t>(k)].data(), 1.0 / a};
        total += left;
    }
    // A link always has fewer cards than the one before it.
    to.weight.resize(endings_.size());
    const PerOrder& q = perOrder(total);
    Parts parts{};
    const std::size_t acesLeft = static_cast<std::size_t>(std::min(UnseenCards::countIn(to.packed, kAceKind), 4));
    scaleAndSum(endings_, base.weight.data(), keep == Keep::Weights ? to.weight.data() : nullptr, taken.data(), count,
                q.data(), acesLeft, parts);
    to.weighed = keep == Keep::Weights;

    DealerOutcomes o;
    for (std::size_t i = 0; i < 6; ++i) {
        o.usual.p[i] = parts[DealerEndings::kUsual][i];
        o.forced.p[i] = (parts[DealerEndings::kUsual][i] - parts[DealerEndings::kStandsOnTwo][i]) +
                        parts[DealerEndings::kForcedOn][i];
    }
    return o;
}

}  // namespace cardova
