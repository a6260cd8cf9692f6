// Timing of the module as a host drives it: the catalogue build of a fresh
// calculation object, and a sweep that makes every calculation and validity
// request once.
#include <benchmark/benchmark.h>

#include "loaded_module.h"
#include "session.h"

namespace {

const ddhost::LoadedModule& module() {
    static const ddhost::LoadedModule loaded(DD_MODULE_PATH);
    return loaded;
}

void CatalogueBuild(benchmark::State& state) {
    for (auto _ : state) {
        refhost::ReferenceHost host;
        const auto calc = module().create<AttributeCalculation>("GetAttributeCalculation");
        calc->attachHost(&host);
        calc->buildCatalogue();
        benchmark::DoNotOptimize(host.catalogue().addCount());
        calc->detachHost();
    }
}
BENCHMARK(CatalogueBuild)->Unit(benchmark::kMillisecond);

void FullSweep(benchmark::State& state) {
    ddhost::Session session(module());
    for (auto _ : state) {
        for (std::int32_t id : session.ids()) {
            std::unique_ptr<CDDObject> item = session.calculate(id);
            benchmark::DoNotOptimize(session.validity(*item));
        }
    }
    state.counters["items"] = static_cast<double>(session.ids().size());
}
BENCHMARK(FullSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
