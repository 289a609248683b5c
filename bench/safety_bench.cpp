// What keeps work safe must not slow the editor: the recovery copy of the largest document,
// written while the user draws, and language and settings files at the size limit, read at
// every start. Plain core, no display.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lang/file_bytes.h"
#include "lang/language_file.h"
#include "lang/start_language.h"
#include "objfile/recovery_session.h"
#include "objfile/safe_file_writer.h"

namespace {

constexpr size_t kLargestDocument = 65535;  // 3834 points

std::string scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

std::vector<uint8_t> documentBytes() {
    std::vector<uint8_t> image(kLargestDocument);
    for (size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<uint8_t>(i * 7);
    }
    return image;
}

// The copy and its record, as the editor writes them every two seconds while changes go on.
void BM_RecoveryCopy(benchmark::State& state) {
    const std::string folder = scratchFolder();
    int error = 0;
    const auto session = tv::RecoverySession::start(folder, error);
    const std::vector<uint8_t> image = documentBytes();
    for (auto _ : state) {
        if (!session || !session->write(image, "/home/ann/largest.tvl", 0).ok()) {
            state.SkipWithError("the copy could not be written");
            break;
        }
    }
    if (session) {
        session->discard();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecoveryCopy)->Unit(benchmark::kMillisecond);

// The same bytes saved as Save saves them, flushed to the disk, for comparison.
void BM_SaveToDisk(benchmark::State& state) {
    const std::string folder = scratchFolder();
    const std::vector<uint8_t> image = documentBytes();
    for (auto _ : state) {
        if (!tv::saveFileSafely(folder + "largest.tvl", image).ok()) {
            state.SkipWithError("the file could not be saved");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

// A file of the largest size the start accepts, made of one kind of hostile line repeated.
std::string hostileFile(const std::string& line) {
    std::string bytes;
    bytes.reserve(tv::kMaxTextFileSize);
    while (bytes.size() + line.size() <= tv::kMaxTextFileSize) {
        bytes += line;
    }
    return bytes;
}

// kind: 0 lines without "=", 1 display-mode items, 2 language-list items, 3 captions,
// 4 one line of the whole size.
void BM_LanguageFileAtTheLimit(benchmark::State& state) {
    const std::string lines[] = {"no equals sign here\n", "786=Wire frame\n", "773=Language name\n",
                                 "516=Language:\n"};
    const int kind = static_cast<int>(state.range(0));
    const std::string bytes =
        kind < 4 ? hostileFile(lines[kind]) : std::string(tv::kMaxTextFileSize, 'x');
    tv::TextTable texts;
    for (auto _ : state) {
        tv::assignDefaultTexts(texts);
        tv::LanguageModel model;
        int warnings = 0;
        tv::applyLanguageFile(bytes, "Big.lng", texts, model,
                              [&](const tv::LanguageWarning&) { ++warnings; });
        benchmark::DoNotOptimize(warnings);
    }
}
BENCHMARK(BM_LanguageFileAtTheLimit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Settings lines naming the two languages by turns, the whole size over.
void BM_SettingsFileAtTheLimit(benchmark::State& state) {
    const std::string folder = scratchFolder();
    for (const char* name : {"English.lng", "Magyar.lng"}) {
        static_cast<void>(tv::saveFileSafely(folder + name, std::vector<uint8_t>{'\n'}));
    }
    const tv::LanguageScan scan = tv::scanLanguages(folder);
    const std::string bytes = hostileFile("LANGUAGE=English\nLANGUAGE=Magyar\n");
    tv::TextTable texts;
    tv::assignDefaultTexts(texts);
    for (auto _ : state) {
        int applied = 0;
        const tv::StartLanguageCalls calls{[](const tv::LanguageWarning&) {},
                                           [&](int) { ++applied; }};
        benchmark::DoNotOptimize(
            tv::applySettingsFile(bytes, folder, scan.languages, texts, calls));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsFileAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
