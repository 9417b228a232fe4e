#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace yorvane {

// What the sub-sidebar of a module shell needs of one page.
struct ModuleSubPage {
    Q_GADGET
    Q_PROPERTY(QString pageId MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(bool isComingSoon MEMBER isComingSoon)

public:
    QString id;
    QString title;       // English; looked up before display
    QString systemImage; // symbol name
    bool isComingSoon = false;
    std::optional<QString> groupLabel;

    bool operator==(const ModuleSubPage&) const = default;

    // A page handed over from QML: a ModuleSubPage value, or an object with the keys id, title, systemImage,
    // isComingSoon and groupLabel (absent or null = no group).
    static ModuleSubPage fromVariant(const QVariant& value);
};

struct ModuleSubPageGroup {
    std::optional<QString> label;
    QList<ModuleSubPage> pages;

    bool operator==(const ModuleSubPageGroup&) const = default;
};

// Neighbouring pages with the same group label (both absent, or equal case-sensitively) share a group; a label
// that returns after another starts a new group. Page order never changes.
QList<ModuleSubPageGroup> groupSubPages(const QList<ModuleSubPage>& pages);

} // namespace yorvane
