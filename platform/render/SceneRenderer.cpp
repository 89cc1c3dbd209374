/*
 * Turns a scene into a list of texture copies and filled rectangles, then plays that list onto the
 * output. Planning walks the visible elements, paints or lays out what the texture cache lacks and
 * leaves the frame in ops_; drawing swaps it into drawnOps_, so the next frame can be compared
 * with what the output shows. When nothing differs nothing is drawn, and an output that keeps its
 * picture may get just the changed rectangles. Spare time between frames goes to painting pictures
 * and labels early, under the same keys that drawing looks up later.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::render {
namespace {

constexpr int kMaxPicture = 4096;
// Past this many changed copies, or this large a comparison, one full draw is simpler.
constexpr std::size_t kMaxChanges = 64;
// Bounds n * m in findChanges(), so the common run is at most 256 long and fits the 16-bit cells
// of common_.
constexpr std::size_t kMaxDiffCells = 256 * 256;

// Rounds to the nearest pixel: 100 units at scale 0.5 give 50, while 0.9 units give 0, which
// picture drawing takes as nothing to show.
int pixels(float canvasUnits, float scale) {
    return std::clamp(static_cast<int>(std::lround(canvasUnits * scale)), 0, kMaxPicture);
}

// "card" with 90 and 120 becomes "card|90|120|". The closing bar keeps a caption that starts with
// a digit apart from the last number. An int needs at most 11 characters, so buf has room.
void appendNumbers(std::string& key, std::initializer_list<int> numbers) {
    for (int n : numbers) {
        char buf[16];
        auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
        key += '|';
        key.append(buf, end);
    }
    key += '|';
}

bool isOpaque(const SDL_Surface& s) {
    if (s.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s.h; ++y) {
        // pitch counts bytes and may include padding after a row, so the row is found through a
        // byte pointer before it is read as pixels.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// The part of `dst` inside `clip`, and the matching part of a texture of tw x th.
bool clipCopy(SDL_FRect& dst, SDL_Rect& src, const SDL_FRect& clip, int tw, int th) {
    // For a dst 100 wide at x -20, a clip from 0 to 60 and a texture 200 wide, sx is 2: dst
    // becomes 0 to 60 and src starts at 40 and is 120 wide. A sliver still takes at least one
    // source pixel.
    float x0 = std::max(dst.x, clip.x), y0 = std::max(dst.y, clip.y);
    float x1 = std::min(dst.x + dst.w, clip.x + clip.w), y1 = std::min(dst.y + dst.h, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0 || dst.w <= 0 || dst.h <= 0) return false;
    float sx = tw / dst.w, sy = th / dst.h;
    src = {static_cast<int>((x0 - dst.x) * sx), static_cast<int>((y0 - dst.y) * sy),
           std::max(1, static_cast<int>(std::lround((x1 - x0) * sx))),
           std::max(1, static_cast<int>(std::lround((y1 - y0) * sy)))};
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

// Works in whole numbers, rounding down: opaque white comes out as 140, 140, 140 with alpha 204.
Color dimmedColor(Color c, bool dimmed) {
    if (!dimmed) return c;
    auto dim = [](std::uint8_t v, int num) { return static_cast<std::uint8_t>(v * num / 100); };
    return {dim(c.r, 55), dim(c.g, 55), dim(c.b, 55), dim(c.a, 80)};
}

Color heldColor(Color c) {
    auto shade = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 78 / 100); };
    return {shade(c.r), shade(c.g), shade(c.b), c.a};
}

// The renderer and the picture book are kept by pointer and reference, so both must outlive this
// object.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const PictureBook& pictures, FontCache& fonts)
    : renderer_(renderer), pictures_(pictures), fitter_(fonts), textures_(renderer) {}

// drawnOps_ still points at the textures dropped here, so drawn_ must fall with them or the next
// frame would be compared against dead pointers. Clearing noted makes the next plan() note hidden
// parts again, with keys for the new size.
void SceneRenderer::forgetPictures() {
    textures_.clear();
    drawn_ = false;
    ahead_ = 0;
    for (AheadOf& of : aheadOf_) {
        of.noted = false;
        of.held.clear();
    }
    aheadItems_.clear();
    aheadItem_ = 0;
}

// Textures are compared by pointer and positions exactly, so even a move of a fraction of a pixel
// counts as a change.
bool SceneRenderer::DrawOp::operator==(const DrawOp& o) const {
    return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && color == o.color &&
           blend == o.blend;
}

void SceneRenderer::draw(const Scene& scene, double time) {
    plan(scene, time);
    execute();
}

// An unchanged frame costs the walk and the comparison but no drawing, and changed_ then still
// names the rectangles of the last draw. Without drawn_ the old list says nothing about the
// output, so a full draw follows.
bool SceneRenderer::drawIfChanged(const Scene& scene, double time) {
    plan(scene, time);
    if (drawn_ && ops_ == drawnOps_) return false;
    if (drawn_ && keepsPicture_ && findChanges()) {
        executeChanged();
        return true;
    }
    // findChanges() may have given up with changed_ half filled; execute() sets it to the whole
    // output.
    execute();
    return true;
}

namespace {
// The pixels a copy or fill onto dst may touch (a pixel of margin for filtering).
SDL_Rect pixelBounds(const SDL_FRect& r) {
    // A rectangle from x 10.4 to 15.4 gives 9 to 17: rounded outwards, then one pixel more on
    // either side.
    int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
    int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1, y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Unites overlapping rectangles until none overlap.
void mergeOverlapping(std::vector<SDL_Rect>& rects) {
    // A union can reach rectangles that neither part touched, so the search starts over after each
    // merge. Each merge removes one rectangle, which is why this ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
}
}  // namespace

// Cuts off the common start and end of the two lists, aligns what is left with a
// longest-common-subsequence table, and turns the unmatched ops into rectangles. These are then
// merged, widened for scaled copies and cut to the output. Giving up at any limit is harmless, as
// the caller falls back to a full draw.
bool SceneRenderer::findChanges() {
    changed_.clear();
    const std::size_t na = drawnOps_.size(), nb = ops_.size();
    std::size_t head = 0;
    while (head < na && head < nb && drawnOps_[head] == ops_[head]) ++head;
    // The tail stops at head, so no op is matched twice: going from A to A A gives head 1, an
    // empty old middle and one new op.
    std::size_t ea = na, eb = nb;
    while (ea > head && eb > head && drawnOps_[ea - 1] == ops_[eb - 1]) --ea, --eb;
    // Between the common start and end, the copies kept in order (a longest common run of
    // them) are unchanged; every other one changed, where it was and where it is. Kept copies
    // stay in the same order, so outside the changed rectangles the picture is the same.
    // Without this, a card dealt while a panel goes would redraw everything drawn between them.
    const std::size_t n = ea - head, m = eb - head;
    if (n * m > kMaxDiffCells) return false;
    const std::size_t row = m + 1;
    // Cell (i, j) holds the longest run that old ops from i on and new ops from j on have in
    // common. It reads cells further down and right, so filling goes backwards from an extra row
    // and column of zeros.
    common_.assign((n + 1) * row, 0);
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common_[i * row + j] = drawnOps_[head + i] == ops_[head + j]
                                       ? static_cast<std::uint16_t>(common_[(i + 1) * row + j + 1] + 1)
                                       : std::max(common_[(i + 1) * row + j], common_[i * row + j + 1]);
    // Walks the table from the front. With B C before and C X now, B is pushed at its old place, C
    // is matched and skipped, and X is pushed at its new place. An op that moved is pushed twice,
    // once from either list.
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (changed_.size() > kMaxChanges) return false;
        if (i < n && j < m && drawnOps_[head + i] == ops_[head + j]) {
            ++i, ++j;
        } else if (j == m || (i < n && common_[(i + 1) * row + j] >= common_[i * row + j + 1])) {
            changed_.push_back(pixelBounds(drawnOps_[head + i++].dst));
        } else {
            changed_.push_back(pixelBounds(ops_[head + j++].dst));
        }
    }
    // The loop tests the count before each push, so the last push is tested here.
    if (changed_.size() > kMaxChanges) return false;
    // Overlapping rectangles would be drawn twice and counted twice in the area below.
    mergeOverlapping(changed_);
    // A scaled copy cut by a rectangle would be filtered from other source pixels
    // than the whole copy: take in all of it, so a partial redraw matches a full one.
    for (bool grown = true; grown;) {
        // A grown rectangle may reach another scaled copy or another rectangle, so the passes
        // repeat until one changes nothing. Merging comes after a pass, because it would erase
        // from changed_ while the loop runs over it.
        grown = false;
        for (SDL_Rect& r : changed_)
            for (const DrawOp& op : ops_) {
                if (!op.texture || (op.src.w == static_cast<int>(std::lround(op.dst.w)) &&
                                    op.src.h == static_cast<int>(std::lround(op.dst.h))))
                    continue;
                SDL_Rect b = pixelBounds(op.dst), u;
                if (!SDL_HasIntersection(&r, &b)) continue;
                SDL_UnionRect(&r, &b, &u);
                if (u.x != r.x || u.y != r.y || u.w != r.w || u.h != r.h) {
                    r = u;
                    grown = true;
                }
            }
        if (grown) mergeOverlapping(changed_);
    }
    const SDL_Rect output{0, 0, box_.outputWidth(), box_.outputHeight()};
    // The limit is 60% of the output: at 1000 x 1000, 599,999 changed pixels are still redrawn in
    // part and 600,000 bring a full draw.
    long long area = 0;
    for (SDL_Rect& r : changed_) {
        SDL_IntersectRect(&r, &output, &r);
        area += static_cast<long long>(r.w) * r.h;
    }
    // Most of the screen changed: one full draw is simpler and no slower.
    return area * 10 < static_cast<long long>(output.w) * output.h * 6;
}

std::size_t SceneRenderer::firstSeen(const SDL_Rect& area) const {
    // A copy without blending, on whole pixels, writes every pixel it covers: what is under it is unseen.
    auto whole = [](float v) { return std::floor(v) == v; };
    // Goes from the topmost op down, so the cover found is the highest one and the most ops are
    // skipped. A result of ops_.size() tells the caller to lay down the bar colour itself.
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const DrawOp& op = ops_[i];
        const SDL_FRect& d = op.dst;
        if (op.blend == SDL_BLENDMODE_NONE && op.color.a == 255 && whole(d.x) && whole(d.y) && whole(d.w) &&
            whole(d.h) && d.x <= area.x && d.y <= area.y && d.x + d.w >= area.x + area.w && d.y + d.h >= area.y + area.h)
            return i;
    }
    return ops_.size();
}

// Needs drawn_ and an output that still holds the last frame, since pixels outside changed_ are
// left as they are.
void SceneRenderer::executeChanged() {
    const SDL_Rect view = box_.viewport();
    for (const SDL_Rect& r : changed_) {
        SDL_Rect clip;
        if (!SDL_IntersectRect(&r, &view, &clip)) continue;  // the bars never change
        SDL_RenderSetClipRect(renderer_, &clip);
        std::size_t from = firstSeen(clip);
        // Nothing covers the clip completely, so the bar colour goes down first. Otherwise
        // translucent ops would blend with pixels of the previous frame.
        if (from == ops_.size()) {
            from = 0;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, 255);
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (std::size_t i = from; i < ops_.size(); ++i) {
            // Ops that miss the clip are skipped; the rest keep their order, so later elements
            // still land on top.
            SDL_Rect b = pixelBounds(ops_[i].dst);
            if (SDL_HasIntersection(&b, &clip)) issue(ops_[i]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The plan becomes the record of what is shown, and the old list leaves its storage to the
    // next plan().
    drawnOps_.swap(ops_);
}

// The fit is settled before the walk, because picture sizes, cache keys and positions come from
// box_. textures_.endFrame() waits until the walk and the notes for hidden parts are done with the
// cache.
void SceneRenderer::plan(const Scene& scene, double time) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box(w, h);
    // A difference of 1e-4 moves the canvas's 1920 units by about 0.2 pixel, so anything smaller
    // keeps the painted textures.
    if (std::fabs(box.scale() - box_.scale()) > 1e-4f) {
        forgetPictures();  // new pixel sizes: repaint
    }
    if (box.viewport().x != box_.viewport().x || box.viewport().y != box_.viewport().y ||
        box.outputWidth() != box_.outputWidth() || box.outputHeight() != box_.outputHeight())
        drawn_ = false;  // the bars moved
    box_ = box;
    time_ = time;
    // Starts at never; drawCaret() brings it forward during the walk if a caret is due to change.
    redrawAt_ = std::numeric_limits<double>::infinity();
    stats_ = {};
    ops_.clear();
    hiddenPlaceholders_.clear();
    caretLabels_.clear();
    forEachVisible(scene, [this](const VisibleElement& e) { drawElement(e); });
    hiddenPlaceholders_.clear();  // only meaningful during one walk
    caretLabels_.clear();
    if (!aheadOf_.empty()) noteAhead(scene);
    textures_.endFrame();
}

void SceneRenderer::execute() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, 255);
    SDL_Rect view = box_.viewport();
    std::size_t from = firstSeen(view);
    if (from == ops_.size()) {
        from = 0;
        SDL_RenderClear(renderer_);
    } else {
        // The felt covers the view: only the bars beside it are cleared.
        const int w = box_.outputWidth(), h = box_.outputHeight();
        // On a 1200 x 1920 output the view is 1080 wide at x 60: the left and right bars are 60
        // wide, and the top and bottom ones have no height and are skipped.
        const SDL_Rect bars[4] = {{0, 0, w, view.y},
                                  {0, view.y + view.h, w, h - view.y - view.h},
                                  {0, view.y, view.x, view.h},
                                  {view.x + view.w, view.y, w - view.x - view.w, view.h}};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
    // Elements that reach past the canvas are cut here, so they never paint over the bars.
    SDL_RenderSetClipRect(renderer_, &view);
    for (std::size_t i = from; i < ops_.size(); ++i) issue(ops_[i]);
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawnOps_.swap(ops_);
    drawn_ = true;
    changed_.assign(1, SDL_Rect{0, 0, box_.outputWidth(), box_.outputHeight()});
}

// Colour, alpha and blend mode stay set on a texture, and one texture can appear in several ops
// with different tints, so they are set again before each copy.
void SceneRenderer::issue(const DrawOp& op) {
    if (op.texture) {
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        SDL_SetTextureBlendMode(op.texture, op.blend);
        SDL_RenderCopyF(renderer_, op.texture, &op.src, &op.dst);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, op.blend);
        SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(renderer_, &op.dst);
    }
}

// Only queues the op. The texture belongs to textures_ and must stay alive until issue() has used
// it.
void SceneRenderer::copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, Color color, SDL_BlendMode blend) {
    // A 50-pixel picture meant for x 10.4 at a width of 50.3 ends up at x 10 and exactly 50 wide.
    SDL_FRect at = dst;
    // A copy within half a pixel of its picture's size is placed on whole pixels at that size. The
    // software renderer cuts a size down to whole pixels and would stretch it by one pixel: a
    // filtered blit, slower and blurred.
    if (tex && std::lround(at.w) == src.w && std::lround(at.h) == src.h)
        at = {std::round(at.x), std::round(at.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    ops_.push_back({tex, src, at, color, blend});
    ++stats_.copies;
}

void SceneRenderer::drawElement(const VisibleElement& e) {
    ++stats_.elements;
    const GameObject& obj = e.object;
    bool held = false;
    // Looks up through the parents, so the caption and icon inside a held button darken along with
    // it.
    if (const GameObject* button = held_.get())
        for (const GameObject* g = &obj; g && !held; g = g->parent()) held = g == button;
    auto tint = [&](Color c) { return held ? heldColor(dimmedColor(c, e.dimmed)) : dimmedColor(c, e.dimmed); };
    // These marks work for labels drawn after this point: the field has to come before its
    // placeholder and text in the walk, or be on the same object.
    if (const auto* field = obj.get<InputField>(); field && field->enabled()) {
        if (!field->text.empty())
            if (const Text* p = field->placeholder.get()) hiddenPlaceholders_.insert(p);
        if (field->focused)
            if (const Text* t = field->textComponent.get()) caretLabels_.insert(t);
    }
    // On an object with several of these parts the image goes first, then the slider, then the
    // label, which ends up on top.
    if (const auto* image = obj.get<Image>(); image && image->enabled()) {
        float fill = image->fillMethod == FillMethod::Horizontal ? image->fillAmount() : 1.0f;
        drawPicture(image->sprite, tint(image->color), fill, e);
    }
    if (const auto* slider = obj.get<Slider>(); slider && slider->enabled()) drawSlider(*slider, e);
    if (const auto* text = obj.get<Text>(); text && text->enabled()) drawText(*text, e, held);
}

// Starting over is cheap for ids already painted: paintAhead() finds their textures and just keeps
// them again.
void SceneRenderer::setPaintAhead(std::vector<std::string> ids, Vec2 canvasSize) {
    paintAhead_ = std::move(ids);
    paintAheadSize_ = canvasSize;
    ahead_ = 0;
}

void SceneRenderer::setPaintAheadOf(std::vector<std::string> objectNames) {
    // Holds are given back while the lists that name them still exist; clearing aheadOf_ first
    // would leave the keys held with nobody to release them.
    for (AheadOf& of : aheadOf_) letGoAhead(of);
    aheadOf_.clear();
    for (std::string& name : objectNames) aheadOf_.push_back({std::move(name), {}, false, {}});
    aheadItems_.clear();
    aheadItem_ = 0;
}

// Returns one hold for each one paintAhead() took, and empties the list so none is returned twice.
void SceneRenderer::letGoAhead(AheadOf& of) {
    for (const std::string& key : of.held) textures_.letGo(key);
    of.held.clear();
}

void SceneRenderer::dropAhead(std::size_t of) {
    // Finished items go first, since removing others would shift what aheadItem_ points at. With
    // a0 a1 b0 a2, aheadItem_ at 1 and part a dropped, a0 goes first, then a1 and a2, and b0 is
    // next at index 0.
    aheadItems_.erase(aheadItems_.begin(), aheadItems_.begin() + static_cast<std::ptrdiff_t>(aheadItem_));
    aheadItem_ = 0;
    std::erase_if(aheadItems_, [of](const AheadItem& item) { return item.of == of; });
}

void SceneRenderer::noteAhead(const Scene& scene) {
    for (std::size_t i = 0; i < aheadOf_.size(); ++i) {
        AheadOf& of = aheadOf_[i];
        // The name is searched for again while the reference is empty, so a part created later is
        // still found.
        if (!of.object)
            if (GameObject* found = scene.find(of.name)) of.object = found->ref();
        const GameObject* obj = of.object.get();
        if (obj && !obj->activeInHierarchy()) {
            // One note per hiding: a change made while the part stays hidden is not noted, and is
            // painted when the part is shown.
            if (of.noted) continue;
            // Hidden again (or for the first time): what it would show now is painted ahead.
            letGoAhead(of);
            dropAhead(i);
            forEachShownOnceActive(*obj, [this, i](const VisibleElement& e) { noteShown(i, e); });
            of.noted = true;
        } else if (of.noted) {
            // Shown (or gone): what it drew is in use; what it did not is let go as any other.
            letGoAhead(of);
            dropAhead(i);
            of.noted = false;
        }
    }
}

// Mirrors the choices of drawElement(), drawPicture(), drawSlider() and drawText(). Sizes and keys
// must be built the same way there and here, or what is painted ahead would never be found.
void SceneRenderer::noteShown(std::size_t of, const VisibleElement& e) {
    const GameObject& obj = e.object;
    const int w = pixels(obj.size().x, box_.scale()), h = pixels(obj.size().y, box_.scale());
    auto picture = [&](const std::string& id) {
        if (id.empty() || w == 0 || h == 0 || !pictures_.knows(id)) return;
        AheadItem item{of, id, id, w, h};
        appendNumbers(item.key, {w, h});
        aheadItems_.push_back(std::move(item));
    };
    if (const auto* image = obj.get<Image>(); image && image->enabled() && image->color.a > 0 &&
                                               (image->fillMethod != FillMethod::Horizontal || image->fillAmount() > 0))
        picture(image->sprite);
    if (const auto* slider = obj.get<Slider>(); slider && slider->enabled()) {
        if (!obj.get<Image>()) picture("bar:back");
        picture("bar:fill");
    }
    if (const auto* text = obj.get<Text>(); text && text->enabled() && !text->text.empty() && text->color.a > 0) {
        const LabelFit fit = fitLabel(*text, obj);
        // The next key overwrites key_ and fit.shown does not own its characters, so the item
        // takes copies of both: it may wait many frames.
        AheadItem item{of, key_, std::string(fit.shown), fit.fitW, fit.boxH, true, fit.px, text->bold, text->align};
        aheadItems_.push_back(std::move(item));
    }
}

// Paints at most one thing per call, hidden parts first and then the listed ids. True can mean
// that the remaining ids turn out to be unknown or already painted; the next call then passes over
// them and returns false.
bool SceneRenderer::paintAhead() {
    if (!drawn_) return false;
    // Items found painted are only held; the first one missing is painted, and the call
    // then says whether any is left to paint.
    bool paintedOne = false;
    while (aheadItem_ < aheadItems_.size()) {
        const AheadItem& item = aheadItems_[aheadItem_];
        const TextureCache::Entry* hit = textures_.peek(item.key);
        const bool missing = !hit || hit->stale();
        // aheadItem_ has not moved yet, so this item is the first one the next call paints.
        if (missing && paintedOne) return true;
        if (missing) {
            if (item.label) textures_.put(item.key, fitter_.fit(item.id, item.px, item.bold, item.align, item.w, item.h).surface);
            else paint(item.key, item.id, item.w, item.h);
            paintedOne = true;
        }
        // Held even when it was found ready, so that it lasts until the part is shown.
        textures_.hold(item.key);
        aheadOf_[item.of].held.push_back(item.key);
        ++aheadItem_;
    }
    if (paintedOne) return ahead_ < paintAhead_.size();
    const int w = pixels(paintAheadSize_.x, box_.scale()), h = pixels(paintAheadSize_.y, box_.scale());
    while (w > 0 && h > 0 && ahead_ < paintAhead_.size()) {
        // The index moves before anything is tried, so an unknown id or a failed painting is not
        // tried again until the list restarts.
        const std::string& id = paintAhead_[ahead_++];
        if (!pictures_.knows(id)) continue;
        std::string& key = key_;
        key.assign(id);
        appendNumbers(key, {w, h});
        const TextureCache::Entry* hit = textures_.peek(key);
        const bool painted = !hit || hit->stale();
        if (painted) paint(key, id, w, h);
        textures_.keep(key);
        if (painted) return ahead_ < paintAhead_.size();
    }
    return false;
}

const TextureCache::Entry* SceneRenderer::picture(const std::string& id, int w, int h) {
    // Keys are built in one reused buffer: a frame of cached pictures allocates nothing.
    std::string& key = key_;
    key.assign(id);
    appendNumbers(key, {w, h});
    // A stale entry was painted before its revision counter moved on, so it is painted again under
    // the same key.
    if (const auto* hit = textures_.find(key); hit && !hit->stale()) return hit;
    ++stats_.painted;
    // key is still key_ itself, so no other key may be built there until paint() is done with it.
    return paint(key, id, w, h);
}

// Opacity is read first, because put() takes the surface over. A null surface is passed on too,
// and drawPicture() then falls back to a plain rectangle.
const TextureCache::Entry* SceneRenderer::paint(const std::string& key, const std::string& id, int w, int h) {
    PictureBook::Painted p = pictures_.paintTracked(id, w, h);
    bool opaque = p.surface && isOpaque(*p.surface);
    return textures_.put(key, std::move(p.surface), opaque, p.revision, p.paintedAt);
}

// The texture is sized by obj.size() and placed by e.rect, so an element whose shown rectangle
// alone changes goes on using one texture.
void SceneRenderer::drawPicture(const std::string& id, Color color, float fill, const VisibleElement& e) {
    const GameObject& obj = e.object;
    if (color.a == 0 || fill <= 0 || pixels(obj.size().x, box_.scale()) == 0 || pixels(obj.size().y, box_.scale()) == 0)
        return;
    SDL_FRect dst = box_.toPixels(e.rect);
    const TextureCache::Entry* entry = nullptr;
    if (!id.empty() && pictures_.knows(id))
        entry = picture(id, pixels(obj.size().x, box_.scale()), pixels(obj.size().y, box_.scale()));
    if (!entry || !entry->texture) {
        // No picture (none asked for, or none painted): a plain rectangle in the image's colour.
        if (!id.empty() && reportedUnknown_.insert(id).second)
            Log::warning("renderer: no picture \"", id, "\" (on ", obj.name(), "); drawing a plain rectangle");
        dst.w *= fill;
        fillRect(dst, color);
        return;
    }
    SDL_Rect src{0, 0, entry->w, entry->h};
    if (fill < 1) {
        // A partial fill cuts the picture instead of squeezing it: at 0.25 a 200-pixel picture
        // shows its left 50 columns in a quarter of the width. At least one column is copied.
        src.w = std::max(1, static_cast<int>(std::lround(entry->w * fill)));
        dst.w *= fill;
    }
    // An opaque picture shown at full alpha is copied without blending: the felt fills the screen.
    copy(entry->texture.get(), src, dst, color, entry->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// An Image on the same object stands in for the "bar:back" track. White leaves the pictures their
// own colours, and a value of 0 draws no fill.
void SceneRenderer::drawSlider(const Slider& slider, const VisibleElement& e) {
    if (!e.object.get<Image>()) drawPicture("bar:back", dimmedColor({255, 255, 255, 255}, e.dimmed), 1, e);
    drawPicture("bar:fill", dimmedColor({255, 255, 255, 255}, e.dimmed), slider.normalized(), e);
}

SceneRenderer::LabelFit SceneRenderer::fitLabel(const Text& text, const GameObject& obj) {
    LabelFit fit{};
    fit.boxW = pixels(obj.size().x, box_.scale());
    fit.boxH = pixels(obj.size().y, box_.scale());
    fit.px = std::max(1, pixels(static_cast<float>(text.fontSize), box_.scale()));
    // A text squeezed to fit keeps a little air at the sides, so a caption never touches its button's edge.
    fit.fitW = std::max(1, fit.boxW - 2 * (fit.boxW / 25));
    // Only what the box can show is keyed and laid out: a huge name costs what its label shows.
    fit.shown = TextFitter::shownPart(text.text, fit.fitW, fit.boxH);
    // The caption goes last, so bars inside it cannot be mistaken for the key's own. The key stays
    // in key_ for the caller to use before another is built.
    std::string& key = key_;
    key.assign("text");
    appendNumbers(key, {fit.px, text.bold ? 1 : 0, fit.boxW, fit.boxH, static_cast<int>(text.align)});
    key += fit.shown;
    return fit;
}

void SceneRenderer::drawText(const Text& text, const VisibleElement& e, bool held) {
    if (hiddenPlaceholders_.count(&text)) return;
    const GameObject& obj = e.object;
    SDL_FRect area = box_.toPixels(e.rect);
    int px = std::max(1, pixels(static_cast<float>(text.fontSize), box_.scale()));
    bool caret = caretLabels_.count(&text) > 0;
    Color color = dimmedColor(text.color, e.dimmed);
    if (held) color = heldColor(color);
    // With no text these serve the caret: no width, one font size of height, and a start at the
    // left edge, right edge or middle according to the alignment.
    float tw = 0, th = px * e.scale.y;
    float left = area.x + (text.align == TextAlign::Left ? 0 : text.align == TextAlign::Right ? area.w : area.w / 2);
    if (!text.text.empty() && color.a > 0) {
        // Colour is left out of the key, as it is applied when the texture is copied: a dimmed or
        // held label needs no new layout.
        const LabelFit fit = fitLabel(text, obj);
        const std::string& key = key_;
        const TextureCache::Entry* entry = textures_.find(key);
        if (!entry) {
            ++stats_.labels;
            entry = textures_.put(key, fitter_.fit(std::string(fit.shown), px, text.bold, text.align, fit.fitW, fit.boxH).surface);
        }
        if (entry && entry->texture) {
            // Scaling stretches the laid-out texture, so a label that grows or shrinks by e.scale
            // is not laid out again at each step.
            tw = entry->w * e.scale.x;
            th = entry->h * e.scale.y;
            float x = text.align == TextAlign::Left    ? area.x
                      : text.align == TextAlign::Right ? area.x + area.w - tw
                                                       : area.x + (area.w - tw) / 2;
            SDL_FRect dst{x, area.y + (area.h - th) / 2, tw, th};
            left = x;
            SDL_Rect src;
            if (clipCopy(dst, src, area, entry->w, entry->h))
                copy(entry->texture.get(), src, dst, color, SDL_BLENDMODE_BLEND);
        }
    }
    if (caret) drawCaret(text.text.empty() ? left : left + tw, area, text, th);
}

void SceneRenderer::drawCaret(float x, const SDL_FRect& area, const Text& text, float height) {
    // Blinks twice a second, as a phone's does.
    redrawAt_ = std::min(redrawAt_, (std::floor(time_ * 2) + 1) / 2);
    if (std::fmod(time_, 1.0) >= 0.5) return;
    float w = std::max(2.0f, 3 * box_.scale());
    // The caret stays inside the right edge of the box, however long the text is.
    SDL_FRect r{std::min(x + w / 2, area.x + area.w - w), area.y + (area.h - height) / 2, w, height};
    Color c = text.color;
    c.a = 255;
    fillRect(r, c);
}

// A null texture marks the op as a fill. An opaque one goes without blending, which also lets
// firstSeen() take it as a cover.
void SceneRenderer::fillRect(const SDL_FRect& r, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    copy(nullptr, {}, r, c, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace platform::render
