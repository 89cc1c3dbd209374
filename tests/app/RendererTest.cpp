#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SoftwareTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;

struct Rgb {
    int r, g, b;
};

// A renderer drawing into a 540 x 960 picture (half the canvas), with two
// plain pictures: opaque "white" and a half-transparent "glass".
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        book.add("white", [](const std::string&, int w, int h) {
            auto s = platform::render::makeSurface(w, h);
            SDL_FillRect(s.get(), nullptr, 0xFFFFFFFF);
            return s;
        });
        for (auto [id, colour] : {std::pair{"bar:back", 0xFF202020u}, std::pair{"bar:fill", 0xFF00FF00u}})
            book.add(id, [colour = colour](const std::string&, int w, int h) {
                auto s = platform::render::makeSurface(w, h);
                SDL_FillRect(s.get(), nullptr, colour);
                return s;
            });
        platform::Log::setSink([this](platform::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~RendererTest() override { platform::Log::setSink(nullptr); }

    GameObject& rect(const std::string& name, GameObject* parent, platform::Vec2 pos, platform::Vec2 size,
                     const std::string& sprite = "white", Color color = {255, 255, 255, 255}) {
        GameObject& g = GameObject::create(name, parent);
        g.setAnchoredPosition(pos);
        g.setSize(size);
        auto& img = g.add<platform::Image>();
        img.sprite = sprite;
        img.color = color;
        return g;
    }
    void build(const std::function<void()>& fn) {
        engine.buildScene("Render", [&](platform::Scene&) {
            rect("Back", nullptr, {0, 0}, {1080, 1920}, "white", {0, 0, 0, 255});
            fn();
        });
    }
    void draw(double time = 0) { renderer.draw(engine.scene(), time); }
    // The pixel at a canvas point.
    Rgb at(float cx, float cy) const {
        int x = static_cast<int>((cx + 540) / 2), y = static_cast<int>((960 - cy) / 2);
        SDL_Surface* s = target.surface();
        Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    int brightness(float cx, float cy) const {
        Rgb c = at(cx, cy);
        return c.r + c.g + c.b;
    }
    // Light pixels in a canvas rectangle (x0..x1, y0..y1).
    int countLight(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y <= y1; y += 2)
            for (float x = x0; x <= x1; x += 2) n += brightness(x, y) > 200;
        return n;
    }
    bool anyLight(float x0, float y0, float x1, float y1) const { return countLight(x0, y0, x1, y1) > 0; }

    std::vector<std::string> log;
    platform::Engine engine;
    platform::render::PictureBook book;
    platform::render::FontCache fonts;
    platform::render::SoftwareTarget target{540, 960};
    platform::render::SceneRenderer renderer{target.renderer(), book, fonts};
};

TEST_F(RendererTest, DrawsInHierarchyOrderWithWorldPositionScaleAndColour) {
    build([&] {
        GameObject& parent = rect("Parent", nullptr, {200, 0}, {200, 200}, "white", {255, 0, 0, 255});
        parent.setLocalScale({0.5f, 0.5f, 1});
        rect("Child", &parent, {200, 0}, {100, 100}, "white", {0, 0, 255, 255});  // world x 300, 50 wide
        rect("Hidden", nullptr, {-300, 0}, {100, 100}).SetActive(false);
        rect("Under", nullptr, {-300, 300}, {100, 100}, "white", {0, 255, 0, 255});
        rect("Over", nullptr, {-300, 300}, {50, 50}, "white", {255, 255, 0, 255});
    });
    draw();
    Rgb parent = at(200, 0), child = at(300, 0), beside = at(330, 0);
    EXPECT_EQ(parent.r, 255);
    EXPECT_EQ(parent.b, 0);
    EXPECT_EQ(child.b, 255);
    EXPECT_EQ(beside.b, 0);   // the child was scaled with its parent
    EXPECT_EQ(beside.r, 0);
    EXPECT_EQ(brightness(-300, 0), 0);  // hidden objects are not drawn
    Rgb over = at(-300, 300), under = at(-330, 300);
    EXPECT_EQ(over.r, 255);  // the later sibling is on top
    EXPECT_EQ(over.g, 255);
    EXPECT_EQ(under.r, 0);
    EXPECT_EQ(under.g, 255);
}

TEST_F(RendererTest, APictureWithinHalfAPixelOfItsSizeIsDrawnCrispAtThatSize) {
    // One-pixel stripes: any stretching blends them into grey.
    book.add("stripes", [](const std::string&, int w, int h) {
        auto s = platform::render::makeSurface(w, h);
        for (int x = 0; x < w; x += 2) {
            SDL_Rect column{x, 0, 1, h};
            SDL_FillRect(s.get(), &column, 0xFFFFFFFF);
        }
        return s;
    });
    // 101 x 61 canvas units at half scale: 50.5 x 30.5 pixels, painted 51 x 31, at x 245.25.
    for (float x : {1.0f, 1.5f, -0.7f}) {
        SCOPED_TRACE(x);
        build([&] { rect("Stripes", nullptr, {x, 0}, {101, 61}, "stripes"); });
        draw();
        SDL_Surface* s = target.surface();
        const int y = s->h / 2;
        int white = 0, grey = 0;
        for (int px = 230; px < 310; ++px) {
            const int g = (static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + px] >> 8) & 0xFF;
            white += g == 255;
            grey += g != 0 && g != 255;
        }
        EXPECT_EQ(grey, 0);
        EXPECT_EQ(white, 26);  // every painted column shown
    }
}

