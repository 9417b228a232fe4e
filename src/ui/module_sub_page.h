#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace yorvane {

// What the sub-sidebar of a module shell needs of one page. In QML a page is an object with the same keys
// (id, title, systemImage, isComingSoon, groupLabel).
struct ModuleSubPage {
    QString id;
    QString title;       // English; looked up before display
    QString systemImage; // symbol name
    bool isComingSoon = false;
    std::optional<QString> groupLabel;

    bool operator==(const ModuleSubPage&) const = default;

    static ModuleSubPage fromVariant(const QVariantMap& map);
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
