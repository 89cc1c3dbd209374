#include "table/DealerOdds.h"

#include <algorithm>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "table/AceRule.h"

namespace cardova {
namespace {

constexpr int kDealerStands = 17;
constexpr int kMaxCopies = 17;  // 0..16 of one kind
constexpr int kUpCounts = 10;   // up card counts 2..11

struct Builder {
    std::array<int, UnseenCards::kKinds> left{};
    std::array<int, UnseenCards::kKinds> taken{};
    std::unordered_map<std::uint64_t, DealerEndings::Ending> found;
    int cards = 0;

    std::uint64_t key() const {
        std::uint64_t k = 0;
        for (int t : taken) k = k * kMaxCopies + static_cast<std::uint64_t>(t);
        return k;
    }

    void end(int total) {
        auto [it, fresh] = found.try_emplace(key());
        DealerEndings::Ending& e = it->second;
        if (fresh) {
            e.bucket = static_cast<std::uint8_t>(total > 21 ? DealerFinish::kBust : total - kDealerStands);
            e.cards = static_cast<std::uint8_t>(cards);
            for (int k = 0; k < UnseenCards::kKinds; ++k)
                if (taken[static_cast<std::size_t>(k)] > 0)
                    e.factor[e.kinds++] = static_cast<std::uint8_t>(k * kMaxCopies + taken[static_cast<std::size_t>(k)]);
        }
        e.orders += 1.0;
    }

    // `mustTake` cards are drawn whatever the total: the hole card, and the forced one.
    void draw(int total, int soft, int mustTake) {
        if (mustTake == 0 && total >= kDealerStands) {
            end(total);
            return;
        }
        for (int k = 0; k < UnseenCards::kKinds; ++k) {
            auto& l = left[static_cast<std::size_t>(k)];
            if (l == 0) continue;
            int t = total, s = soft;
            addByAceRule(t, s, UnseenCards::countOf(k));
            --l;
            ++taken[static_cast<std::size_t>(k)];
            ++cards;
            draw(t, s, mustTake > 0 ? mustTake - 1 : 0);
            --cards;
            --taken[static_cast<std::size_t>(k)];
            ++l;
        }
    }
};

DealerEndings build(int up, bool forced) {
    Builder b;
    const UnseenCards deck;
    for (int k = 0; k < UnseenCards::kKinds; ++k) b.left[static_cast<std::size_t>(k)] = deck.left(k);
    --b.left[static_cast<std::size_t>(up - 2)];
    int total = 0, soft = 0;
    addByAceRule(total, soft, up);
    b.draw(total, soft, forced ? 2 : 1);
    DealerEndings d;
    d.endings.reserve(b.found.size());
    for (auto& [key, e] : b.found) d.endings.push_back(e);
    // A fixed order, so that the sums come out the same on every run.
    std::sort(d.endings.begin(), d.endings.end(), [](const auto& x, const auto& y) {
        return std::tie(x.factor, x.kinds) < std::tie(y.factor, y.kinds);
    });
    return d;
}

}  // namespace

const DealerEndings& DealerEndings::of(int upCount, bool forced) {
    static std::array<std::once_flag, 2 * kUpCounts> once;
    static std::array<DealerEndings, 2 * kUpCounts> lists;
    if (upCount < 2 || upCount > 11) upCount = 2;  // the advisor checks ranks before it gets here
    const std::size_t i = static_cast<std::size_t>((upCount - 2) * 2 + (forced ? 1 : 0));
    std::call_once(once[i], [&] { lists[i] = build(upCount, forced); });
    return lists[i];
}

DealerOdds::DealerOdds(int upCount)
    : normal_(DealerEndings::of(upCount, false)), forced_(DealerEndings::of(upCount, true)) {}

DealerFinish DealerOdds::finish(const UnseenCards& unseen, bool forced) {
    const std::uint64_t key = static_cast<std::uint64_t>(unseen.code()) << 1 | (forced ? 1u : 0u);
    if (const DealerFinish* known = memo_.find(key)) return *known;

    // falling[k * 17 + m] = c(c-1)...(c-m+1) for the c unseen cards of kind k.
    std::array<double, UnseenCards::kKinds * kMaxCopies> falling{};
    for (int k = 0; k < UnseenCards::kKinds; ++k) {
        const int c = unseen.left(k);
        double f = 1.0;
        for (int m = 0; m < kMaxCopies; ++m) {
            falling[static_cast<std::size_t>(k * kMaxCopies + m)] = f;
            f *= c - m > 0 ? c - m : 0;
        }
    }
    // perOrder[j]: the chance of one given order of j cards, 1 / (n (n-1) ... (n-j+1)).
    std::array<double, 24> perOrder{};
    double q = 1.0;
    for (int j = 0; j < static_cast<int>(perOrder.size()); ++j) {
        perOrder[static_cast<std::size_t>(j)] = q;
        const int rest = unseen.total() - j;
        q = rest > 0 ? q / rest : 0.0;
    }

    // Four running sums per total, so that one addition need not wait for the last.
    constexpr std::size_t kLanes = 4;
    std::array<std::array<double, 6>, kLanes> sums{};
    const auto& endings = (forced ? forced_ : normal_).endings;
    for (std::size_t j = 0; j < endings.size(); ++j) {
        const DealerEndings::Ending& e = endings[j];
        double p = e.orders * perOrder[e.cards];
        for (std::uint8_t i = 0; i < e.kinds; ++i) p *= falling[e.factor[i]];
        sums[j % kLanes][e.bucket] += p;
    }
    DealerFinish f;
    for (std::size_t b = 0; b < f.p.size(); ++b) f.p[b] = (sums[0][b] + sums[1][b]) + (sums[2][b] + sums[3][b]);
    memo_.put(key, f);
    return f;
}

}  // namespace cardova