TEST_F(RendererTest, AHorizontalFillShowsOnlyTheLeftPart) {
    platform::Image* bar = nullptr;
    build([&] {
        bar = rect("Bar", nullptr, {0, 0}, {400, 40}).get<platform::Image>();
        bar->fillMethod = platform::FillMethod::Horizontal;
        bar->setFillAmount(0.25f);
    });
    draw();
    EXPECT_GT(brightness(-180, 0), 700);  // left quarter: -200 .. -100
    EXPECT_GT(brightness(-110, 0), 700);
    EXPECT_EQ(brightness(-80, 0), 0);
    EXPECT_EQ(brightness(150, 0), 0);
    bar->setFillAmount(1);
    draw();
    EXPECT_GT(brightness(190, 0), 700);
}

TEST_F(RendererTest, ASliderShowsItsValueAsAFillOverItsBar) {
    platform::Slider* slider = nullptr;
    build([&] {
        GameObject& obj = GameObject::create("Volume");
        obj.setSize({400, 40});
        slider = &obj.add<platform::Slider>();
        slider->maxValue = 10;
        slider->setValue(5);
    });
    draw();
    EXPECT_EQ(at(-150, 0).g, 255);
    EXPECT_EQ(at(-20, 0).g, 255);
    EXPECT_EQ(at(20, 0).g, 0x20);
    EXPECT_EQ(at(190, 0).g, 0x20);
}

TEST_F(RendererTest, AButtonThatCannotBePressedIsDimmedWithItsCaption) {
    build([&] {
        rect("On", nullptr, {-200, 0}, {200, 100}).add<platform::Button>();
        GameObject& off = rect("Off", nullptr, {200, 0}, {200, 100});
        off.add<platform::Button>().interactable = false;
        rect("Caption", &off, {0, 0}, {40, 40});
    });
    draw();
    EXPECT_GT(brightness(-200, 30), 700);
    EXPECT_LT(brightness(200, 30), 500);
    EXPECT_LT(brightness(200, 0), 500);  // its child too
    EXPECT_GT(brightness(200, 30), 100);

    // Held down under a finger, a button is a shade darker until it is let go.
    int up = brightness(-200, 30);
    renderer.setHeld(engine.scene().find("On")->ref());
    draw();
    EXPECT_LT(brightness(-200, 30), up * 9 / 10);
    EXPECT_GT(brightness(-200, 30), up / 2);
    renderer.setHeld({});
    draw();
    EXPECT_EQ(brightness(-200, 30), up);
}

