// The project notes board: a load from the store's answer to the published rows (categories in board order,
// every row's headline, dates and author texts), beside decoding the same board from the backend's JSON;
// and the Markdown preview of a 50 KB note beside the parser alone.
//
//   BoardLoad        the board model reads an aggregate from an in-memory store and publishes it.
//   DecodeAggregate  the baseline: the same aggregate's reply decoded and mapped, as the cloud store does.
//   PreviewHtml      a 50 KB note turned into the preview's HTML (no images, nothing fetched).
//   SetMarkdown      the baseline: QTextDocument::setMarkdown of the same text.
//
// 30 % of the notes are task notes; every third has an author, every fifth a category. Sizes: 1,000, 5,000
// and 10,000 notes.

#include "core/async.h"
#include "features/notes/markdown_preview.h"
#include "features/notes/project_notes_board_model.h"
#include "store/wire/note_wire.h"
#include "support/fake_note_store.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextDocument>
#include <QTimeZone>

namespace {

using namespace yorvane;

struct Fixture {
    YProject project;
    std::shared_ptr<test::FakeNoteStore> store = std::make_shared<test::FakeNoteStore>();
    QByteArray json;
};

Fixture makeFixture(int count)
{
    Fixture f;
    f.project.id = QUuid::createUuid();
    f.project.name = QStringLiteral("Website");
    QJsonArray categories;
    for (int c = 0; c < 8; ++c) {
        YNoteCategory category;
        category.id = QUuid::createUuid();
        category.projectId = f.project.id;
        category.name = QStringLiteral("Category %1").arg(c);
        category.slug = category.name.toLower();
        category.position = 8 - c;
        category.createdAt = category.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(9, 0), QTimeZone::utc());
        f.store->categories.append(category);
        categories.append(category.toJson());
    }
    QJsonArray notes;
    const QDateTime base(QDate(2025, 6, 1), QTime(9, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        YNote note;
        note.id = QUuid::createUuid();
        note.projectId = f.project.id;
        const bool taskNote = i % 10 < 3;
        note.scope = taskNote ? YNoteScope::task : YNoteScope::project;
        note.source = taskNote ? YNoteSource::task : YNoteSource::project;
        if (taskNote)
            note.task = YNoteTaskSummary{QUuid::createUuid(), QStringLiteral("Task %1").arg(i), QStringLiteral("todo"), std::nullopt};
        else if (i % 2 == 0)
            note.title = QStringLiteral("Note title %1").arg(i);
        note.body = QStringLiteral("First line of note %1\n\nSome **Markdown** with a [link](https://example.com).").arg(i);
        if (i % 5 == 0)
            note.category = f.store->categories.at(i % 8), note.categoryId = note.category->id;
        if (i % 3 == 0)
            note.author = YNoteUserSummary{QStringLiteral("u%1").arg(i % 7), QStringLiteral("Person %1").arg(i % 7),
                                           QStringLiteral("p%1@example.com").arg(i % 7), std::nullopt};
        note.createdAt = note.updatedAt = base.addSecs(qint64(i) * 600);
        f.store->notes.append(note);
        notes.append(note.toJson());
    }
    f.json = QJsonDocument(QJsonObject{{QStringLiteral("categories"), categories}, {QStringLiteral("notes"), notes}})
                 .toJson(QJsonDocument::Compact);
    return f;
}

void BoardLoad(benchmark::State& state)
{
    const InlineAsyncScope inlineCalls;
    Fixture f = makeFixture(int(state.range(0)));
    for (auto _ : state) {
        ProjectNotesBoardModel board(f.store, f.project, true);
        board.load(true);
        benchmark::DoNotOptimize(board.noteRows()->rowCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void DecodeAggregate(benchmark::State& state)
{
    Fixture f = makeFixture(int(state.range(0)));
    for (auto _ : state) {
        const QJsonObject object = QJsonDocument::fromJson(f.json).object();
        const YProjectNotesAggregate aggregate = ProjectNotesResponseDTO::fromJson(object).toModel();
        benchmark::DoNotOptimize(aggregate.notes.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

QString fiftyKilobytes()
{
    QString text;
    int i = 0;
    while (text.size() < 50 * 1024) {
        text += QStringLiteral("## Section %1\n\nA paragraph with **bold**, _emphasis_ and a [link](https://example.com/%1).\n\n"
                               "- item one\n- item two\n\n```\ncode line %1\n```\n\n")
                    .arg(i++);
    }
    return text;
}

void PreviewHtml(benchmark::State& state)
{
    const QString text = fiftyKilobytes();
    const QFont font(QStringLiteral("Sans"), 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(notes::markdownHtml(text, font).size());
}

void SetMarkdown(benchmark::State& state)
{
    const QString text = fiftyKilobytes();
    for (auto _ : state) {
        QTextDocument document;
        document.setMarkdown(text, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                                   | QTextDocument::MarkdownNoHTML));
        benchmark::DoNotOptimize(document.blockCount());
    }
}

} // namespace

BENCHMARK(BoardLoad)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAggregate)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(SetMarkdown)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
