#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cardova::content::art {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from a point to a rounded rectangle (negative inside).
float roundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    float cx = x + w / 2, cy = y + h / 2;
    float qx = std::fabs(px - cx) - (w / 2 - r);
    float qy = std::fabs(py - cy) - (h / 2 - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Rounds by adding a half and clamps as integers, without branches: lround is a
// library call, and the felt's grain defeats a branch's guess, on every channel of every pixel.
Uint32 pack(Rgba c) {
    auto b = [](float v) { return static_cast<Uint32>(std::clamp(static_cast<int>(v * 255 + 0.5f), 0, 255)); };
    return (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// The felt's tone, worked out ahead per column and per row, in whole numbers:
// a channel's level in 256ths, the grain's factor in 4096ths.
struct FeltRow {
    std::vector<std::int32_t> across;  // a column's part of each channel
    std::int32_t base[3] = {};         // the row's part of each channel
    std::int32_t grainBase = 4096, grainStep = 0;
    unsigned state = 0;  // the grain's random sequence, carried on row to row
};

// A whisker more than exact, so a rounding in the distance cannot put a pixel on the wrong side.
constexpr float kInsideBy = 1e-3f;

// Half the width, at row py, of the part of a rounded rectangle at least `depth` inside
// its edge: itself a rounded rectangle, smaller by depth and with its corners' radius less
// by depth. Negative where the row has none of it.
float insetHalfWidth(float py, float y, float w, float h, float radius, float depth) {
    const float hw = w / 2 - depth, hh = h / 2 - depth, r = std::max(radius - depth, 0.0f);
    const float ay = std::fabs(py - (y + h / 2));
    if (hw < 0 || ay > hh) return -1;
    if (ay <= hh - r) return hw;
    const float dy = ay - (hh - r);
    return hw - r + std::sqrt(std::max(r * r - dy * dy, 0.0f));
}

float length(float x, float y) { return std::sqrt(x * x + y * y); }  // hypot's overflow care is not needed here

Rgba unpack(Uint32 p) {
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, (p >> 24) / 255.0f};
}

// One row of the felt, in whole numbers: a browser runs a function first
// unoptimised, where each float turned into an integer costs a range test,
// and this loop runs a million times for the first frame.
void paintFeltRow(FeltRow& f, Uint32* out, int width) {
    auto channel = [](std::int32_t level256, std::int32_t k4096) {
        return static_cast<Uint32>(std::clamp((level256 * k4096 + (1 << 19)) >> 20, 0, 255));
    };
    const std::int32_t* across = f.across.data();
    unsigned state = f.state;
    for (int x = 0; x < width; ++x, across += 3) {
        state = state * 1664525u + 1013904223u;
        const std::int32_t k = f.grainBase + static_cast<std::int32_t>((((state >> 8) & 0xFFFF) * f.grainStep) >> 16);
        out[x] = 0xFF000000u | channel(f.base[0] + across[0], k) << 16 | channel(f.base[1] + across[1], k) << 8 |
                 channel(f.base[2] + across[2], k);
    }
    f.state = state;
}

}  // namespace

// SDL hands out a new surface cleared to transparent already.
Painter::Painter(int w, int h) : surface_(platform::render::makeSurface(w, h)), w_(w), h_(h) {}

void Painter::blend(int x, int y, Rgba c, float coverage) {
    float sa = clamp01(c.a * coverage);
    if (sa <= 0) return;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    // Over nothing, or fully covering: the colour itself, no mixing.
    if (sa >= 1 || (row[x] >> 24) == 0) {
        row[x] = pack(c.withAlpha(sa));
        return;
    }
    Rgba d = unpack(row[x]);
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    auto mixc = [&](float s, float dd) { return (s * sa + dd * d.a * (1 - sa)) / oa; };
    row[x] = pack({mixc(c.r, d.r), mixc(c.g, d.g), mixc(c.b, d.b), oa});
}

template <class Coverage, class Shade>
void Painter::paintArea(int x0, int y0, int x1, int y1, Coverage cover, Shade shade) {
    if (!surface_) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float c = cover(px, py);
            if (c > 0) blend(x, y, shade(px, py), c);
        }
}

