// The desktop chooser client against a chooser portal of our own on a bus of the test's own: what the portal
// is asked, and what each of its answers becomes.

#include "platform/file_chooser_portal.h"
#include "platform/private_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QSignalSpy>
#include <QVariantMap>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Client and portal share this thread, so their messages move just while the event loop runs;
// sleeping would stall both. Each pass waits up to 50 ms, and the condition is tested once more
// after the 10 seconds, so one met at the last moment still counts.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// The Request object a portal makes for each call: Close() ends its chooser.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    bool closed = false;

public Q_SLOTS:
    void Close() { closed = true; }
};

// A stand-in for the desktop's chooser portal: records each call and answers when the test says.
class FakeChooserPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit FakeChooserPortal(QDBusConnection bus)
        : bus_(std::move(bus))
    {
    }

    QString method;
    QString title;
    QVariantMap options;
    // Path of the latest request. It is empty until a call has arrived, which is what the tests
    // wait for.
    QString handle;
    FakeRequest request;

    // The portal's Response on the request's path.
    void answer(uint response, const QStringList& uris)
    {
        // The signal comes from the path that was returned for the call, which ties the answer to
        // its request. The arguments must be an unsigned number and then a map, in that order, as
        // the portal's Response is defined; 0 means chosen and 1 cancelled.
        QDBusMessage signal = QDBusMessage::createSignal(handle, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        signal << response << QVariantMap{{u"uris"_s, uris}};
        bus_.send(signal);
    }

public Q_SLOTS:
    // Qt fills in the trailing message parameter itself and leaves it out of the method's D-Bus
    // signature. It is needed here for the caller's bus name.
    QDBusObjectPath OpenFile(const QString& parent, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message)
    {
        return take(u"OpenFile"_s, parent, title, options, message);
    }
    QDBusObjectPath SaveFile(const QString& parent, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message)
    {
        return take(u"SaveFile"_s, parent, title, options, message);
    }

private:
    QDBusObjectPath take(const QString& name, const QString&, const QString& title, const QVariantMap& options,
                         const QDBusMessage& message)
    {
        method = name;
        this->title = title;
        this->options = options;
        // Builds the path by the portal's convention from the caller's name and its token: the
        // name :1.42 loses its colon and becomes 1_42, so token t gives a path ending in
        // request/1_42/t. The client knows both parts and can work out the same path.
        QString sender = message.service().mid(1).replace(u'.', u'_');
        handle = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, options.value(u"handle_token"_s).toString());
        // The object is in place before the path is returned, so a Close sent to that path finds
        // it. The same FakeRequest serves every call.
        bus_.registerObject(handle, &request, QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(handle);
    }

    QDBusConnection bus_;
};

// A list of structures arrives inside the options map still packed as a QDBusArgument and has to
// be streamed out. An option that was not sent gives an empty list, which suits the row without
// filters.
QList<PortalFilter> filtersOf(const QVariant& value)
{
    QList<PortalFilter> filters;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> filters;
    return filters;
}

class FileChooserPortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "No dbus-daemon to run a bus of the test's own.";
        clientBus = std::make_unique<QDBusConnection>(bus.connect(u"chooser-client"_s));
        portalBus = std::make_unique<QDBusConnection>(bus.connect(u"fake-chooser-portal"_s));
        portal = std::make_unique<FakeChooserPortal>(*portalBus);
        // The object is exported before the name is claimed, so whoever sees the name finds the
        // chooser behind it.
        ASSERT_TRUE(portalBus->registerObject(FileChooserPortal::kPath, portal.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus->registerService(FileChooserPortal::kService));
    }

    // Members are destroyed in reverse order: the portal goes first, then the connections, and the
    // bus they run on last.
    PrivateBus bus;
    std::unique_ptr<QDBusConnection> clientBus;
    std::unique_ptr<QDBusConnection> portalBus;
    std::unique_ptr<FakeChooserPortal> portal;
};

