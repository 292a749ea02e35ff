#pragma once

#include <CLI/CLI.hpp>

#include "bench/impair/impairing_proxy.h"

namespace romp {

/// A poor link as a command line gives it: the same both ways, in milliseconds, percent and seconds.
struct LinkOptions {
    double DelayMs = 0;
    double JitterMs = 0;
    double LossPercent = 0;
    double DuplicatePercent = 0;
    double ReorderPercent = 0;
    double DarkSeconds = 0;
    double DarkGapSeconds = 30;
    uint64_t Seed = 1;

    void AddTo(CLI::App& app) {
        app.add_option("--delay", DelayMs, "Milliseconds each way; the round trip is twice this")
            ->check(CLI::Range(0.0, 5000.0));
        app.add_option("--jitter", JitterMs, "Up to this many milliseconds more or less, each way")
            ->check(CLI::Range(0.0, 5000.0));
        app.add_option("--loss", LossPercent, "Percent of datagrams lost, each way")->check(CLI::Range(0.0, 100.0));
        app.add_option("--duplicate", DuplicatePercent, "Percent of datagrams that arrive twice")
            ->check(CLI::Range(0.0, 100.0));
        app.add_option("--reorder", ReorderPercent, "Percent of datagrams overtaken by later ones")
            ->check(CLI::Range(0.0, 100.0));
        app.add_option("--dark", DarkSeconds, "Seconds of the longest spell in which nothing gets through; 0 for none")
            ->check(CLI::Range(0.0, 60.0));
        app.add_option("--dark-gap", DarkGapSeconds, "Mean seconds between two dark spells of a client socket")
            ->check(CLI::Range(1.0, 3600.0));
        app.add_option("--seed", Seed, "Of the proxy's random choices");
    }

    /// Whether it changes anything at all.
    bool Impairs() const {
        return DelayMs > 0 || JitterMs > 0 || LossPercent > 0 || DuplicatePercent > 0 || ReorderPercent > 0 ||
               DarkSeconds > 0;
    }

    ProxyOptions Proxy(std::string listen, std::string server) const {
        const auto micro = [](double amount, double scale) {
            return std::chrono::microseconds{static_cast<int64_t>(amount * scale)};
        };
        const Impairment each{.Delay = micro(DelayMs, 1e3),
                              .Jitter = micro(JitterMs, 1e3),
                              .LossPercent = LossPercent,
                              .DuplicatePercent = DuplicatePercent,
                              .ReorderPercent = ReorderPercent};
        return {.Listen = std::move(listen),
                .Server = std::move(server),
                .ToServer = each,
                .ToClient = each,
                .Dark = {.Longest = micro(DarkSeconds, 1e6), .MeanGap = micro(DarkGapSeconds, 1e6)},
                .Seed = Seed};
    }
};

}  // namespace romp
