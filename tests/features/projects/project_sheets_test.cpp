// The companies footer's model and the icon checks of the project sheets: companies of the selected project,
// create and link, which icon files the new-project sheet and the settings sheet's icon row take for a cloud
// or a local project, and the icon row's save and retry.

#include "projects_fixture.h"

#include "core/ids.h"
#include "features/projects/new_project_sheet_model.h"
#include "features/projects/project_companies_model.h"
#include "features/projects/project_settings_icon_row_model.h"
#include "support/mock_vault_store.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace yorvane::test {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

// The id is new on each call, so two companies with the same name still differ, and a test that
// needs a certain company has to keep the returned value and use its id.
YCompany company(const QString& name, YCompanyType type = YCompanyType::company)
{
    YCompany c;
    c.id = QUuid::createUuid();
    c.type = type;
    c.name = name;
    return c;
}

TEST_F(ProjectsTest, CompaniesOfTheSelectedProjectAndCreatingOne)
{
    // With a strict mock, a store method that no EXPECT_CALL names fails the test as soon as it is
    // called, so the expectations below also state what the model must not ask for.
    auto vault = std::make_shared<::testing::StrictMock<MockVaultStore>>();
    ProjectCompaniesModel companies(vault);
    // The tester stays attached for the whole test, so the load, the failed load and the clearing
    // at the end are also checked for consistent row signals. In Fatal mode a wrong signal aborts
    // the run.
    QAbstractItemModelTester tester(companies.companyRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QUuid project = QUuid::createUuid();

    const QList<YCompany> five{company("A"), company("B", YCompanyType::client), company("C"), company("D"), company("E")};
    // The two answers are used in order: setProjectId() loads by itself and gets the five
    // companies, the explicit load() gets the error. The empty type means no filter by kind.
    EXPECT_CALL(*vault, listCompanies(std::optional<YCompanyType>(), std::optional<QUuid>(project)))
        .WillOnce(Return(five))
        .WillOnce(Throw(Error(QStringLiteral("HTTP 500: internal"))));
    companies.setProjectId(project);
    EXPECT_EQ(companies.count(), 5);
    // The footer's short list stops at three rows of the five, while count() still gives the full
    // number.
    EXPECT_EQ(companies.shownCompanyRows()->rowCount(), 3);
    companies.load();
    // A failed read empties the list instead of leaving the old companies up, and the thrown "HTTP
    // 500" wording is replaced by the model's own message.
    EXPECT_EQ(companies.count(), 0);
    EXPECT_EQ(companies.errorMessage(), ProjectCompaniesModel::loadFailedMessage());
    EXPECT_FALSE(companies.isLoading());

    // Website and notes go trimmed, blank as none; the name as typed. The list is read again afterwards.
    QSignalSpy saved(&companies, &ProjectCompaniesModel::saved);
    QSignalSpy failed(&companies, &ProjectCompaniesModel::saveFailed);
    // The id is made here, so the model can learn it only from createCompany's answer. Expecting
    // created.id in linkCompany therefore proves that the link uses the stored company and comes
    // after the create.
    const YCompany created = company(" Acme ");
    EXPECT_CALL(*vault, createCompany(_, YCompanyType::client, QStringLiteral(" Acme "), std::optional<QString>(),
                                      std::optional<QString>(QStringLiteral("Key account")), std::optional<QUuid>(project)))
        .WillOnce(Return(created));
    EXPECT_CALL(*vault, linkCompany(_, project, created.id)).WillOnce(Return(created));
    // gMock tries the newest matching expectation first, so this one takes the reload although the
    // earlier listCompanies expectation matches too. A second reload would fail because it allows
    // one call.
    EXPECT_CALL(*vault, listCompanies(_, _)).WillOnce(Return(QList<YCompany>{created}));
    companies.createAndLink("client", " Acme ", "   ", "  Key account \n");
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(companies.count(), 1);
    // The earlier load left an error message; a good reload has to take it away.
    EXPECT_TRUE(companies.errorMessage() == std::nullopt);

    // A failed link reaches the editor and leaves the list as it was.
    EXPECT_CALL(*vault, createCompany(_, _, _, _, _, _)).WillOnce(Return(created));
    // The create succeeds and the link throws. No further listCompanies call is allowed, so a
    // reload after the failed link would fail the test.
    EXPECT_CALL(*vault, linkCompany(_, _, _)).WillOnce(Throw(Error(QStringLiteral("Company already exists."))));
    companies.createAndLink("company", "Acme", "", "");
    ASSERT_EQ(failed.count(), 1);
    // Unlike a failed load, a failed save passes the store's text on unchanged, as the signal's
    // first argument.
    EXPECT_EQ(failed.first().first().toString(), "Company already exists.");
    EXPECT_EQ(companies.count(), 1);

    // Without a selected project the editor closes and nothing is created.
    companies.setProjectId(std::nullopt);
    // The create expectations are used up by now, so a store call here would fail. saved is still
    // emitted, from 1 to 2, because that signal is what ends the editor.
    companies.createAndLink("company", "Acme", "", "");
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(companies.count(), 0);
}

// Builds a real 4x4 PNG and appends zero bytes. A PNG reader stops at the end chunk, so the
// picture still decodes while the file gets the size a test needs. The result is pngOf(0).size() +
// padding bytes long, which holds because the same image encodes to the same length; padding must
// not be negative.
QByteArray pngOf(int padding)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes + QByteArray(padding, '\0');
}

