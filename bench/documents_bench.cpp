// The documents board's two paths that grow with data, each beside a bare baseline in the same run.
//
//   Scan                 the folder scan of a tree of N files in 20 subfolders (file cap lifted to N)
//   FilesystemWalk       std::filesystem's recursive walk of the same tree, reading each regular file's status:
//                        the baseline of Scan
//   ScanEmptyFolders     50,000 empty folders with the default limits: the scan ends at its entry cap
//   LibraryDerive        N items (80 % documents, 20 % folder files): one search, the source filter and the
//                        sort by name, as one change of the library's search field costs
//   BareSortOnKeys       a stable sort of the same N items on collation keys made beforehand: the baseline
//                        of LibraryDerive

#include "core/icu_locale.h"
#include "features/documents/documents_folder_scan.h"
#include "features/documents/documents_lists.h"
#include "platform/folder_bookmark.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace yorvane;

// One tree per size, made once and kept for the run.
const QString& tree(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    static std::map<int, QString> roots;
    if (!roots.count(files)) {
        auto dir = std::make_unique<QTemporaryDir>();
        const QString root = dir->filePath(QStringLiteral("Linked"));
        for (int i = 0; i < files; ++i) {
            const QString folder = root + QStringLiteral("/sub%1").arg(i % 20);
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/file%1.txt").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        roots[files] = root;
        trees[files] = std::move(dir);
    }
    return roots[files];
}

YLocalFolder linked(const QString& root)
{
    YLocalFolder folder;
    folder.id = QUuid::createUuid();
    folder.name = QStringLiteral("Linked");
    folder.bookmarkData = FolderBookmark::make(root);
    return folder;
}

void Scan(benchmark::State& state)
{
    const int files = int(state.range(0));
    const YLocalFolder folder = linked(tree(files));
    for (auto _ : state) {
        const auto found = DocumentsFolderScan::scan({folder}, QStringLiteral("en"), {files, 1 << 30, 64});
        benchmark::DoNotOptimize(found.size());
    }
}

void FilesystemWalk(benchmark::State& state)
{
    const std::filesystem::path root = tree(int(state.range(0))).toStdString();
    for (auto _ : state) {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            struct stat info {};
            if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
                ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}

void ScanEmptyFolders(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString path = dir.filePath(QStringLiteral("Empty"));
        for (int i = 0; i < 50000; ++i)
            QDir().mkpath(path + QStringLiteral("/d%1").arg(i));
        return path;
    }();
    const YLocalFolder folder = linked(root);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentsFolderScan::scan({folder}, QStringLiteral("en")).size());
}

QList<DocumentsBrowserItem> items(int count)
{
    QList<YDocument> documents;
    QList<DocumentsLocalFileItem> files;
    const QDateTime base(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    static const char* kinds[] = {"pdf", "png", "csv", "md", "docx"};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Item %1 report.%2").arg((i * 7919) % count).arg(QLatin1String(kinds[i % 5]));
        if (i % 5 == 4) {
            DocumentsLocalFileItem file;
            file.folderId = QUuid::createUuid();
            file.folderName = QStringLiteral("Work");
            file.rootPath = QStringLiteral("/home/ana/Work");
            file.path = file.rootPath + QStringLiteral("/specs/") + name;
            file.name = name;
            file.sizeBytes = i;
            file.updatedAt = base.addSecs(i);
            files.append(file);
        } else {
            YDocument document;
            document.id = QUuid::createUuid();
            document.name = name;
            document.mimeType = QStringLiteral("application/octet-stream");
            document.storageProvider = QStringLiteral("s3");
            document.sizeBytes = i;
            document.createdAt = document.updatedAt = base.addSecs(i);
            documents.append(document);
        }
    }
    return DocumentsLists::allItems(documents, {}, files);
}

void LibraryDerive(benchmark::State& state)
{
    const QList<DocumentsBrowserItem> all = items(int(state.range(0)));
    const QDateTime now(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
    const auto selection = DocumentsSourceSelection::of(DocumentsSourceSelection::Kind::all);
    for (auto _ : state) {
        QList<DocumentsBrowserItem> visible = DocumentsLists::visibleItems(all, selection, QStringLiteral("report"), now);
        DocumentsLists::sort(visible, DocumentsSortMode::name, QStringLiteral("en"));
        benchmark::DoNotOptimize(visible.size());
    }
}

void BareSortOnKeys(benchmark::State& state)
{
    const QList<DocumentsBrowserItem> all = items(int(state.range(0)));
    std::vector<std::pair<QByteArray, int>> keys;
    for (int i = 0; i < all.size(); ++i)
        keys.emplace_back(icu::sortKey(all[i].name(), QStringLiteral("en")), i);
    for (auto _ : state) {
        auto sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(sorted.data());
    }
}

BENCHMARK(Scan)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilesystemWalk)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanEmptyFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(LibraryDerive)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSortOnKeys)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
