// ronda-bench screen [--seed S] [--matches N]
//
// Plays matches of four computer seats through the match screen headless at
// the fixed step (one physics step of 0.02 game seconds a frame, no frame
// presented, no invariant checker), each to its end-of-match dialog, and
// prints one figure per line: game seconds simulated per CPU second, and the
// median and 90th percentile of the CPU time of one frame's update.
#include "bench/ScreenBench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/VideoDriver.h"
#include "scenes/testing/MatchScreenHost.h"

namespace {

// A match still running after this much game time is stopped.
constexpr double kMaxGameSeconds = 20000;

struct Options {
    std::uint32_t seed = 1;
    int matches = 3;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--seed") == 0)
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (i + 1 < argc && std::strcmp(argv[i], "--matches") == 0)
            options.matches = std::max(1, std::atoi(argv[++i]));
        else
            return false;
    }
    return true;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

} // namespace

int RunScreenBench(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: ronda-bench screen [--seed S] [--matches N]\n");
        return 2;
    }
    // No window: the screen is drawn into the headless surface, never presented.
    engine::VideoDriver::PreferHeadless();
    std::vector<double> frames;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    int ended = 0;
    for (int match = 0; match < options.matches; ++match) {
        scenes::MatchScreenHost screen({.seats = std::vector<Seat>(4, Seat::Computer),
                                        .seed = options.seed + static_cast<std::uint32_t>(match),
                                        .checkInvariants = false});
        screen.Open();
        engine::Runtime& runtime = screen.host.GetRuntime();
        const double startTime = runtime.GetTime().GetTime();
        while (!screen.EndOfMatchShown() && runtime.GetTime().GetTime() - startTime < kMaxGameSeconds) {
            const double before = ThreadCpuSeconds();
            screen.host.RunFrame();
            const double spent = ThreadCpuSeconds() - before;
            frames.push_back(spent);
            cpuSeconds += spent;
        }
        gameSeconds += runtime.GetTime().GetTime() - startTime;
        if (screen.EndOfMatchShown()) ++ended;
    }
    std::printf("screen.matches %d\n", options.matches);
    std::printf("screen.matches_ended %d\n", ended);
    std::printf("screen.frames %zu\n", frames.size());
    std::printf("screen.game_seconds %.1f\n", gameSeconds);
    std::printf("screen.game_seconds_per_cpu_second %.1f\n", cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0.0);
    std::printf("screen.frame_update_median_ms %.4f\n", Percentile(frames, 0.5) * 1e3);
    std::printf("screen.frame_update_p90_ms %.4f\n", Percentile(frames, 0.9) * 1e3);
    return 0;
}
