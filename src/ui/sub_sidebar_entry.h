#pragma once

#include <QObject>
#include <QString>

namespace yorvane {

// One line of the expanded sub-sidebar: a group header (label set, `firstGroup` when it heads the first
// group, which sits closer to the top) or a page row (the page's fields).
struct SubSidebarEntry {
    Q_GADGET
    Q_PROPERTY(bool isHeader MEMBER isHeader)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool firstGroup MEMBER firstGroup)
    Q_PROPERTY(QString pageId MEMBER pageId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(bool isComingSoon MEMBER isComingSoon)

public:
    bool isHeader = false;
    QString label;
    bool firstGroup = false;
    QString pageId;
    QString title;
    QString systemImage;
    bool isComingSoon = false;

    bool operator==(const SubSidebarEntry&) const = default;
};

} // namespace yorvane