void Painter::fill(Rgba c) {
    paintArea(0, 0, w_, h_, [](float, float) { return 1.0f; }, [c](float, float) { return c; });
}

void Painter::roundRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
    if (!surface_) return;
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(w_, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
    const float cx = x + w / 2;
    for (int yi = y0; yi < y1; ++yi) {
        const float py = yi + 0.5f;
        const Rgba c = top.mix(bottom, h > 0 ? clamp01((py - y) / h) : 0);  // the shade runs down only
        auto edge = [&](int from, int to) {
            for (int xi = from; xi < to; ++xi) {
                float cov = clamp01(0.5f - roundRectDistance(xi + 0.5f, py, x, y, w, h, radius));
                if (cov > 0) blend(xi, yi, c, cov);
            }
        };
        // Half a pixel and more inside the edge the shape covers a pixel whole: no distance to work out.
        const float half = insetHalfWidth(py, y, w, h, radius, 0.5f + kInsideBy);
        const int a = std::max(x0, static_cast<int>(std::ceil(cx - half - 0.5f)));
        const int b = std::min(x1, static_cast<int>(std::floor(cx + half - 0.5f)) + 1);
        if (half < 0 || a >= b) {
            edge(x0, x1);
            continue;
        }
        edge(x0, a);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + yi * surface_->pitch);
        if (c.a >= 1) std::fill(row + a, row + b, pack(c));
        else
            for (int xi = a; xi < b; ++xi) blend(xi, yi, c, 1);
        edge(b, x1);
    }
}

