// A start of the application as far as the link intake goes, for the tests that need a process of their own.
//   link_intake_forwarder [--wait-ms N] <socket> [arguments...]
//       hands its links to the instance that listens on the socket and says by its exit status what it
//       became: 0 forwarded, 10 primary, 11 alone, 12 unanswered
//   link_intake_forwarder --serve <socket>
//       a first instance that stays: prints "primary" once it listens (else its role and exits), then every
//       link it receives, one a line

#include "platform/link_intake.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {

int statusOf(yorvane::LinkIntake::Role role)
{
    switch (role) {
    case yorvane::LinkIntake::Role::forwarded: return 0;
    case yorvane::LinkIntake::Role::primary: return 10;
    case yorvane::LinkIntake::Role::alone: return 11;
    case yorvane::LinkIntake::Role::unanswered: return 12;
    }
    return 3;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool serve = arguments.size() > 1 && arguments.at(1) == QStringLiteral("--serve");
    if (serve)
        arguments.removeAt(1);
    std::chrono::milliseconds wait = std::chrono::seconds(5);
    if (arguments.size() > 2 && arguments.at(1) == QStringLiteral("--wait-ms")) {
        wait = std::chrono::milliseconds(arguments.at(2).toInt());
        arguments.remove(1, 2);
    }
    if (arguments.size() < 2)
        return 2;
    const QString socket = arguments.takeAt(1);
    yorvane::LinkIntake intake(socket);
    const yorvane::LinkIntake::Role role = intake.start(yorvane::LinkIntake::linksIn(arguments), wait);
    if (!serve)
        return statusOf(role);
    if (role != yorvane::LinkIntake::Role::primary)
        return statusOf(role);
    std::puts("primary");
    std::fflush(stdout);
    intake.setReceiver([](const QStringList& links) {
        for (const QString& link : links)
            std::puts(link.toUtf8().constData());
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}