TEST(NewProjectSheet, IconFilesByModeAndSize)
{
    // Async work runs in place while this object lives, so a result can be checked on the line
    // after the call that asked for it.
    InlineAsyncScope inlineAsync;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const qint64 limit = NewProjectSheetModel::cloudIconLimit;
    // The QFile closes when the lambda returns, which puts the bytes on disk before a model reads
    // them. EXPECT is used since ASSERT cannot return from a function with a result.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    };
    const QByteArray small = pngOf(0);
    // Padding by limit - small.size() gives a file of exactly limit bytes; the next one is a
    // single byte longer, so the pair pins the comparison as "at most".
    const QUrl exact = write("exact.png", pngOf(int(limit - small.size())));
    const QUrl over = write("over.png", pngOf(int(limit - small.size() + 1)));
    const QUrl notImage = write("fake.png", QByteArray("not an image"));
    const QUrl fine = write("fine.png", small);
    const QString tooLarge = NewProjectSheetModel::cloudIconErrorText("en");
    EXPECT_EQ(tooLarge, "Cloud PNG source must be 5 MB or smaller. The cloud stores it compressed at 512x512 and 512 KB.");

    const struct {
        const char* name;
        const char* mode;
        QUrl file;
        QString expectedIconName; // after the pick; a refused file keeps the icon chosen before
        // Empty means the file is taken. "*" accepts whatever non-empty text comes, as the wording
        // for a file that cannot be opened is the system's.
        QString expectedError;
    } picks[] = {
        {"a cloud icon of exactly 5 MB is taken", "cloud", exact, "exact.png", {}},
        {"one byte more is refused", "cloud", over, "fine.png", tooLarge},
        {"a local icon has no limit", "local", over, "over.png", {}},
        {"bytes that are no image are refused", "local", notImage, "fine.png", NewProjectSheetModel::notAPngText()},
        {"a missing file says why", "cloud", QUrl::fromLocalFile(dir.filePath("gone.png")), "fine.png", "*"},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.name);
        NewProjectSheetModel sheet;
        // The mode is set before the picks because it decides whether the size limit applies. The
        // good file goes in first, so a refusal shows as "fine.png" staying and an acceptance as
        // the name changing.
        sheet.setMode(p.mode);
        sheet.pickIcon(fine, "en");
        sheet.pickIcon(p.file, "en");
        EXPECT_EQ(sheet.iconName(), p.expectedIconName);
        if (p.expectedError == "*")
            EXPECT_FALSE(sheet.iconError().isEmpty());
        else
            EXPECT_EQ(sheet.iconError(), p.expectedError);
    }

    // A large icon chosen for a local project is refused only when Create is pressed for the cloud.
    NewProjectSheetModel sheet;
    // A name of blanks and line breaks counts as empty, while " Site " is enough to create.
    sheet.setName(QStringLiteral("  \n "));
    EXPECT_FALSE(sheet.canCreate());
    sheet.setName(QStringLiteral(" Site "));
    EXPECT_TRUE(sheet.canCreate());
    sheet.setMode("local");
    sheet.pickIcon(over, "en");
    EXPECT_TRUE(sheet.validateForCreate("en"));
    sheet.setMode("cloud");
    // Switching the mode does not check the icon again; the limit is applied to the kept file by
    // validateForCreate().
    EXPECT_TRUE(sheet.iconError().isEmpty());
    EXPECT_FALSE(sheet.validateForCreate("en"));
    EXPECT_EQ(sheet.iconError(), tooLarge);
    // The refused icon stays chosen until clearIcon(), which also drops the error. Validation then
    // passes, since an icon is optional.
    EXPECT_TRUE(sheet.hasIcon());
    sheet.clearIcon();
    EXPECT_FALSE(sheet.hasIcon());
    EXPECT_TRUE(sheet.iconError().isEmpty());
    EXPECT_TRUE(sheet.validateForCreate("en"));
    EXPECT_EQ(NewProjectSheetModel::iconHelpText("cloud", "en"), "Optional. Source up to 5 MB; the cloud stores 512x512 / 512 KB.");

    // In another language each is one sentence of it, its units as that language writes them.
    const struct {
        const char* language;
        const char* help;
        const char* picker;
        const char* tooLarge;
    } languages[] = {
        {"fr", "Facultatif. Source jusqu’à 5 Mo ; le cloud stocke 512x512 / 512 Ko.",
         "Choisissez une icône PNG. Les icônes cloud sont compressées en 512x512 et 512 Ko.",
         "La source PNG cloud doit faire 5 Mo au plus. Le cloud la compresse en 512x512 et 512 Ko."},
        {"ru", "Необязательно. Исходник до 5 МБ; сервер хранит 512x512 / 512 КБ.",
         "Выберите значок PNG. Облачные значки сжимаются до 512x512 и 512 КБ.",
         "Исходный PNG для облака должен быть не больше 5 МБ. Сервер сжимает его до 512x512 и 512 КБ."},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        const QString language = QString::fromLatin1(l.language);
        // The texts hold characters outside ASCII and are decoded as UTF-8; Latin-1 would turn
        // them into different strings. The language codes are plain ASCII.
        EXPECT_EQ(NewProjectSheetModel::iconHelpText("cloud", language), QString::fromUtf8(l.help));
        EXPECT_EQ(NewProjectSheetModel::pickerMessage("cloud", language), QString::fromUtf8(l.picker));
        EXPECT_EQ(NewProjectSheetModel::cloudIconErrorText(language), QString::fromUtf8(l.tooLarge));
    }
}

