// The frame benchmark: a scene the size of the match screen (about 2,000
// interface objects, 300 texts, 40 textured board quads, tokens and dice)
// updated and drawn headless at the portrait reference resolution. It prints
// the median and 90th percentile of the CPU time per frame, in total and for
// each part: the update (hooks, animators, layout), the preparation of the
// frame's triangles (projection, canvases, text textures) and SDL's software
// rasterisation of them (on a window this part runs on the graphics card).
// On the software renderer an unchanged world is copied from the picture
// kept of it, so the same figures follow for frames in which a die rolls
// (the world drawn anew each frame), as "frame.rolling.*".
//
//   ronda-bench frame [--frames N] [--png PATH]
//
// --png writes the last measured frame, to check that a change to the
// drawing leaves the pixels as they were.
#include "bench/FrameBench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/SdlSession.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

constexpr int kPanels = 15;          // dialogs and panels of the match screen
constexpr int kRowsPerPanel = 10;    // each a row of a picture, a button and a text
constexpr int kIconsPerRow = 9;      // small pictures in a row
constexpr int kBoardQuads = 40;      // tile pictures on the board
constexpr int kCountingTexts = 4;    // cash texts that change every frame

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Counts {
    int objects = 0;
    int texts = 0;
    int quads = 0;
};

// Counts while it builds, so the figures printed are the scene's own.
class SceneBuilder {
public:
    explicit SceneBuilder(Runtime& runtime) : runtime_(runtime) {}

