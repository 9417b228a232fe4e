#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace yorvane::test {

// A fresh folder per test, removed afterwards; also points the XDG folders into it so that code
// writing under the user's data, config or cache folders never touches the real home.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QString sub = path(QString::fromLatin1(name).toLower());
            QDir().mkpath(sub);
            qputenv(name, sub.toUtf8());
        }
    }

    QString path(const QString& relative = {}) const
    {
        return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
    }

private:
    QTemporaryDir dir_;
};

} // namespace yorvane::test
