#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace yorvane {

// One rule of a portal filter: a glob pattern (type 0) or a MIME type (type 1).
struct PortalFilterRule {
    uint type = 0;
    QString pattern;
    bool operator==(const PortalFilterRule&) const = default;
};

// A named filter of the portal's a(sa(us)) list.
struct PortalFilter {
    QString name;
    QList<PortalFilterRule> rules;
    bool operator==(const PortalFilter&) const = default;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterRule& rule);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterRule& rule);
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter);

// The portal's filter for a chooser line such as "CSV files (*.csv *.txt)": its name and one glob rule a
// pattern.
PortalFilter portalFilter(const QString& filterLine);

// What the application asks the desktop's file chooser for.
struct FileChooserRequest {
    enum class Mode { OpenFile, OpenFiles, SaveFile, Folder };
    Mode mode = Mode::OpenFile;
    QString title;
    QString acceptLabel;
    QStringList nameFilters;
    QString currentFolder; // a local path, or empty
    QString currentName; // the proposed name of a file to save, or empty
};

// The desktop's file chooser through the document portal's FileChooser interface on the session bus: OpenFile
// or SaveFile with a handle token, the answer on the Request object's Response signal. Used on the GUI thread;
// one request at a time.
class FileChooserPortal : public QObject {
    Q_OBJECT

public:
    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");

    // `bus` and `service` are the session bus and the portal's name; tests give their own.
    explicit FileChooserPortal(QDBusConnection bus = QDBusConnection::sessionBus(), QString service = kService,
                               QObject* parent = nullptr);
    ~FileChooserPortal() override;

    // Whether a portal holds its name on the bus now. Asking never starts one: a session without a running
    // portal gets the application's own chooser at once rather than a wait for one that cannot show anything.
    bool isRunning() const;

    // Asks the portal; the answer comes as chosen(), cancelled() or unavailable(). False, with no signal, while
    // another request is pending. `parentWindow` is the portal's window identifier ("x11:<hex>") or empty.
    bool request(const FileChooserRequest& request, const QString& parentWindow);

    // Closes the pending request's chooser; cancelled() follows.
    void cancel();

    bool isPending() const { return !handle_.isEmpty(); }

    // The options a request sends (for the tests of what the portal receives).
    static QVariantMap options(const FileChooserRequest& request, const QString& token);

Q_SIGNALS:
    void chosen(const QList<QUrl>& urls);
    void cancelled();
    // The portal did not take the request (no FileChooser there, an error reply): the caller shows its own
    // chooser.
    void unavailable(const QString& reason);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    void listenOn(const QString& handle);
    void stopListening();

    QDBusConnection bus_;
    QString service_;
    QString handle_;
    int serial_ = 0;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::PortalFilterRule)
Q_DECLARE_METATYPE(yorvane::PortalFilter)