    SceneObject& Object(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
        SceneObject& object = runtime_.CreateObject(name, parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        ++counts.objects;
        return object;
    }
    Text& Label(SceneObject& parent, const std::string& words, Vector2 size) {
        Text& text = Object("text", &parent, {}, size).AddComponent<Text>();
        text.SetText(words);
        text.fontSize = 28;
        ++counts.texts;
        return text;
    }
    void BoardQuad(SceneObject& board, float x, float y, const std::shared_ptr<Sprite>& picture) {
        SceneObject& tile = runtime_.CreateObject("tile", &board);
        tile.GetTransform().SetLocalPosition({x, y, -0.01f});
        QuadRenderer& quad = tile.AddComponent<QuadRenderer>();
        quad.size = {0.9f, 0.9f};
        quad.layer = 1;
        quad.gridCells = 1;
        quad.material.sprite = picture;
        ++counts.objects;
        ++counts.quads;
    }

    Counts counts;

private:
    Runtime& runtime_;
};

struct MatchScreen {
    std::vector<Text*> cashTexts;
    Transform* die = nullptr;
    Counts counts;
};

MatchScreen Build(Runtime& runtime) {
    SceneBuilder build(runtime);
    MatchScreen screen;

    SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPosition({0, -9, -9});
    eye.GetTransform().SetEulerAngles({-45, 0, 0});
    eye.AddComponent<Camera>();
    SceneObject& board = runtime.CreateObject("board");
    QuadRenderer& plane = board.AddComponent<QuadRenderer>();
    plane.size = {11, 11};
    plane.material.sprite = Sprite::Solid(512, 512, Color(0.8f, 0.9f, 0.8f), "board");
    auto tilePicture = Sprite::Solid(128, 128, Color(0.9f, 0.4f, 0.2f), "tile");
    for (int i = 0; i < kBoardQuads; ++i) {
        int side = i / 10, step = i % 10;
        float along = -5 + step;
        float x = side == 0 ? along : side == 1 ? 5 : side == 2 ? -along : -5;
        float y = side == 0 ? -5 : side == 1 ? along : side == 2 ? 5 : -along;
        build.BoardQuad(board, x, y, tilePicture);
    }
    for (int i = 0; i < 6; ++i) {
        SceneObject& piece = runtime.CreateObject(i < 4 ? "token" : "die");
        piece.GetTransform().SetPosition({-4.0f + i * 1.5f, -4, -0.5f});
        piece.AddComponent<BoxRenderer>().size = {0.6f, 0.6f, 1.0f};
        if (i == 5) screen.die = &piece.GetTransform();
        ++build.counts.objects;
    }

    SceneObject& root = runtime.CreateObject("canvas");
    root.AddComponent<Canvas>();
    auto icon = Sprite::Solid(32, 32, Color(0.2f, 0.3f, 0.9f), "icon");
    for (int p = 0; p < kPanels; ++p) {
        SceneObject& panel = build.Object("panel", &root, {0, 900.0f - p * 90.0f}, {1000, 80});
        panel.AddComponent<Image>().color = Color(0, 0, 0, 0.3f);
        panel.AddComponent<VerticalLayoutGroup>().spacing = 2;
        Animator& animator = panel.AddComponent<Animator>();
        animator.AddState(AnimatorState{
            "idle", AnimationClip{1.0f, true, {ClipTrack{"", AnimatedProperty::Opacity, AnimationCurve::Linear(0, 0.8f, 1, 1)}}},
            ""});
        for (int r = 0; r < kRowsPerPanel; ++r) {
            SceneObject& row = build.Object("row", &panel, {}, {1000, 60});
            row.AddComponent<HorizontalLayoutGroup>().spacing = 4;
            for (int i = 0; i < kIconsPerRow; ++i)
                build.Object("icon", &row, {}, {40, 40}).AddComponent<Image>().sprite = icon;
            SceneObject& button = build.Object("button", &row, {}, {200, 60});
            Image& face = button.AddComponent<Image>();
            button.AddComponent<Button>().targetGraphic = &face;
            Text& label = build.Label(button, "Comprar " + std::to_string(p * kRowsPerPanel + r), {200, 60});
            label.alignment = TextAnchor::MiddleCenter;
            Text& price = build.Label(row, "$ " + std::to_string((p + 1) * 1000 + r * 50), {300, 60});
            if (static_cast<int>(screen.cashTexts.size()) < kCountingTexts) screen.cashTexts.push_back(&price);
        }
    }
    screen.counts = build.counts;
    return screen;
}

// CPU seconds of each part of each frame.
struct Timings {
    std::vector<double> update, prepare, rasterise, total;
};

// A rolling die turns a little each frame.
Timings Run(Runtime& runtime, FrameRenderer& renderer, MatchScreen& screen, int frames, bool dieRolls = false) {
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) {
        if (dieRolls) screen.die->SetEulerAngles({0, 0, static_cast<float>(frame % 90)});
        for (std::size_t i = 0; i < screen.cashTexts.size(); ++i)
            screen.cashTexts[i]->SetText("$ " + std::to_string(150000 - frame * 37 - static_cast<int>(i) * 1000));
        double start = ThreadCpuSeconds();
        runtime.RunFrame(Time::kFixedStepSeconds);
        double updated = ThreadCpuSeconds();
        renderer.Prepare(runtime);
        double prepared = ThreadCpuSeconds();
        renderer.Draw();
        double drawn = ThreadCpuSeconds();
        timings.update.push_back(updated - start);
        timings.prepare.push_back(prepared - updated);
        timings.rasterise.push_back(drawn - prepared);
        timings.total.push_back(drawn - start);
    }
    return timings;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void Report(const std::string& name, const std::vector<double>& seconds) {
    std::printf("%s median_ms=%.3f p90_ms=%.3f\n", name.c_str(), Percentile(seconds, 0.5) * 1e3,
                Percentile(seconds, 0.9) * 1e3);
}

void Report(const std::string& prefix, const Timings& timings) {
    Report(prefix + ".total", timings.total);
    Report(prefix + ".update", timings.update);
    Report(prefix + ".prepare", timings.prepare);
    Report(prefix + ".rasterise", timings.rasterise);
}

int Measure(int frames, const std::string& pngPath) {
    SdlSession session;
    auto surface = RenderSurface::CreateHeadless(static_cast<int>(Canvas::kReferenceWidth),
                                                 static_cast<int>(Canvas::kReferenceHeight));
    // The runtime's own render stage stays off: the benchmark draws each
    // frame itself after the update, to time the parts apart.
    Runtime runtime({.rendering = false});
    runtime.AddScene("InGame", [](Scene&) {});
    runtime.Start();
    UiSystem ui(runtime);
    FrameRenderer renderer(*surface);
    MatchScreen screen = Build(runtime);

    std::printf("frame objects=%d texts=%d quads=%d frames=%d size=%dx%d\n", screen.counts.objects,
                screen.counts.texts, screen.counts.quads, frames, surface->Width(), surface->Height());
    Run(runtime, renderer, screen, 10); // warm the text and texture caches
    Timings timings = Run(runtime, renderer, screen, frames);
    Report("frame", timings);
    if (!pngPath.empty() && !surface->SavePng(pngPath)) return 1;
    Report("frame.rolling", Run(runtime, renderer, screen, frames, true));
    return 0;
}

} // namespace

int RunFrameBench(int argc, char** argv) {
    int frames = 300;
    std::string pngPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            pngPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: ronda-bench frame [--frames N] [--png PATH]\n");
            return 2;
        }
    }
    if (frames < 1) {
        std::fprintf(stderr, "--frames needs a positive count\n");
        return 2;
    }

    // Headless by nature: no display is needed unless one is asked for.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        return Measure(frames, pngPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "frame: %s\n", error.what());
        return 1;
    }
}