TEST_F(RendererTest, AnUnknownPictureIsAPlainTintedRectangleReportedOnce) {
    build([&] { rect("Mystery", nullptr, {0, 0}, {200, 200}, "no:such", {0, 200, 0, 255}); });
    draw();
    draw();
    Rgb c = at(0, 0);
    EXPECT_EQ(c.g, 200);
    EXPECT_EQ(c.r, 0);
    int reports = 0;
    for (const auto& line : log) reports += line.find("no:such") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(RendererTest, TextThatDoesNotFitStaysInsideItsElement) {
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    build([&] {
        GameObject& box = GameObject::create("Box");
        box.setSize({200, 60});
        auto& t = box.add<platform::Text>();
        t.text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
        t.fontSize = 60;
    });
    draw();
    EXPECT_TRUE(anyLight(-100, -30, 100, 30));
    EXPECT_FALSE(anyLight(-200, -100, -104, 100));
    EXPECT_FALSE(anyLight(104, -100, 200, 100));
    EXPECT_FALSE(anyLight(-100, 34, 100, 100));
}

TEST_F(RendererTest, AnInputFieldHidesItsPlaceholderOnceTypedAndBlinksItsCaretWhileFocused) {
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    platform::InputField* field = nullptr;
    build([&] {
        GameObject& obj = GameObject::create("Field");
        obj.setSize({600, 100});
        field = &obj.add<platform::InputField>();
        GameObject& typed = GameObject::create("Typed", &obj);
        typed.setSize({600, 100});
        auto& text = typed.add<platform::Text>();
        text.align = platform::TextAlign::Left;
        field->textComponent = text.ref<platform::Text>();
        GameObject& hint = GameObject::create("Hint", &obj);
        hint.setSize({600, 100});
        hint.setAnchoredPosition({0, 300});  // drawn apart from the typed text
        auto& hintText = hint.add<platform::Text>();
        hintText.text = "Your name";
        field->placeholder = hintText.ref<platform::Text>();
    });
    draw();
    EXPECT_TRUE(anyLight(-300, 260, 300, 340));
    EXPECT_FALSE(anyLight(-300, -40, 300, 40));  // no caret while not focused

    field->focused = true;
    field->setText("Ann");
    draw(0.25);
    EXPECT_FALSE(anyLight(-300, 260, 300, 340));
    EXPECT_TRUE(anyLight(-300, -40, -200, 40));  // the typed text at the left
    int withCaret = countLight(-300, -50, 300, 50);
    draw(0.75);
    EXPECT_LT(countLight(-300, -50, 300, 50), withCaret);  // the caret's off half-second
}

// Which changes make the window present a frame: each exactly once.
TEST_F(RendererTest, AFrameWithNothingChangedPresentsNothingAndEachChangePresentsOnce) {
    platform::Text* label = nullptr;
    platform::Image* bar = nullptr;
    GameObject* card = nullptr;
    GameObject* button = nullptr;
    build([&] {
        card = &rect("Card", nullptr, {-200, 0}, {100, 140});
        GameObject& l = GameObject::create("Coins");
        l.setSize({400, 100});
        label = &l.add<platform::Text>();
        label->text = "2000";
        bar = rect("Bar", nullptr, {0, -400}, {600, 40}).get<platform::Image>();
        bar->fillMethod = platform::FillMethod::Horizontal;
        button = &rect("Deal", nullptr, {0, -600}, {300, 120});
        button->add<platform::Button>();
    });
    engine.frame(1.0f / 60);
    ASSERT_TRUE(renderer.drawIfChanged(engine.scene(), 0));
    EXPECT_FALSE(renderer.drawIfChanged(engine.scene(), 0));
    engine.frame(1.0f / 60);  // a frame that changes nothing
    EXPECT_FALSE(renderer.drawIfChanged(engine.scene(), 0));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a text", [&] { label->text = "1980"; }},
        {"a colour", [&] { label->color = {255, 0, 0, 255}; }},
        {"a fill", [&] { bar->setFillAmount(0.5f); }},
        {"a position", [&] { card->setAnchoredPosition({-150, 0}); }},
        {"a scale", [&] { card->setLocalScale({1.2f, 1.2f, 1}); }},
        {"a hidden object", [&] { card->SetActive(false); }},
        {"a shown object", [&] { card->SetActive(true); }},
        {"a picture", [&] { card->get<platform::Image>()->sprite = "bar:fill"; }},
        {"a button that can no longer be pressed", [&] { button->get<platform::Button>()->interactable = false; }},
        {"the button held down", [&] { renderer.setHeld(button->ref()); }},
        {"a tween's step", [&] {
             platform::tween::moveAnchoredY(*card, 300, 1);
             engine.frame(1.0f / 60);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(renderer.drawIfChanged(engine.scene(), 0));
        EXPECT_FALSE(renderer.drawIfChanged(engine.scene(), 0));
    }
    renderer.invalidate();  // the window was exposed
    EXPECT_TRUE(renderer.drawIfChanged(engine.scene(), 0));
}

// On an output that keeps its picture only the changed rectangles are drawn,
// and what is on screen then equals a full draw of the same scene.
TEST_F(RendererTest, ARedrawOfTheChangedRectanglesEqualsAFullDraw) {
    book.add("glass", [](const std::string&, int w, int h) {
        auto s = platform::render::makeSurface(w, h);
        SDL_FillRect(s.get(), nullptr, 0x80FFFFFF);
        return s;
    });
    // A gradient, so a copy filtered from other source pixels shows.
    book.add("gradient", [](const std::string&, int w, int h) {
        auto s = platform::render::makeSurface(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    0xFF000000u | static_cast<Uint32>((x * 255 / w) << 16 | (y * 255 / h) << 8 | ((x + y) % 7) * 36);
        return s;
    });
    GameObject* card = nullptr;
    GameObject* popup = nullptr;
    GameObject* chip = nullptr;
    platform::Text* label = nullptr;
    build([&] {
        rect("Felt", nullptr, {0, 0}, {1000, 1800}, "white", {20, 120, 60, 255});
        card = &rect("Card", nullptr, {-300, 400}, {120, 170}, "white", {250, 250, 240, 255});
        rect("Shade", nullptr, {-250, 400}, {200, 100}, "glass", {0, 0, 0, 200});  // over the card
        popup = &rect("Popup", nullptr, {200, -300}, {300, 300}, "gradient");
        for (int i = 0; i < 6; ++i)  // a row of chips between the card and the score, that stays put
            rect("Stack" + std::to_string(i), nullptr, {-420.0f + 140 * i, -700}, {120, 120}, "gradient");
        chip = &rect("Chip", nullptr, {380, 560}, {80, 80}, "white", {200, 40, 40, 255});
        chip->SetActive(false);
        GameObject& l = GameObject::create("Score");
        l.setSize({300, 80});
        l.setAnchoredPosition({0, 700});
        label = &l.add<platform::Text>();
        label->text = "12";
    });
    renderer.setOutputKeepsPicture(true);
    ASSERT_TRUE(renderer.drawIfChanged(engine.scene(), 0));

    const SDL_Surface* shown = target.surface();
    auto sameAsAFullDraw = [&] {
        platform::render::SoftwareTarget fresh(540, 960);
        platform::render::SceneRenderer full(fresh.renderer(), book, fonts);
        full.draw(engine.scene(), 0);
        SDL_RenderFlush(fresh.renderer());
        const SDL_Surface* want = fresh.surface();
        int differing = 0;
        for (int y = 0; y < want->h; ++y)
            for (int x = 0; x < want->w; ++x)
                differing += static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x] !=
                             static_cast<const Uint32*>(want->pixels)[y * want->pitch / 4 + x];
        return differing;
    };
    auto changedArea = [&] {
        long long a = 0;
        for (const SDL_Rect& r : renderer.changedRects()) a += static_cast<long long>(r.w) * r.h;
        return a;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        long long maxArea;  // pixels redrawn, of 540 x 960
    };
    const Case cases[] = {
        {"the card moves under the shade", [&] { card->setAnchoredPosition({-280, 380}); }, 12000},
        {"the score changes", [&] { label->text = "21"; }, 14000},
        {"the popup grows (a scaled copy)", [&] { popup->setLocalScale({1.13f, 1.13f, 1}); }, 30000},
        {"the card moves onto the grown popup's corner", [&] { card->setAnchoredPosition({80, -180}); }, 40000},
        {"the card goes (from the popup: all of it is redrawn)", [&] { card->SetActive(false); }, 40000},
        // One copy more in the middle and one fewer further on: what lies between stays.
        {"the card comes back while a chip shows further on",
         [&] {
             card->setAnchoredPosition({-300, 400});
             card->SetActive(true);
             chip->SetActive(true);
         },
         9000},
        {"the chip moves while the card goes",
         [&] {
             card->SetActive(false);
             chip->setAnchoredPosition({380, 400});
         },
         10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(renderer.drawIfChanged(engine.scene(), 0));
        SDL_RenderFlush(target.renderer());
        EXPECT_GT(changedArea(), 0);
        EXPECT_LE(changedArea(), c.maxArea);
        EXPECT_EQ(sameAsAFullDraw(), 0);
    }
}

// Where an opaque picture falls short of the view (beside a smaller backdrop, or a stretched
// one the renderer cuts to whole pixels), the view must still be cleared: no pixel of what
// was on the output before may show. (The bars beside a felt that covers: below.)
TEST_F(RendererTest, WhatNoOpaquePictureCoversIsClearedAndNothingOldShows) {
    book.add("glass", [](const std::string&, int w, int h) {
        auto s = platform::render::makeSurface(w, h);
        SDL_FillRect(s.get(), nullptr, 0x80FFFFFF);
        return s;
    });
    struct Case {
        const char* what;
        int outputW, outputH;
        platform::Vec2 backdropAt, backdropSize;
        float backdropScale = 1;  // other than 1: a stretched copy, cut to whole pixels by the renderer
    };
    const Case cases[] = {
        {"a backdrop over the left half", 540, 960, {-270, 0}, {540, 1920}},
        {"a backdrop off whole pixels, a little short of the view", 540, 960, {0.7f, -0.9f}, {1078.6f, 1918.3f}},
        {"a backdrop scaled a little short of the view", 540, 960, {0, 0}, {1080, 1920}, 0.999f},
    };
    constexpr Uint32 kOld = 0xFFFF00FFu;  // what the output held before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::render::SoftwareTarget out(c.outputW, c.outputH);
        platform::render::SceneRenderer r(out.renderer(), book, fonts);
        r.setOutputKeepsPicture(true);
        SDL_FillRect(out.surface(), nullptr, kOld);
        GameObject* glass = nullptr;
        engine.buildScene("Render", [&](platform::Scene&) {
            rect("Backdrop", nullptr, c.backdropAt, c.backdropSize, "white", {20, 120, 60, 255})
                .setLocalScale({c.backdropScale, c.backdropScale, 1});
            glass = &rect("Glass", nullptr, {300, 0}, {200, 200}, "glass");
        });
        auto oldPixels = [&] {
            SDL_RenderFlush(out.renderer());
            const SDL_Surface* s = out.surface();
            int n = 0;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) n += static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] == kOld;
            return n;
        };
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        EXPECT_EQ(oldPixels(), 0);
        // The glass moves: where it was, the partial redraw clears before it draws again.
        glass->setAnchoredPosition({300, 300});
        SDL_Rect was{0, 0, out.surface()->w, out.surface()->h};
        SDL_FillRect(out.surface(), &was, kOld);  // a stale output, as a lost frame would leave it
        r.invalidate();
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        EXPECT_EQ(oldPixels(), 0);
        glass->setAnchoredPosition({300, -300});
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        SDL_RenderFlush(out.renderer());
        // Under the glass's old place, the backdrop or the bars: as a full draw on a fresh output shows.
        platform::render::SoftwareTarget fresh(c.outputW, c.outputH);
        platform::render::SceneRenderer full(fresh.renderer(), book, fonts);
        full.draw(engine.scene(), 0);
        SDL_RenderFlush(fresh.renderer());
        int differing = 0;
        for (int y = 0; y < fresh.surface()->h; ++y)
            for (int x = 0; x < fresh.surface()->w; ++x)
                differing += static_cast<const Uint32*>(out.surface()->pixels)[y * out.surface()->pitch / 4 + x] !=
                             static_cast<const Uint32*>(fresh.surface()->pixels)[y * fresh.surface()->pitch / 4 + x];
        EXPECT_EQ(differing, 0);
    }
}

