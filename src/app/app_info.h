#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace yorvane {

// What the command line and the environment ask of this run.
struct LaunchOptions {
    bool marketingDemo = false;

    static LaunchOptions fromArguments(const QStringList& arguments);
};

} // namespace yorvane