void Painter::roundRectOutline(float x, float y, float w, float h, float radius, float thickness, Rgba c) {
    if (!surface_) return;
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(w_, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
    const float cx = x + w / 2;
    for (int yi = y0; yi < y1; ++yi) {
        const float py = yi + 0.5f;
        auto edge = [&](int from, int to) {
            for (int xi = from; xi < to; ++xi) {
                float d = roundRectDistance(xi + 0.5f, py, x, y, w, h, radius);
                float cov = clamp01(0.5f - d) * clamp01(0.5f + d + thickness);
                if (cov > 0) blend(xi, yi, c, cov);
            }
        };
        // Deeper inside than the line reaches, nothing is painted: only the band along the edge is looked at.
        const float half = insetHalfWidth(py, y, w, h, radius, thickness + 0.5f + kInsideBy);
        const int a = std::max(x0, static_cast<int>(std::ceil(cx - half - 0.5f)));
        const int b = std::min(x1, static_cast<int>(std::floor(cx + half - 0.5f)) + 1);
        if (half < 0 || a >= b) {
            edge(x0, x1);
        } else {
            edge(x0, a);
            edge(b, x1);
        }
    }
}

void Painter::disc(float cx, float cy, float radius, Rgba centre, Rgba rim) {
    paintArea(
        static_cast<int>(cx - radius - 1), static_cast<int>(cy - radius - 1), static_cast<int>(cx + radius + 2),
        static_cast<int>(cy + radius + 2),
        [=](float px, float py) { return clamp01(radius + 0.5f - length(px - cx, py - cy)); },
        [=](float px, float py) { return centre.mix(rim, clamp01(length(px - cx, py - cy) / radius)); });
}

void Painter::ring(float cx, float cy, float radius, float thickness, Rgba c) {
    paintArea(
        static_cast<int>(cx - radius - 1), static_cast<int>(cy - radius - 1), static_cast<int>(cx + radius + 2),
        static_cast<int>(cy + radius + 2),
        [=](float px, float py) {
            float d = length(px - cx, py - cy);
            return clamp01(radius + 0.5f - d) * clamp01(d - (radius - thickness) + 0.5f);
        },
        [c](float, float) { return c; });
}

void Painter::ellipseArc(float cx, float cy, float rx, float ry, float thickness, Rgba c, float fromY, float toY) {
    if (!surface_) return;
    const float reach = thickness / 2 + 0.5f;  // coverage is zero farther than this from the line
    auto cover = [=](float px, float py) {
        // Distance to the ellipse, approximated by the scaled radius error.
        float nx = (px - cx) / rx, ny = (py - cy) / ry;
        float k = std::sqrt(nx * nx + ny * ny);
        if (k == 0) return 0.0f;
        float gx = nx / rx, gy = ny / ry;
        float d = std::fabs(k - 1) / (std::sqrt(gx * gx + gy * gy) / k);
        return clamp01(reach - d);
    };
    // Only the band around the line is looked at, between an inner and an outer
    // ellipse a few pixels beyond the reach: the felt's arc spans the whole table.
    const float m = reach + 4;
    const float outX = rx + m, outY = ry + m, inX = rx - m, inY = ry - m;
    const int x0 = std::max(0, static_cast<int>(cx - rx - thickness)), x1 = std::min(w_, static_cast<int>(cx + rx + thickness + 1));
    const int y0 = std::max(0, static_cast<int>(std::max(fromY, cy - ry - thickness)));
    const int y1 = std::min(h_, static_cast<int>(std::min(toY, cy + ry + thickness + 1)));
    auto span = [&](int y, float py, float from, float to) {
        int a = std::max(x0, static_cast<int>(std::floor(from - 1))), b = std::min(x1, static_cast<int>(std::ceil(to + 1)));
        for (int x = a; x < b; ++x) {
            float cov = cover(x + 0.5f, py);
            if (cov > 0) blend(x, y, c, cov);
        }
    };
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f, dy = py - cy;
        if (std::fabs(dy) >= outY) continue;
        const float out = outX * std::sqrt(1 - dy * dy / (outY * outY));
        const float in = inX > 0 && inY > 0 && std::fabs(dy) < inY ? inX * std::sqrt(1 - dy * dy / (inY * inY)) : 0;
        if (in <= 1) {
            span(y, py, cx - out, cx + out);
        } else {
            span(y, py, cx - out, cx - in);
            span(y, py, cx + in, cx + out);
        }
    }
}

void Painter::polygon(const std::vector<std::pair<float, float>>& points, Rgba c) {
    if (points.size() < 3) return;
    float x0 = points[0].first, x1 = x0, y0 = points[0].second, y1 = y0;
    for (const auto& [x, y] : points) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    paintArea(
        static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(x1)) + 1,
        static_cast<int>(std::ceil(y1)) + 1,
        [&points](float px, float py) {
            // Even-odd inside test, and the distance to the nearest edge for the soft rim.
            bool inside = false;
            float nearest = 1e9f;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [ax, ay] = points[j];
                auto [bx, by] = points[i];
                if ((by > py) != (ay > py) && px < (ax - bx) * (py - by) / (ay - by) + bx) inside = !inside;
                float ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
                float t = len2 > 0 ? clamp01(((px - ax) * ex + (py - ay) * ey) / len2) : 0;
                nearest = std::min(nearest, length(px - (ax + t * ex), py - (ay + t * ey)));
            }
            return clamp01(0.5f + (inside ? nearest : -nearest));
        },
        [c](float, float) { return c; });
}

void Painter::stamp(const SDL_Surface& picture, int x, int y, bool turned) {
    if (!surface_ || picture.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    for (int sy = 0; sy < picture.h; ++sy) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + sy * picture.pitch);
        for (int sx = 0; sx < picture.w; ++sx) {
            Rgba c = unpack(row[sx]);
            int tx = turned ? x + picture.w - 1 - sx : x + sx, ty = turned ? y + picture.h - 1 - sy : y + sy;
            if (c.a > 0 && tx >= 0 && ty >= 0 && tx < w_ && ty < h_) blend(tx, ty, c.withAlpha(1), c.a);
        }
    }
}