// Cards painted ahead, in frames with time to spare, at the size they will be shown: a deal
// then paints none, however many frames went by without them.
TEST_F(RendererTest, PicturesPaintedAheadAreKeptUntilShownAndNotPaintedAgain) {
    std::map<std::string, int> paints;  // "id WxH": how often painted
    for (const char* id : {"card:a", "card:b", "card:c"})
        book.add(id, [&paints](const std::string& id, int w, int h) {
            ++paints[id + " " + std::to_string(w) + "x" + std::to_string(h)];
            auto s = platform::render::makeSurface(w, h);
            SDL_FillRect(s.get(), nullptr, 0xFFFF0000);
            return s;
        });
    GameObject* card = nullptr;
    build([&] {
        card = &rect("Card", nullptr, {0, 0}, {170, 238}, "card:a");
        card->SetActive(false);
    });
    renderer.setPaintAhead({"card:a", "no such picture", "card:b", "card:c"}, {170, 238});
    EXPECT_FALSE(renderer.paintAhead()) << "before the first draw the size is not known";
    EXPECT_TRUE(paints.empty());
    draw();
    int calls = 1;
    while (renderer.paintAhead()) ++calls;
    EXPECT_EQ(calls, 3) << "one picture painted a call";
    const std::map<std::string, int> once{{"card:a 85x119", 1}, {"card:b 85x119", 1}, {"card:c 85x119", 1}};
    EXPECT_EQ(paints, once);
    EXPECT_FALSE(renderer.paintAhead());
    for (int i = 0; i < 200; ++i) draw();  // long past the frames an unshown picture is kept for
    for (const char* id : {"card:a", "card:c"}) {
        SCOPED_TRACE(id);
        card->get<platform::Image>()->sprite = id;
        card->SetActive(true);
        draw();
        EXPECT_EQ(at(0, 0).r, 255);
        EXPECT_EQ(at(0, 0).g, 0);
    }
    EXPECT_EQ(paints, once);
}

