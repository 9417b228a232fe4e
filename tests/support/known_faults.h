#pragma once

#include <QFile>
#include <QFileInfo>
#include <QHash>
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

    // Whether the fault is on the list (below tests/data, the walks' when none is named), which lets the walk
    // pass; it is recorded either way when recording is asked for.
    static bool contains(const QString& fault, const QString& listFile = QStringLiteral("walk/known_faults.txt"))
    {
        const QString k = key(fault);
        record(k);
        const bool known = list(listFile).contains(k);
        if (known)
            std::fprintf(stderr, "known fault, not mended yet: %s\n", qPrintable(k));
        return known;
    }

private:
    static QString path(const QString& listFile)
    {
        QString root = qEnvironmentVariable("YORVANE_SOURCE_DIR");
        if (root.isEmpty())
            root = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../..");
        return root + QStringLiteral("/tests/data/") + listFile;
    }

    // Each list read once.
    static QSet<QString> list(const QString& listFile)
    {
        static QMutex mutex;
        static QHash<QString, QSet<QString>> read;
        const QMutexLocker lock(&mutex);
        const auto at = read.constFind(listFile);
        if (at != read.constEnd())
            return *at;
        QSet<QString> lines;
        QFile file(path(listFile));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                    lines.insert(line.trimmed());
            }
        }
        read.insert(listFile, lines);
        return lines;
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
