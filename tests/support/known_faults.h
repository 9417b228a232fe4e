#pragma once

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace yorvane::test {

// The faults the screen rules found on the day they were made, each waiting for its mend: a walk tells a known
// one on stderr and fails on any other, of every rule, so no screen gets worse while the list is worked off, and
// a mend takes its line out of tests/data/walk/known_faults.txt. The walks measure each screen at rest
// (settleUntilStill), so a rule finds the same faults in every run, under load too. With YORVANE_RECORD_FAULTS
// naming a file, every fault a walk meets is added to that file, to write the list anew.
class KnownFaults {
public:
    // A fault as the list keeps it: what changes from run to run left out (measured sizes such as "(168 > 157)",
    // the numbers QML gives its types, the clock's digits in a shown time), so one fault keeps one line.
    static QString key(const QString& fault)
    {
        static const QRegularExpression sizes(QStringLiteral(" \\([0-9.]+ > [0-9.]+\\)"));
        static const QRegularExpression types(QStringLiteral("_QMLTYPE_[0-9]+(_QML_[0-9]+)?"));
        static const QRegularExpression digits(QStringLiteral("[0-9]+"));
        QString out = fault;
        out.remove(sizes);
        out.remove(types);
        out.replace(digits, QStringLiteral("#"));
        return out.trimmed();
    }

    // Whether the fault is on the list, which lets the walk pass; it is recorded either way when recording is
    // asked for.
    static bool contains(const QString& fault)
    {
        const QString k = key(fault);
        record(k);
        const bool known = list().contains(k);
        if (known)
            std::fprintf(stderr, "known fault, not mended yet: %s\n", qPrintable(k));
        return known;
    }

private:
    static QString path()
    {
        QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
        if (root.isEmpty())
            root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../..");
        return root + QStringLiteral("/tests/data/walk/known_faults.txt");
    }

    static const QSet<QString>& list()
    {
        static const QSet<QString> known = [] {
            QSet<QString> lines;
            QFile file(path());
            if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                    if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                        lines.insert(line.trimmed());
                }
            }
            return lines;
        }();
        return known;
    }

    static void record(const QString& k)
    {
        const QString target = qEnvironmentVariable("YORVANE_RECORD_FAULTS");
        if (target.isEmpty())
            return;
        static QMutex mutex;
        const QMutexLocker lock(&mutex);
        QFile file(target);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(k.toUtf8() + '\n');
    }
};

} // namespace yorvane::test
