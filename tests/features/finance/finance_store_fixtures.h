#pragma once

// The real stores the finance screens meet, each with the clock pinned to 14 March 2025, 10:00 in Berlin: the
// cloud store over the loopback backend, and the store of this computer in a temporary folder with one local
// project. FinanceViewsTest adds a shown window of finance views on top of either.

#include "finance_fixture.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/days.h"
#include "model/wire_enum.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/local/local_project_data_store.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace yorvane::test {

inline void pinFinanceClock(FixedClock& clock)
{
    DeviceTimeZone::setOverride(kBerlin);
    clock.set(QDateTime(QDate(2025, 3, 14), QTime(10, 0), kBerlin));
    Clock::setCurrent(&clock);
}

inline void unpinFinanceClock()
{
    Clock::setCurrent(nullptr);
    DeviceTimeZone::setOverride(std::nullopt);
}

class FinanceCloudTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        pinFinanceClock(clock);
        storeToken(kToken);
        api();
        store = std::make_shared<CloudProjectDataStore>(client);
    }
    void TearDown() override
    {
        unpinFinanceClock();
        BackendTest::TearDown();
    }

    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<CloudProjectDataStore> store;
};

class FinanceLocalTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        pinFinanceClock(clock);
        store = std::make_shared<LocalProjectDataStore>(QStringLiteral("finance-test"),
                                                        path(QStringLiteral("local.store")));
        project = store->createProject(QUuid::createUuid(), QStringLiteral("Studio"), ProjectMode::local).id;
    }
    void TearDown() override
    {
        unpinFinanceClock();
        TempDirTest::TearDown();
    }

    // A subscription of the fixture's project, its provider named as it is.
    YSubscription subscribe(const QString& name, qint64 amount, const QString& currency, const QString& next,
                            const std::optional<QString>& startedOn = std::nullopt)
    {
        CreateSubscriptionBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.name = name;
        body.providerName = name;
        body.amountMinor = amount;
        body.currency = currency;
        body.nextBillingOn = next;
        body.startedOn = startedOn;
        return store->createSubscription(body);
    }

    InlineAsyncScope inlineCalls;
    FixedClock clock;
    std::shared_ptr<LocalProjectDataStore> store;
    QUuid project;
};

// Items are searched along the item tree: a Repeater's or Loader's items are children of their parent item.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

inline QList<QQuickItem*> allItems(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> out;
    if (!item)
        return out;
    if (item->objectName() == name)
        out.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        out.append(allItems(child, name));
    return out;
}

// Those shown: a hidden parent hides its children too.
inline QList<QQuickItem*> visibleItems(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> out;
    if (!item || !item->isVisible())
        return out;
    if (item->objectName() == name)
        out.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        out.append(visibleItems(child, name));
    return out;
}

// A shown window of finance views over the fixture's store. The window goes before the store does; pictures go
// to YORVANE_UI_RENDER_DIR when it is set.
template <class Stores> class FinanceViewsTest : public Stores {
protected:
    void SetUp() override
    {
        Stores::SetUp();
        previousPreset = YTheme::currentPreset();
    }
    void TearDown() override
    {
        YTheme::setCurrentPreset(previousPreset);
        if (window)
            window->close();
        window = nullptr;
        // The views go while what they show (the fixture's own models and stores) is still there.
        views.reset();
        Stores::TearDown();
    }

    QQuickWindow* showInline(const QByteArray& qml, const QVariantMap& properties)
    {
        loader.setInitialProperties(properties);
        window = qobject_cast<QQuickWindow*>(loader.loadInline(qml));
        return window;
    }
    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }
    bool shown(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    void settle() { settleWindow(*window); }
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        settle();
    }
    // Opens the calendar of a finance date field with a click and says where it was not whole inside the
    // window; Escape closes it again.
    QString calendarOutsideWindow(QQuickItem* field)
    {
        click(field);
        QObject* calendar = field->property("popup").value<QObject*>();
        if (!calendar || !calendar->property("opened").toBool())
            return QStringLiteral("no calendar opened");
        auto* surface = calendar->property("background").value<QQuickItem*>();
        const QRectF shown = surface ? surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()))
                                     : QRectF();
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        if (calendar->property("opened").toBool())
            return QStringLiteral("Escape left the calendar open");
        if (shown.isEmpty() || !QRectF(0, 0, window->width(), window->height()).contains(shown))
            return QStringLiteral("the calendar at %1,%2 %3x%4")
                .arg(shown.x())
                .arg(shown.y())
                .arg(shown.width())
                .arg(shown.height());
        return {};
    }
    // The shown date fields: the controls that open the finance calendar.
    static QList<QQuickItem*> dateFields(QQuickItem* item)
    {
        QList<QQuickItem*> out;
        if (!item || !item->isVisible())
            return out;
        const QLatin1StringView type(item->metaObject()->className());
        if (type.startsWith(QLatin1StringView("FinanceDateField")) || type.startsWith(QLatin1StringView("FinanceSegmentedDateField")))
            out.append(item);
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            out.append(dateFields(child));
        return out;
    }
    void shoot(const QString& name)
    {
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + QStringLiteral("/finance-") + name + u'-' + wireString(YTheme::currentPreset())
                       + QStringLiteral(".png"));
        }
    }

    std::optional<QmlLoader> views{std::in_place};
    QmlLoader& loader = *views;
    QQuickWindow* window = nullptr;
    ThemePreset previousPreset{};
};

} // namespace yorvane::test
