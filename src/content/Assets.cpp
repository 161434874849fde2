/*
 * Fills the content caches in parallel by starting four jobs that request assets and drop the
 * results, then waiting for them all.
 */
#include "content/Assets.h"

#include "content/BoardStyles.h"
#include "content/FigureMeshes.h"
#include "content/FlatFigures.h"
#include "content/SoundClips.h"
#include "engine/util/Jobs.h"

#include <future>
#include <vector>

namespace Content {

void PrepareAssets() {
    auto run = [](auto job) { return Engine::StartJob(job); };
    std::vector<std::future<void>> jobs;
    jobs.push_back(run([] { BoardStyles(); }));
    jobs.push_back(run([] { Sounds(); }));
    jobs.push_back(run([] {
        for (int f = 1; f < Chess::FigureCount; ++f) FlatFigureTexture(Chess::Figure(f));
    }));
    jobs.push_back(run([] { FigureMesh(Chess::Figure::PawnWhite); }));
    // get() blocks until its job is done and rethrows an exception the job threw.
    for (auto& job : jobs) job.get();
}

} // namespace Content
