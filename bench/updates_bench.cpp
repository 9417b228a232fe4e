// Checking a downloaded update (its length and SHA-256, read once in pieces) beside a plain read of the same
// file in the same pieces, at three archive sizes. The peak resident size is reported so that a read that
// grows with the file shows.

#include "platform/update_engine.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>
#include <sys/resource.h>

#include <map>
#include <memory>

namespace {

struct Artifact {
    QString path;
    qint64 length = 0;
    QByteArray sha256;
};

// One file per size for the whole run; the temporary folder goes with the process.
const Artifact& artifact(qint64 megabytes)
{
    static QTemporaryDir dir;
    static std::map<qint64, Artifact> made;
    if (auto it = made.find(megabytes); it != made.end())
        return it->second;
    Artifact a{dir.filePath(QStringLiteral("update-%1.tar.gz").arg(megabytes)), megabytes * 1024 * 1024, {}};
    QFile file(a.path);
    file.open(QIODevice::WriteOnly);
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    QByteArray piece(1024 * 1024, '\0');
    for (qint64 i = 0; i < megabytes; ++i) {
        randombytes_buf(piece.data(), size_t(piece.size()));
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()), size_t(piece.size()));
        file.write(piece);
    }
    a.sha256.resize(crypto_hash_sha256_BYTES);
    crypto_hash_sha256_final(&state, reinterpret_cast<unsigned char*>(a.sha256.data()));
    return made.emplace(megabytes, a).first->second;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_PlainRead(benchmark::State& state)
{
    const Artifact& a = artifact(state.range(0));
    const auto piece = std::make_unique<char[]>(256 * 1024);
    for (auto _ : state) {
        QFile file(a.path);
        file.open(QIODevice::ReadOnly);
        qint64 total = 0;
        while (const qint64 read = file.read(piece.get(), 256 * 1024))
            total += read;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * a.length);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

void BM_VerifyArtifact(benchmark::State& state)
{
    const Artifact& a = artifact(state.range(0));
    for (auto _ : state)
        yorvane::update_steps::verifyArtifact(a.path, a.length, a.sha256);
    state.SetBytesProcessed(state.iterations() * a.length);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

BENCHMARK(BM_PlainRead)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyArtifact)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
