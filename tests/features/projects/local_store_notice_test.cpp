// What the store on this computer tells the person about its files, over the real store in a temporary
// folder: the sentence names the file by its full path and the copy only where one was kept, reads in the
// person's language, is told once for a file set aside, and stands in a dialog whose text can be copied.

#include "projects_fixture.h"

#include "features/projects/local_store_notice_model.h"
#include "store/local/local_project_data_store.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "support/visual_items.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane::test {
namespace {

const QByteArray kCutOff = R"({"projects": [ {"id": 12)";

class LocalStoreNotices : public TempDirTest {
protected:
    QString folder() const { return QDir(path("LocalProjects")).absolutePath(); }
    QString storeFile() const { return folder() + "/local-projects-v2.store"; }
    QString legacyFile() const { return folder() + "/local-projects-v1.json"; }
    std::shared_ptr<LocalProjectDataStore> openStore() const
    {
        return std::make_shared<LocalProjectDataStore>(QStringLiteral("notice@example.com"), storeFile(), legacyFile());
    }
    void write(const QString& file, const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    // The one file beside the store whose name matches, by its full path.
    QString besideStore(const QString& pattern) const
    {
        const QStringList found = QDir(folder()).entryList({pattern}, QDir::Files);
        return found.size() == 1 ? folder() + "/" + found[0] : QString();
    }
};

TEST_F(LocalStoreNotices, EachFileTheStoreCannotUseIsNamedWithWhatToDoInThePersonsLanguage)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        // The kept file or copy (a pattern beside the store), none for "".
        QString keptAs;
        // %1 the file, %2 what was kept (where the sentence names it); empty: nothing to tell.
        QString english;
        QString german;
        bool storeOpens;
    };
    const auto storeWithAProject = [this] {
        auto store = openStore();
        ASSERT_TRUE(store->isAvailable());
        store->createProject(QUuid::createUuid(), "Atlas", ProjectMode::local);
    };
    const QString nextStepEn
        = " Put back a copy of the file from a backup, or move the file away to start with an empty store.";
    const QString nextStepDe = " Legen Sie eine Kopie der Datei aus einer Sicherung zurück, oder verschieben Sie die "
                               "Datei, um mit leeren Daten zu beginnen.";
    const Case cases[] = {
        {"a store file that is no database", [&] { write(storeFile(), QByteArray(8192, 'x')); },
         "local-projects-v2.store.damaged-*",
         "The data file %1 is damaged. Yorvane will not change it. A copy of it is kept as %2." + nextStepEn,
         "Die Datendatei %1 ist beschädigt. Yorvane ändert sie nicht. Eine Kopie davon liegt unter %2." + nextStepDe,
         false},
        {"a store file emptied to 0 bytes",
         [&] {
             storeWithAProject();
             QFile(storeFile()).resize(0);
         },
         "", "The data file %1 is empty. Yorvane will not change it." + nextStepEn,
         "Die Datendatei %1 ist leer. Yorvane ändert sie nicht." + nextStepDe, false},
        {"an older file cut off, at the first opening", [&] { write(legacyFile(), kCutOff); },
         "local-projects-v1.json.unreadable-*",
         "The older data file %1 is damaged or incomplete, so nothing in it was imported. It was renamed to %2 and "
         "is kept there unchanged.",
         "Die ältere Datendatei %1 ist beschädigt oder unvollständig, daher wurde nichts daraus importiert. Sie wurde "
         "in %2 umbenannt und bleibt dort unverändert erhalten.",
         true},
        {"the same at the second opening",
         [&] {
             write(legacyFile(), kCutOff);
             openStore();
         },
         "", "", "", true},
    };
    InlineAsyncScope inline_;
    const auto filled = [](const QString& sentence, const QString& file, const QString& kept) {
        return kept.isEmpty() ? sentence.arg(file) : sentence.arg(file, kept);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        c.prepare();
        const QString file = c.english.startsWith("The older") ? legacyFile() : storeFile();
        auto store = openStore();
        const QString kept = c.keptAs.isEmpty() ? QString() : besideStore(c.keptAs);
        if (!c.keptAs.isEmpty()) {
            ASSERT_FALSE(kept.isEmpty()) << "nothing kept beside the store";
        } else {
            EXPECT_EQ(QDir(folder()).entryList({"*.damaged-*"}, QDir::Files), QStringList()) << "no copy of nothing";
        }
        EXPECT_EQ(store->isAvailable(), c.storeOpens);

        LocalStoreNoticeModel notice(std::static_pointer_cast<yorvane::LocalStoreNotices>(store));
        notice.check();
        EXPECT_EQ(notice.shown(), !c.english.isEmpty());
        EXPECT_EQ(notice.text(), c.english.isEmpty() ? QString() : filled(c.english, file, kept));
        notice.setLanguageCode("de");
        EXPECT_EQ(notice.text(), c.german.isEmpty() ? QString() : filled(c.german, file, kept));

        // Asked again: a file set aside is not told a second time; a damaged one still keeps the store closed.
        LocalStoreNoticeModel again(std::static_pointer_cast<yorvane::LocalStoreNotices>(store));
        again.check();
        EXPECT_EQ(again.shown(), !c.storeOpens);
        if (c.storeOpens)
            continue;
        // Every screen that reads the store says the same, in the person's language.
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(language);
            ProjectsListModel list(ProjectsListModel::Stores{store, store, nullptr});
            list.setLanguageCode(language);
            list.load();
            EXPECT_EQ(list.errorMessageText(), filled(QByteArray(language) == "en" ? c.english : c.german, file, kept));
        }
    }
}

