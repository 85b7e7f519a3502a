// The frame benchmark: the match scene "InGame" of a four-computer match in
// play, updated and drawn headless at the portrait reference resolution. It
// prints the median and 90th percentile of the CPU time per frame, in total
// and for each part: the update (the match screen's hooks, physics,
// animators, layout), the preparation of the frame's triangles (projection,
// canvases, text textures), the two together (our own work), and SDL's
// software rasterisation of them (on a window this part runs on the
// graphics card). The frames measured follow a warm-up of the match, so the
// tokens walk and the dice roll in some of them as in play.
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
#include <string>
#include <vector>

#include "engine/render/VideoDriver.h"
#include "engine/ui/FrameRenderer.h"
#include "scenes/testing/MatchScreenHost.h"

namespace {

using namespace engine;

// Game seconds played before measuring: the opening banners are gone and
// the first turns are under way.
constexpr double kWarmUpGameSeconds = 20;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds of each part of each frame.
struct Timings {
    std::vector<double> update, prepare, ours, rasterise, total;
};

Timings Run(scenes::MatchScreenHost& screen, FrameRenderer& renderer, int frames) {
    Runtime& runtime = screen.host.GetRuntime();
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) {
        double start = ThreadCpuSeconds();
        screen.host.RunFrame();
        double updated = ThreadCpuSeconds();
        renderer.Prepare(runtime);
        double prepared = ThreadCpuSeconds();
        renderer.Draw();
        double drawn = ThreadCpuSeconds();
        timings.update.push_back(updated - start);
        timings.prepare.push_back(prepared - updated);
        timings.ours.push_back(prepared - start);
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

int Measure(int frames, const std::string& pngPath) {
    scenes::MatchScreenHost screen({.seats = std::vector<Seat>(4, Seat::Computer), .checkInvariants = false});
    screen.Open();
    // The host's own render stage stays off: the benchmark draws each frame
    // itself after the update, to time the parts apart.
    FrameRenderer renderer(*screen.surface);
    for (double played = 0; played < kWarmUpGameSeconds; played += Time::kFixedStepSeconds)
        screen.host.RunFrame();
    Run(screen, renderer, 10); // warm the text and texture caches

    std::printf("frame scene=InGame seats=4 frames=%d size=%dx%d\n", frames, screen.surface->Width(),
                screen.surface->Height());
    Timings timings = Run(screen, renderer, frames);
    Report("frame.total", timings.total);
    Report("frame.update", timings.update);
    Report("frame.prepare", timings.prepare);
    Report("frame.update_and_prepare", timings.ours);
    Report("frame.rasterise", timings.rasterise);
    if (!pngPath.empty() && !screen.surface->SavePng(pngPath)) return 1;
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

    // Headless by nature: no window is opened.
    VideoDriver::PreferHeadless();
    try {
        return Measure(frames, pngPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "frame: %s\n", error.what());
        return 1;
    }
}
