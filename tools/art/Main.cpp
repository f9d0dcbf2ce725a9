/// bake_art ART_FOLDER OUTPUT_FOLDER
///
/// Turns the SVG files into an index and a file of pixels for each sprite. Those files are named by their content and
/// kept in a cache that all build folders share, so only what is new is ever rasterised.

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>

#include "Rasteriser.h"
#include "engine/base/Files.h"

namespace ferrowind {
namespace {

namespace fs = std::filesystem;

/// By the name of their pixel file; drawings that come out alike share one.
using Jobs = std::map<std::string, const Drawing*>;

fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "ferrowind/art";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/ferrowind/art";
    return {};
}

void Write(const fs::path& file, std::string_view bytes) {
    if (!ReplaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

/// Other builds may be writing the same entry, so each has a draft of its own. A failure only costs them time.
void Share(const fs::path& cached, std::string_view bytes) {
    const fs::path draft = fmt::format("{}.{}", cached.string(), getpid());
    std::error_code ignored;
    if (ReplaceFile(draft, bytes)) fs::rename(draft, cached, ignored);
}

void Provide(const Drawing& drawing, const fs::path& file) {
    static const fs::path cache = CacheFolder();
    if (fs::exists(file)) return;
    const fs::path cached = cache / file.filename();
    if (cache.empty()) return Write(file, Rasterise(drawing));

    std::error_code unlinked;
    fs::create_hard_link(cached, file, unlinked);
    if (!unlinked) return;
    if (const auto bytes = ReadFile(cached)) return Write(file, *bytes);
    const std::string bytes = Rasterise(drawing);
    Write(file, bytes);
    Share(cached, bytes);
}

bool ProvideAll(const Jobs& jobs, const fs::path& output) {
    const std::vector<Jobs::value_type> queue(jobs.begin(), jobs.end());
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        for (std::size_t index = next++; index < queue.size(); index = next++) {
            const auto& [name, drawing] = queue[index];
            try {
                Provide(*drawing, output / name);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", drawing->id, error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    workers.clear();
    return succeeded;
}

bool Bake(const fs::path& art, const fs::path& output) {
    const std::vector<Drawing> drawings = ReadDrawings(art);
    Jobs jobs;
    std::string index;
    for (const Drawing& drawing : drawings) {
        const std::string name = PixelFileName(drawing);
        jobs.emplace(name, &drawing);
        index += fmt::format("{} {} {} {} {}\n", drawing.id, name, drawing.width, drawing.height,
                             fmt::join(drawing.borders, " "));
    }
    fs::create_directories(output);
    if (!ProvideAll(jobs, output)) return false;
    for (const fs::path& file : fs::directory_iterator(output)) {
        if (file.extension().string().starts_with(".v") && !jobs.contains(file.filename())) fs::remove(file);
    }
    Write(output / "index.txt", index);
    return true;
}

}  // namespace
}  // namespace ferrowind

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("Usage: bake_art ART_FOLDER OUTPUT_FOLDER");
    return ferrowind::Bake(arguments[1], arguments[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