// The dialog a person meets at start: it names the file, its text can be selected and copied, "OK" puts it
// away, and the next start of the store does not show it again.
TEST_F(LocalStoreNotices, AnOlderFileSetAsideIsShownOnceInADialogWhosePathCanBeCopied)
{
    write(legacyFile(), kCutOff);
    InlineAsyncScope inline_;
    const auto showDialog = [](QmlLoader& loader, const std::shared_ptr<LocalProjectDataStore>& store) {
        loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(store))}});
        return qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.Projects\nWindow {\n width: 1280; height: 820\n property var handle\n"
            " LocalStoreNoticeModel { id: notice; store: handle; Component.onCompleted: check() }\n"
            " LocalStoreNoticeDialog { model: notice }\n"
            "}\n"));
    };
    {
        QmlLoader loader;
        auto* window = showDialog(loader, openStore());
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        PersonWindow person(*window, &loader.engine());
        person.show(PersonWindow::compact);
        ASSERT_TRUE(person.waitForNamed("localStoreNotice"));
        const QString aside = besideStore("local-projects-v1.json.unreadable-*");
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_TRUE(person.showsText("An older data file was set aside"));
        if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            window->grabWindow().save(dir + "/local-store-notice.png");
        }
        QQuickItem* text = person.named("localStoreNoticeText");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->property("text").toString().contains(aside));

        QGuiApplication::clipboard()->clear();
        person.click(text);
        person.press(Qt::Key_A, Qt::ControlModifier);
        person.press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(aside)) << "the path can be copied";

        person.clickText("OK");
        EXPECT_FALSE(person.showsNamed("localStoreNotice"));
        window->findChild<LocalStoreNoticeModel*>()->check();
        settleWindow(*window);
        EXPECT_FALSE(person.showsNamed("localStoreNotice")) << "told once";
        loader.expectClean();
    }
    {
        QmlLoader loader;
        auto store = openStore();
        ASSERT_TRUE(store->isAvailable());
        auto* window = showDialog(loader, store);
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        PersonWindow person(*window, &loader.engine());
        person.show(PersonWindow::compact);
        EXPECT_FALSE(person.showsNamed("localStoreNotice")) << "the next start tells it again";
        loader.expectClean();
    }
}

} // namespace
} // namespace yorvane::test
