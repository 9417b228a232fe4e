// Readies the demo's own local store, in the data folder of the environment (XDG_DATA_HOME), as a person
// leaves it after Personal › Docs › Add Local Folder: a linked folder, the first argument, that holds copies
// of the PDF of nested forms whose one page takes minutes to draw, as many as the second argument says. The
// demo's start seeds everything else anew and keeps linked folders.
#include "demo/marketing_demo_mode.h"
#include "features/documents/documents_hostile_files.h"
#include "model/finance/scope_context.h"
#include "store/local/local_project_data_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QUuid>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int copies = arguments.value(2).toInt();
    if (arguments.size() != 3 || copies < 1) {
        std::fprintf(stderr, "usage: %s <folder to link> <copies of the PDF>\n", argv[0]);
        return 2;
    }
    const QString folder = arguments.at(1);
    const QByteArray fanout = yorvane::test::hostile::formFanoutPdf();
    for (int copy = 1; copy <= copies; ++copy) {
        QFile pdf(QDir(folder).filePath(QStringLiteral("pdf-form-fanout-%1.pdf").arg(copy)));
        if (!QDir().mkpath(folder) || !pdf.open(QIODevice::WriteOnly) || pdf.write(fanout) != fanout.size()
            || !pdf.flush()) {
            std::fprintf(stderr, "cannot write the PDF into %s\n", qPrintable(folder));
            return 1;
        }
    }
    yorvane::LocalProjectDataStore store(yorvane::MarketingDemoMode::localScopeKey());
    store.linkLocalFolder(QUuid::createUuid(), yorvane::DocumentContext::personal(), QUrl::fromLocalFile(folder));
    return 0;
}