void Painter::measure(const std::string& utf8, TTF_Font* font, int& w, int& h) {
    w = h = 0;
    if (font && !utf8.empty()) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
}

void Painter::text(const std::string& utf8, TTF_Font* font, Rgba c, float cx, float cy, bool upsideDown) {
    if (!font || utf8.empty() || !surface_) return;
    platform::render::SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs) return;
    // Only the glyphs' alpha is read: SDL_ttf's blended text has it in the top byte already.
    platform::render::SurfacePtr argb;
    if (glyphs->format->BytesPerPixel == 4 && glyphs->format->Amask == 0xFF000000u) argb = std::move(glyphs);
    else argb.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return;
    int gw = argb->w, gh = argb->h;
    // Centre the ink, not the line box: digits and suits sit high in their line.
    int ix0 = gw, iy0 = gh, ix1 = -1, iy1 = -1;
    for (int y = 0; y < gh; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < gw; ++x)
            if ((row[x] >> 24) > 24) {
                ix0 = std::min(ix0, x);
                ix1 = std::max(ix1, x);
                iy0 = std::min(iy0, y);
                iy1 = std::max(iy1, y);
            }
    }
    if (ix1 < 0) return;
    float inkX = (ix0 + ix1 + 1) / 2.0f, inkY = (iy0 + iy1 + 1) / 2.0f;
    if (upsideDown) {
        inkX = gw - inkX;
        inkY = gh - inkY;
    }
    int ox = static_cast<int>(std::lround(cx - inkX)), oy = static_cast<int>(std::lround(cy - inkY));
    for (int y = 0; y < gh; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < gw; ++x) {
            float cov = (row[x] >> 24) / 255.0f;
            if (cov <= 0) continue;
            int tx = upsideDown ? ox + gw - 1 - x : ox + x;
            int ty = upsideDown ? oy + gh - 1 - y : oy + y;
            if (tx >= 0 && ty >= 0 && tx < w_ && ty < h_) blend(tx, ty, c, cov);
        }
    }
}

void Painter::feltTone(Rgba centre, Rgba edge, float grain, unsigned seed) {
    if (!surface_) return;
    float cx = w_ / 2.0f, cy = h_ * 0.45f;
    float reach = std::hypot(std::max(cx, w_ - cx), std::max(cy, h_ - cy));
    // The tone goes with the squared distance from the centre, the sum of a
    // column's part and a row's: each is worked out once, not per pixel.
    const float reach2 = reach * reach;
    FeltRow row;
    row.across.resize(3 * static_cast<std::size_t>(w_));
    const float spread[3] = {(edge.r - centre.r) * 255, (edge.g - centre.g) * 255, (edge.b - centre.b) * 255};
    auto in256ths = [](float v) { return static_cast<std::int32_t>(std::lround(v * 256)); };
    for (int x = 0; x < w_; ++x)
        for (int k = 0; k < 3; ++k)
            row.across[3 * static_cast<std::size_t>(x) + k] = in256ths(spread[k] * (x - cx) * (x - cx) / reach2);
    row.grainBase = static_cast<std::int32_t>(std::lround((1 - grain / 2) * 4096));
    row.grainStep = static_cast<std::int32_t>(std::lround(grain * 4096));  // over the grain's 65536 steps
    row.state = seed * 2654435761u + 1;
    for (int y = 0; y < h_; ++y) {
        const float down = (y - cy) * (y - cy) / reach2;
        row.base[0] = in256ths(centre.r * 255 + spread[0] * down);
        row.base[1] = in256ths(centre.g * 255 + spread[1] * down);
        row.base[2] = in256ths(centre.b * 255 + spread[2] * down);
        paintFeltRow(row, reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch), w_);
    }
}

}  // namespace cardova::content::art
