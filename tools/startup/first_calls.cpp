// Linked into a build whose code is compiled with -fsanitize-coverage=func,trace-pc-guard: notes each function the
// first time it runs, in that order, and on SIGUSR2 writes their offsets in the program, one a line in hexadecimal, to
// the file that FIRST_CALLS_FILE names, then ends the program.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uint32_t kMostCalls = 1U << 20;
std::atomic<std::uint32_t> calls{0};
std::uintptr_t addresses[kMostCalls];

void Write(int) {
    if (const char* path = std::getenv("FIRST_CALLS_FILE"); path != nullptr) {
        if (FILE* file = std::fopen(path, "w"); file != nullptr) {
            Dl_info self{};
            dladdr(reinterpret_cast<void*>(&Write), &self);
            const auto base = reinterpret_cast<std::uintptr_t>(self.dli_fbase);
            const std::uint32_t count = calls.load() < kMostCalls ? calls.load() : kMostCalls;
            for (std::uint32_t i = 0; i < count; ++i) {
                std::fprintf(file, "%lx\n", static_cast<unsigned long>(addresses[i] - base));
            }
            std::fclose(file);
        }
    }
    _exit(0);
}

}  // namespace

// The compiler calls these two by these names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_cov_trace_pc_guard_init(std::uint32_t* start, std::uint32_t* stop) {
    static const bool armed = std::signal(SIGUSR2, Write) != SIG_ERR;
    (void)armed;
    for (std::uint32_t* guard = start; guard < stop; ++guard) *guard = 1;
}

// Called at the start of every function compiled with the option; a guard is cleared once its function is noted.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_cov_trace_pc_guard(std::uint32_t* guard) {
    if (*guard == 0) return;
    *guard = 0;
    if (const std::uint32_t index = calls.fetch_add(1, std::memory_order_relaxed); index < kMostCalls) {
        addresses[index] = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    }
}
