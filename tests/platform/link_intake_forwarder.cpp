// A second start of the application as far as the link intake goes: hands its links to the instance that
// listens on the socket given first, and says by its exit status what it became.
//   link_intake_forwarder <socket> [arguments...]   exit 0 forwarded, 10 primary, 11 alone

#include "platform/link_intake.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const QString socket = arguments.takeAt(1);
    yorvane::LinkIntake intake(socket);
    switch (intake.start(yorvane::LinkIntake::linksIn(arguments))) {
    case yorvane::LinkIntake::Role::forwarded: return 0;
    case yorvane::LinkIntake::Role::primary: return 10;
    case yorvane::LinkIntake::Role::alone: return 11;
    }
    return 3;
}
