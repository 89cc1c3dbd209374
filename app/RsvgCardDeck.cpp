#include "app/RsvgCardDeck.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/decks/CardBox.h"

namespace cardova::app {
namespace {

struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleFree>;

std::string messageOf(GError* e) {
    std::string m = e && e->message ? e->message : "unknown error";
    if (e) g_error_free(e);
    return m;
}

// Cairo keeps premultiplied alpha; our pictures keep it straight.
platform::render::SurfacePtr toSurface(cairo_surface_t* image, int w, int h) {
    platform::render::SurfacePtr out = platform::render::makeSurface(w, h);
    if (!out) return nullptr;
    cairo_surface_flush(image);
    const unsigned char* src = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x], a = p >> 24;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    return out;
}

// Where a card lies in the document, in pixels of `viewport`: librsvg's two
// extents, mended by cardBox() (its ink extent of an open stroked path
// reaches to the user-space origin, so cards in moved groups report ink far
// off the card). Empty, with `error`, when the card has no area or no card's shape.
std::optional<platform::DeckRect> cardBoxOf(RsvgHandle* handle, const std::string& ref, const RsvgRectangle& viewport,
                                            std::string& error) {
    GError* e = nullptr;
    RsvgRectangle ink{}, logical{};
    if (!rsvg_handle_get_geometry_for_layer(handle, ref.c_str(), &viewport, &ink, &logical, &e)) {
        error = messageOf(e);
        return std::nullopt;
    }
    auto box = platform::cardBox({ink.x, ink.y, ink.width, ink.height},
                                 {logical.x, logical.y, logical.width, logical.height});
    if (!box) {
        error = "it is empty";
        return std::nullopt;
    }
    // A back is a pattern: it is stretched to the card, whatever its shape.
    if (auto why = ref == "#back" ? std::nullopt : platform::notCardShaped(*box)) {
        error = *why;
        return std::nullopt;
    }
    return box;
}

class SvgDeck : public platform::CardDeck {
public:
    SvgDeck(HandlePtr handle, RsvgRectangle viewport) : handle_(std::move(handle)), viewport_(viewport) {}

    platform::render::SurfacePtr draw(const std::string& elementId, int w, int h, std::string& error) override {
        const std::string ref = "#" + elementId;
        auto known = boxes_.find(elementId);
        if (known == boxes_.end()) {
            auto box = cardBoxOf(handle_.get(), ref, viewport_, error);
            if (!box) return nullptr;
            known = boxes_.emplace(elementId, *box).first;
        }
        const platform::DeckRect box = known->second;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            error = "no picture of that size";
            cairo_surface_destroy(image);
            return nullptr;
        }
        // The card where the document puts it, its ancestors' transforms and all,
        // scaled so that it fills the picture: a face with one scale for both
        // axes, centred, so a face a little off the picture's shape keeps its
        // own; a back fills the picture.
        GError* e = nullptr;
        cairo_t* cr = cairo_create(image);
        double kx = w / box.w, ky = h / box.h;
        if (elementId != "back") kx = ky = std::min(kx, ky);
        cairo_translate(cr, (w - box.w * kx) / 2, (h - box.h * ky) / 2);
        cairo_scale(cr, kx, ky);
        cairo_translate(cr, -box.x, -box.y);
        const bool ok = rsvg_handle_render_layer(handle_.get(), cr, ref.c_str(), &viewport_, &e);
        cairo_destroy(cr);
        platform::render::SurfacePtr out;
        if (ok) out = toSurface(image, w, h);
        else error = messageOf(e);
        cairo_surface_destroy(image);
        return out;
    }

private:
    HandlePtr handle_;
    RsvgRectangle viewport_;  // the whole document, in its own units
    std::map<std::string, platform::DeckRect> boxes_;  // measuring can take longer than drawing
};

}  // namespace

std::unique_ptr<platform::CardDeck> openSvgDeck(const platform::InstalledDeck& deck, const std::vector<std::string>& ids,
                                                std::string& error) {
    GError* e = nullptr;
    // Default flags keep librsvg's limits on a document's size and depth.
    HandlePtr handle(rsvg_handle_new_from_file(deck.file.c_str(), &e));
    if (!handle) {
        error = "it is not an SVG file it can read (" + messageOf(e) + ")";
        return nullptr;
    }
    for (const std::string& id : ids)
        if (!rsvg_handle_has_sub(handle.get(), ("#" + id).c_str())) {
            error = "it has no card \"" + id + "\"";
            return nullptr;
        }
    // The document's size in pixels; without one, its view box.
    double dw = 0, dh = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &dw, &dh)) {
        gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
        RsvgLength lw{}, lh{};
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasW, &lw, &hasH, &lh, &hasBox, &box);
        dw = hasBox ? box.width : 0;
        dh = hasBox ? box.height : 0;
    }
    if (dw <= 0 || dh <= 0) {
        error = "it has no size";
        return nullptr;
    }
    // One card measured at once, so a deck of other shapes is found before it is offered or drawn.
    const RsvgRectangle viewport{0, 0, dw, dh};
    if (!ids.empty()) {
        std::string why;
        if (!cardBoxOf(handle.get(), "#" + ids.front(), viewport, why)) {
            error = "its card \"" + ids.front() + "\" cannot be drawn: " + why;
            return nullptr;
        }
    }
    return std::make_unique<SvgDeck>(std::move(handle), viewport);
}

}  // namespace cardova::app