TEST(ProjectSettingsIconRow, FilesAreCheckedSignatureFirstThenSizeThenPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const qint64 cloudLimit = ProjectSettingsIconRowModel::cloudSourceLimit;
    const qint64 localLimit = ProjectSettingsIconRowModel::localSourceLimit;
    const QByteArray small = pngOf(0);
    const QString exact = write("exact.png", pngOf(int(cloudLimit - small.size())));
    const QString over = write("over.png", pngOf(int(cloudLimit - small.size() + 1)));
    const QString huge = write("huge.png", pngOf(int(localLimit - small.size() + 1)));
    // This file breaks two rules at once, signature and cloud size, so the error it gets tells
    // which check ran first.
    const QString largeOther = write("large.png", QByteArray(int(cloudLimit + 10), 'x'));
    // Six signature bytes and an 'x' make seven, one short of the eight of a PNG signature, so a
    // check has to cope with input shorter than what it compares.
    const QString seven = write("seven.png", QByteArray("\x89PNG\r\n", 6) + 'x');
    // The first eight bytes are a real signature and the file is small, so only decoding the
    // picture can refuse it.
    const QString broken = write("broken.png", small.left(8) + QByteArray(64, '\x01'));
    const QString mustBePng = QStringLiteral("Selected file must be a PNG.");

    const struct {
        const char* name;
        QString path;
        bool cloud;
        QString expectedError; // empty: taken; "*": any read error
    } cases[] = {
        {"a cloud source of exactly 5 MB is taken", exact, true, {}},
        {"one byte more is refused for the cloud", over, true, NewProjectSheetModel::cloudIconErrorText("en")},
        {"a local project takes it", over, false, {}},
        {"a large file of another kind says PNG first", largeOther, true, mustBePng},
        {"seven bytes are no PNG", seven, false, mustBePng},
        {"the signature with a broken body", broken, false, NewProjectSheetModel::notAPngText()},
        {"a local icon above 20 MB", huge, false, QStringLiteral("Local PNG icon must be 20 MB or smaller.")},
        {"a missing file says why", dir.filePath("gone.png"), false, "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectSettingsIconRowModel::Read read = ProjectSettingsIconRowModel::readPng(c.path, c.cloud, "en");
        if (c.expectedError == "*") {
            EXPECT_FALSE(read.error.isEmpty());
            EXPECT_TRUE(read.bytes.isEmpty());
        } else {
            EXPECT_EQ(read.error, c.expectedError);
            // Error and bytes exclude each other: a taken file has bytes and no error, a refused
            // one an error and no bytes.
            EXPECT_EQ(read.bytes.isEmpty(), !c.expectedError.isEmpty());
        }
    }
}

TEST_F(ProjectsTest, TheIconRowSavesThroughTheListAndKeepsAFailedPickForARetry)
{
    YProject site;
    site.id = QUuid::createUuid();
    site.name = QStringLiteral("Site");
    loaded({site});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = pngOf(0);
    QFile good(dir.filePath("good.png"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(png);
    // Closed before the pick, since QFile buffers its writes and the object stays alive for the
    // rest of the test.
    good.close();
    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a");
    bad.close();

    ProjectSettingsIconRowModel row;
    row.setListModel(model.get());
    // The row gets the id as text, while the upload below is expected with the QUuid, so it must
    // be converted back on the way.
    row.setProjectId(ids::lower(site.id));
    row.pick(QUrl::fromLocalFile(good.fileName()), "en");
    ASSERT_TRUE(row.hasSelection());
    EXPECT_EQ(row.message(), "PNG selected. Save icon to apply it.");
    EXPECT_FALSE(row.messageIsError());

    // A refused file drops the earlier pick.
    row.pick(QUrl::fromLocalFile(bad.fileName()), "en");
    EXPECT_FALSE(row.hasSelection());
    EXPECT_TRUE(row.messageIsError());
    // Preview and selection both go, unlike in the new-project sheet, where a refused file leaves
    // the earlier icon in place.
    EXPECT_TRUE(row.preview().isEmpty());

    row.pick(QUrl::fromLocalFile(good.fileName()), "en");
    // Both calls must carry the same bytes. The second save() comes without a new pick, so it
    // passes only if the row kept them after the failure.
    EXPECT_CALL(*projects, uploadProjectIcon(site.id, png))
        .WillOnce(Throw(Error(QStringLiteral("Upload failed."))))
        .WillOnce(Return(site));
    row.save("en");
    EXPECT_TRUE(row.hasSelection());
    EXPECT_TRUE(row.messageIsError());
    EXPECT_FALSE(row.message().isEmpty());
    EXPECT_FALSE(row.isSaving());

    row.save("en");
    EXPECT_FALSE(row.hasSelection());
    EXPECT_FALSE(row.messageIsError());
    EXPECT_EQ(row.message(), "Icon saved.");
    // A successful save ends the selection but keeps the picture visible as a data URL.
    EXPECT_TRUE(row.preview().startsWith("data:image/png;base64,"));

    // Shown anew, the row starts empty.
    row.reset();
    EXPECT_TRUE(row.preview().isEmpty());
    EXPECT_TRUE(row.message().isEmpty());
    EXPECT_FALSE(row.hasSelection());
}

} // namespace
} // namespace yorvane::test