// A hidden screen's pictures and labels, painted while it is hidden at the sizes it will show
// them at: the frame that opens it paints and lays out nothing, however long it stayed hidden;
// hidden again with a new label, only that label is made.
TEST_F(RendererTest, AHiddenScreenIsPaintedAheadAndOpensWithNothingToPaint) {
    std::map<std::string, int> paints;  // "id WxH": how often painted
    for (const char* id : {"felt", "button", "badge"})
        book.add(id, [&paints](const std::string& id, int w, int h) {
            ++paints[id + " " + std::to_string(w) + "x" + std::to_string(h)];
            auto s = platform::render::makeSurface(w, h);
            SDL_FillRect(s.get(), nullptr, 0xFF00FF00);
            return s;
        });
    GameObject* table = nullptr;
    platform::Text* label = nullptr;
    build([&] {
        table = &rect("Table", nullptr, {0, 0}, {1080, 1920}, "felt");
        GameObject& panel = GameObject::create("Panel", table);
        panel.setLocalScale({0.5f, 0.5f, 1});  // a size is painted as given, whatever the scale
        GameObject& button = rect("Button", &panel, {0, -600}, {300, 120}, "button");
        rect("Twin", &panel, {0, -800}, {300, 120}, "button");  // the same picture at the same size: once
        label = &button.add<platform::Text>();
        label->text = "DEAL";
        label->fontSize = 40;
        rect("Later", table, {0, 600}, {200, 200}, "badge").SetActive(false);  // shown later: not ahead
        table->SetActive(false);
    });
    renderer.setPaintAheadOf({"Table", "Nowhere"});
    EXPECT_FALSE(renderer.paintAhead()) << "before the first draw the size is not known";
    draw();
    int calls = 1;
    while (renderer.paintAhead()) ++calls;
    EXPECT_EQ(calls, 3) << "the felt, the button and the label, one a call";
    const std::map<std::string, int> once{{"button 150x60", 1}, {"felt 540x960", 1}};
    EXPECT_EQ(paints, once);
    for (int i = 0; i < 200; ++i) draw();  // long past the frames an unshown picture is kept for
    EXPECT_FALSE(renderer.paintAhead());

    table->SetActive(true);
    draw();
    EXPECT_EQ(renderer.lastStats().painted, 0);
    EXPECT_EQ(renderer.lastStats().labels, 0);
    EXPECT_EQ(at(0, 0).g, 255) << "the felt painted ahead is the one shown";
    EXPECT_GT(countLight(-70, -630, 70, -570), 0) << "the label laid out ahead is drawn";
    EXPECT_EQ(paints, once);

    table->SetActive(false);
    label->text = "STAND";
    draw();
    calls = 1;
    while (renderer.paintAhead()) ++calls;
    EXPECT_EQ(calls, 1) << "only the new label is made";
    table->SetActive(true);
    draw();
    EXPECT_EQ(renderer.lastStats().painted + renderer.lastStats().labels, 0);
    EXPECT_EQ(paints, once);
}

