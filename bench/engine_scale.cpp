// Prints how the engine's run shapes grow with their entries, against a file
// system in memory whose every call costs the same at any size:
//   kaeru_engine_scale [MAX]
// a same-folder run, a selection of every file of one folder, and the undo
// of the same-folder run, at 10,000, 100,000 and 1,000,000 entries (MAX caps
// the count), each with the exponent k of time ~ entries^k between two sizes
// (1 is linear, 2 quadratic) and the heap the engine holds at its peak, per
// entry, beside the bytes of the journal and report it wrote.

#include "bench/constant_file_system.h"
#include "core/intake/field_paths.h"
#include "core/app/app_state.h"
#include "core/session/engine_session.h"
#include "core/engine/collect/selection.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "tests/unit/engine_state.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Live bytes of the heap, counted by the replaced operator new, and the
// peak of those the engine holds: the live bytes less those of the files
// written (kaeru::bench::fileBytes), which a real disk keeps outside the
// process.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

std::size_t engineBytes() {
    return liveBytes - kaeru::bench::fileBytes;
}

struct Header {
    std::size_t size;
    std::size_t pad;
};

void* allocate(std::size_t size) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!h) throw std::bad_alloc();
    h->size = size;
    liveBytes += size;
    if (engineBytes() > peakBytes) peakBytes = engineBytes();
    return h + 1;
}

void release(void* p) {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    liveBytes -= h->size;
    std::free(h);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Every question answered Yes, nothing shown, no waits.
class YesUi : public kaeru::UserInterface {
  public:
    int messageBox(const std::string&, const std::string&, int style) override {
        return (style & 0xF) == kaeru::styleYesNo ? kaeru::answerYes : kaeru::answerOk;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {}
    void resetFields(const std::string&, kaeru::KeptFields) override {}
};

struct Figure {
    double ms = 0;
    double bytesPerEntry = 0;
    double writtenPerEntry = 0;
};

const std::string folder = "C:\\big";

std::string fileName(std::size_t i) {
    return "photo" + std::to_string(i) + ".txt";
}

void fill(kaeru::bench::ConstantFileSystem& files, std::size_t count) {
    files.addFolder("C:\\k");
    files.addFolder(folder);
    for (std::size_t i = 0; i < count; ++i)
        files.addFile(folder + "\\" + fileName(i));
}

// Times `step` and the heap it holds at its peak beyond what stood before.
template <typename Step>
Figure measure(kaeru::bench::ConstantFileSystem& files, std::size_t count, Step step) {
    const std::size_t before = engineBytes();
    const std::size_t writtenBefore = files.writtenBytes();
    peakBytes = before;
    const double t0 = nowMs();
    step();
    Figure f;
    f.ms = nowMs() - t0;
    const double written =
        static_cast<double>(files.writtenBytes()) - static_cast<double>(writtenBefore);
    f.writtenPerEntry = written / static_cast<double>(count);
    f.bytesPerEntry = static_cast<double>(peakBytes - before) / static_cast<double>(count);
    return f;
}

struct Shapes {
    Figure sameFolder, selection, undo;
};

Shapes runShapes(std::size_t count) {
    Shapes s;
    {
        kaeru::bench::ConstantFileSystem files;
        fill(files, count);
        kaeru::AppState state = kaeru::testing_support::makeEngineState();
        YesUi ui;
        state.pathText = folder + "\\" + fileName(0);
        state.newExtText = ".log";
        state.sameFolderAll = 1;
        s.sameFolder = measure(files, count, [&] {
            kaeru::runExtensionChange(state, files, ui, kaeru::requestInFields(state));
        });
        s.undo = measure(files, count, [&] { kaeru::runUndo(state, files, ui); });
    }
    {
        kaeru::bench::ConstantFileSystem files;
        fill(files, count);
        kaeru::AppState state = kaeru::testing_support::makeEngineState();
        YesUi ui;
        std::vector<std::string> paths;
        paths.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            paths.push_back(folder + "\\" + fileName(i));
        state.pathText = kaeru::selectionText(paths);
        paths = {};
        state.newExtText = ".log";
        state.sameFolderAll = 0;
        s.selection = measure(files, count, [&] {
            kaeru::runExtensionChange(state, files, ui, kaeru::requestInFields(state));
        });
    }
    return s;
}

double exponent(double t1, double t2, double n1, double n2) {
    return std::log(t2 / t1) / std::log(n2 / n1);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t cap = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::vector<std::size_t> counts;
    for (std::size_t n : {10000u, 100000u, 1000000u})
        if (n <= cap) counts.push_back(n);
    std::vector<Shapes> shapes;
    std::printf("engine against a constant-cost file system (ms; heap at peak per entry, "
                "journal and report bytes per entry apart):\n");
    for (std::size_t n : counts) {
        shapes.push_back(runShapes(n));
        const Shapes& s = shapes.back();
        std::printf("  %8zu entries: same-folder run %8.0f ms %4.0f B (+%3.0f B written), "
                    "selection %8.0f ms %4.0f B, undo %8.0f ms %4.0f B\n",
                    n, s.sameFolder.ms, s.sameFolder.bytesPerEntry, s.sameFolder.writtenPerEntry,
                    s.selection.ms, s.selection.bytesPerEntry, s.undo.ms, s.undo.bytesPerEntry);
        std::fflush(stdout);
    }
    for (std::size_t i = 1; i < counts.size(); ++i) {
        const double a = static_cast<double>(counts[i - 1]);
        const double b = static_cast<double>(counts[i]);
        std::printf("  growth exponent %zu -> %zu: same-folder run %.2f, selection %.2f, "
                    "undo %.2f\n",
                    counts[i - 1], counts[i],
                    exponent(shapes[i - 1].sameFolder.ms, shapes[i].sameFolder.ms, a, b),
                    exponent(shapes[i - 1].selection.ms, shapes[i].selection.ms, a, b),
                    exponent(shapes[i - 1].undo.ms, shapes[i].undo.ms, a, b));
    }
    return 0;
}