// Each mode asks the portal what it needs, and the portal's answer comes back as the chosen addresses, or as
// a cancel.
TEST_F(FileChooserPortalTest, AsksForEachModeAndTakesTheAnswer)
{
    using Mode = FileChooserRequest::Mode;
    struct Row {
        const char* name;
        FileChooserRequest request;
        const char* method;
        uint response;
        QStringList uris;
    };
    const Row rows[] = {
        {"open several calendars",
         {Mode::OpenFiles, u"Choose Calendar Files"_s, {}, {u"Calendar files (*.ics)"_s}, u"/home/ada/Documents"_s, {}},
         "OpenFile", 0, {u"file:///home/ada/a.ics"_s, u"file:///home/ada/b.ics"_s}},
        {"save a CSV, cancelled",
         {Mode::SaveFile, u"Export CSV"_s, u"Save"_s, {u"CSV files (*.csv)"_s, u"Text files (*.txt)"_s},
          u"/home/ada"_s, u"tasks.csv"_s},
         "SaveFile", 1, {}},
        {"choose a folder",
         {Mode::Folder, u"Choose a Calendar Folder"_s, {}, {}, u"/home/ada"_s, {}}, "OpenFile", 0,
         {u"file:///home/ada/Calendars"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FileChooserPortal client(*clientBus);
        ASSERT_TRUE(client.isRunning());
        QSignalSpy chosen(&client, &FileChooserPortal::chosen);
        QSignalSpy cancelled(&client, &FileChooserPortal::cancelled);
        ASSERT_TRUE(client.request(row.request, u"x11:2a"_s));
        // The call reaches the portal through the event loop, so its recorded values may be read
        // after this wait and not before.
        ASSERT_TRUE(waitFor([&] { return !portal->handle.isEmpty() && portal->method == QLatin1String(row.method); }));
        EXPECT_FALSE(client.request(row.request, {})) << "one request at a time";

        EXPECT_EQ(portal->title, row.request.title);
        const QVariantMap& options = portal->options;
        // An option that was not sent reads as false or as an empty string, so these comparisons
        // hold for modes that leave it out.
        EXPECT_EQ(options.value(u"multiple"_s).toBool(), row.request.mode == Mode::OpenFiles);
        EXPECT_EQ(options.value(u"directory"_s).toBool(), row.request.mode == Mode::Folder);
        EXPECT_EQ(options.value(u"accept_label"_s).toString(), row.request.acceptLabel);
        EXPECT_EQ(options.value(u"current_name"_s).toString(), row.request.currentName);
        // The folder travels as bytes with a closing zero, not as a string: /home/ada is 9
        // characters and arrives as 10 bytes.
        EXPECT_EQ(options.value(u"current_folder"_s).toByteArray(), row.request.currentFolder.toUtf8() + '\0');
        const QList<PortalFilter> filters = filtersOf(options.value(u"filters"_s));
        ASSERT_EQ(filters.size(), row.request.nameFilters.size());
        for (qsizetype i = 0; i < filters.size(); ++i)
            EXPECT_EQ(filters[i], portalFilter(row.request.nameFilters[i]));

        portal->answer(row.response, row.uris);
        // The sum must be exactly 1, so an answer that raised both signals would fail here.
        ASSERT_TRUE(waitFor([&] { return chosen.size() + cancelled.size() == 1; }));
        EXPECT_FALSE(client.isPending());
        if (row.response == 0) {
            QList<QUrl> expected;
            for (const QString& uri : row.uris)
                expected.append(QUrl(uri));
            EXPECT_EQ(chosen.constFirst().constFirst().value<QList<QUrl>>(), expected);
        } else {
            EXPECT_EQ(cancelled.size(), 1);
        }
        // Clearing the handle and the method keeps the next row's wait from being met by this
        // row's call.
        portalBus->unregisterObject(portal->handle);
        portal->handle.clear();
        portal->method.clear();
    }
}

TEST_F(FileChooserPortalTest, AFilterLineBecomesANamedGlobList)
{
    // The text before the bracket is the name, and the patterns inside it are split at spaces,
    // each paired with 0, the portal's mark for a glob. A line without brackets, such as *.md,
    // serves as both name and pattern.
    EXPECT_EQ(portalFilter(u"CSV files (*.csv *.txt)"_s),
              (PortalFilter{u"CSV files"_s, {{0, u"*.csv"_s}, {0, u"*.txt"_s}}}));
    EXPECT_EQ(portalFilter(u"PNG-Bilder (*.png)"_s), (PortalFilter{u"PNG-Bilder"_s, {{0, u"*.png"_s}}}));
    EXPECT_EQ(portalFilter(u"*.md"_s), (PortalFilter{u"*.md"_s, {{0, u"*.md"_s}}}));
}

// Closing the dialog closes the portal's chooser.
TEST_F(FileChooserPortalTest, CancelClosesThePortalsRequest)
{
    FileChooserPortal client(*clientBus);
    QSignalSpy cancelled(&client, &FileChooserPortal::cancelled);
    ASSERT_TRUE(client.request({FileChooserRequest::Mode::OpenFile, u"Import CSV"_s, {}, {}, {}, {}}, {}));
    // The portal must have taken the call first, because Close goes to the request object that it
    // registers then.
    ASSERT_TRUE(waitFor([&] { return !portal->handle.isEmpty(); }));
    client.cancel();
    // The client reports the cancel at once, before the event loop runs again. The Close message
    // reaches the portal later and has to be waited for.
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(waitFor([&] { return portal->request.closed; }));
    EXPECT_FALSE(client.isPending());
}

// Where no portal holds the name, the client says so before asking; one that holds it but has no chooser
// refuses the call, and the dialog is told to show its own.
TEST_F(FileChooserPortalTest, WithoutAChooserPortalTheRequestIsUnavailable)
{
    FileChooserPortal nobody(*clientBus, u"org.yorvane.test.NoPortalHere"_s);
    EXPECT_FALSE(nobody.isRunning());

    // Removing the object leaves the name held, so isRunning stays true although no chooser
    // answers at the path.
    portalBus->unregisterObject(FileChooserPortal::kPath);
    FileChooserPortal client(*clientBus);
    EXPECT_TRUE(client.isRunning());
    QSignalSpy unavailable(&client, &FileChooserPortal::unavailable);
    // The request is accepted because the call is sent without waiting for its reply; the bus
    // error comes back later and becomes the unavailable signal.
    ASSERT_TRUE(client.request({FileChooserRequest::Mode::OpenFile, u"Upload PNG"_s, {}, {}, {}, {}}, {}));
    ASSERT_TRUE(waitFor([&] { return unavailable.size() == 1; }));
    EXPECT_FALSE(client.isPending());
}

} // namespace
} // namespace yorvane::test

#include "file_chooser_portal_test.moc"