// A screen covered by an opaque felt draws only what lies on the felt; the bars beside it are
// still the bars' colour, on a full draw and on a redraw of changed parts, whatever the
// output held before, and the felt's covering hides what was drawn under it.
TEST_F(RendererTest, AnOpaqueFeltHidesWhatIsUnderItAndTheBarsStayTheBarsColour) {
    struct Case {
        const char* what;
        int w, h;
        int barX, barY;  // an output pixel in a bar
    };
    const Case cases[] = {{"bars at the sides", 800, 600, 10, 300}, {"bars above and below", 540, 1200, 270, 10}};
    GameObject* under = nullptr;
    GameObject* mark = nullptr;
    build([&] {
        under = &rect("Under", nullptr, {0, 0}, {200, 200}, "white", {255, 0, 0, 255});
        rect("Felt", nullptr, {0, 0}, {1080, 1920}, "white", {0, 90, 0, 255});
        mark = &rect("Mark", nullptr, {-300, 0}, {100, 100}, "white", {0, 0, 255, 255});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::render::SoftwareTarget out(c.w, c.h);
        platform::render::SceneRenderer r(out.renderer(), book, fonts);
        r.setOutputKeepsPicture(true);
        auto pixel = [&](int x, int y) {
            SDL_RenderFlush(out.renderer());
            SDL_Surface* sf = out.surface();
            const Uint32 p = static_cast<Uint32*>(sf->pixels)[y * sf->pitch / 4 + x];
            return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
        };
        auto bars = [&] {
            const Rgb b = pixel(c.barX, c.barY);
            return b.r == platform::render::SceneRenderer::kBars.r && b.g == platform::render::SceneRenderer::kBars.g &&
                   b.b == platform::render::SceneRenderer::kBars.b;
        };
        SDL_FillRect(out.surface(), nullptr, 0xFFFF00FF);  // what the output held before
        mark->setAnchoredPosition({-300, 0});
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        EXPECT_TRUE(bars());
        const Rgb centre = pixel(c.w / 2, c.h / 2);
        EXPECT_EQ(centre.r, 0) << "what is under the felt is hidden";
        EXPECT_EQ(centre.g, 90);
        SDL_FillRect(out.surface(), nullptr, 0xFFFF00FF);
        r.invalidate();
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        EXPECT_TRUE(bars()) << "a second full draw";
        mark->setAnchoredPosition({300, 0});  // a redraw of two small parts
        under->get<platform::Image>()->color = {255, 255, 0, 255};
        ASSERT_TRUE(r.drawIfChanged(engine.scene(), 0));
        EXPECT_LT(r.changedRects().size(), 4u);
        EXPECT_TRUE(bars());
        EXPECT_EQ(pixel(c.w / 2, c.h / 2).g, 90);
        under->get<platform::Image>()->color = {255, 0, 0, 255};
    }
}

}  // namespace
