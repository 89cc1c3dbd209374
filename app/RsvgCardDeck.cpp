#include "app/RsvgCardDeck.h"

#include <librsvg/rsvg.h>

#include <algorithm>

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

class SvgDeck : public platform::CardDeck {
public:
    SvgDeck(HandlePtr handle, RsvgRectangle viewport) : handle_(std::move(handle)), viewport_(viewport) {}

    platform::render::SurfacePtr draw(const std::string& elementId, int w, int h, std::string& error) override {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            error = "no picture of that size";
            cairo_surface_destroy(image);
            return nullptr;
        }
        // The card where the document puts it, its ancestors' transforms and all,
        // scaled so that its drawn extent fills the picture.
        const std::string ref = "#" + elementId;
        GError* e = nullptr;
        RsvgRectangle ink{}, logical{};
        bool ok = rsvg_handle_get_geometry_for_layer(handle_.get(), ref.c_str(), &viewport_, &ink, &logical, &e);
        if (ok && (ink.width <= 0 || ink.height <= 0)) {
            error = "it is empty";
            ok = false;
        }
        cairo_t* cr = cairo_create(image);
        if (ok) {
            // One scale for both axes, centred: a card drawn a little off its deck's shape is not stretched.
            const double k = std::min(w / ink.width, h / ink.height);
            cairo_translate(cr, (w - ink.width * k) / 2, (h - ink.height * k) / 2);
            cairo_scale(cr, k, k);
            cairo_translate(cr, -ink.x, -ink.y);
            ok = rsvg_handle_render_layer(handle_.get(), cr, ref.c_str(), &viewport_, &e);
        }
        cairo_destroy(cr);
        platform::render::SurfacePtr out;
        if (ok) out = toSurface(image, w, h);
        else if (error.empty()) error = messageOf(e);
        else if (e) g_error_free(e);
        cairo_surface_destroy(image);
        return out;
    }

private:
    HandlePtr handle_;
    RsvgRectangle viewport_;  // the whole document, in its own units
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
    return std::make_unique<SvgDeck>(std::move(handle), RsvgRectangle{0, 0, dw, dh});
}

}  // namespace cardova::app
