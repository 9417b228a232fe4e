#pragma once

#include "app/state/app_state.h"
#include "app/toolbar_search.h"
#include "core/async.h"
#include "core/gadget_list_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class OverviewStore;
class ProjectStore;

// A row of the search popover as it is shown: page titles and subtitles and the kind badge in the person's
// language, project names and item titles as the person wrote them.
struct ToolbarSearchRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)

public:
    QString id;
    QString title;
    QString subtitle;
    QString systemImage;
    QString kindLabel;

    bool operator==(const ToolbarSearchRow&) const = default;

    static ToolbarSearchRow shown(const ToolbarSearchResult& result, const QString& languageCode);
};

// The global search behind the top bar's field: the signed-in account's projects and a window of its dated
// work (180 days back, 365 ahead), read when the field takes the keyboard, and the rows the query matches.
// The reads belong to one account: a change of account drops them, and a focus reads again once they are five
// minutes old, so new projects are found. Both reads run side by side and fail silently (the pages still
// match). The catalogue is made with the reads, off the GUI thread, and keeps one item per record of the
// window (toolbar_search::searchedOccurrences), so a focus costs the GUI thread nothing but starting them. A
// change of language prepares the catalogue's shown texts again on the pool too; until they land the English
// texts and the last language's still match.
class ToolbarSearchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::AppState* appState READ appState WRITE setAppState NOTIFY appStateChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    // The reads have run long enough for a person to notice the wait: the popover shows that it is busy.
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    // "Go to" while the query is blank, else "Search Results"; translated.
    Q_PROPERTY(QString header READ header NOTIFY changed)
    // How many records the last reads could not read and left out, so that they cannot be found; translated,
    // empty when the reads left none out.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)
    Q_PROPERTY(yorvane::GadgetListModelBase* rows READ rows CONSTANT)

public:
    struct Stores {
        std::shared_ptr<ProjectStore> projects;
        std::shared_ptr<OverviewStore> overview;
    };
    // How long the reads run before the popover says it is busy; a shorter wait shows nothing.
    static constexpr std::chrono::milliseconds noticeableWait{400};

    explicit ToolbarSearchModel(QObject* parent = nullptr);
    // For tests: the stores, the navigation results open in, the clock and zone of the day window, and the wait
    // before the busy mark shows.
    ToolbarSearchModel(Stores stores, NavigationState* navigation, std::function<QDateTime()> now, QTimeZone zone,
                       std::chrono::milliseconds progressWait = noticeableWait, QObject* parent = nullptr);

    AppState* appState() const { return appState_; }
    void setAppState(AppState* state);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    bool isLoading() const { return pendingReads_ > 0; }
    bool showsProgress() const { return showsProgress_; }
    QString header() const;
    QString recordsLeftOutNotice() const;
    GadgetListModelBase* rows() { return &rows_; }
    const QList<ToolbarSearchResult>& results() const { return results_; }
    const ToolbarSearchCatalog& catalog() const { return catalog_; }

    // Who is signed in, as a key that changes with the account and its data; empty while nobody is. A new
    // key drops what was read for the last one.
    void setAccount(const QString& key);

    // The field took the keyboard: reads the account's projects and work again unless a read runs, so that
    // what the person made a moment ago is found. What was read before answers until the new read lands.
    Q_INVOKABLE void loadIfDue();
    // Opens the row and empties the query; false when there is no such row.
    Q_INVOKABLE bool open(int row);

Q_SIGNALS:
    void changed();
    void appStateChanged();

private:
    void followAccount();
    void rematch();
    void readDone();
    // The catalogue of these lists in the interface's language: at once when they are prepared in it, else
    // prepared on the pool, the catalogue in force staying until it lands.
    void prepareCatalog(ToolbarSearchProjects projects, ToolbarSearchItems items);
    // Puts `next` in the catalogue's place and frees the one it replaces off the GUI thread.
    void replaceCatalog(ToolbarSearchCatalog next);
    void setShowsProgress(bool shows);

    Stores stores_;
    QPointer<NavigationState> navigation_;
    std::function<QDateTime()> now_;
    QTimeZone zone_;
    QPointer<AppState> appState_;
    QString account_;
    QString text_;
    QString languageCode_ = QStringLiteral("en");
    ToolbarSearchCatalog catalog_;
    // While the two reads run, what the finished one brought.
    std::optional<ToolbarSearchProjects> readProjects_;
    std::optional<ToolbarSearchItems> readItems_;
    int pendingReads_ = 0;
    // What the last read of each kind left out.
    qsizetype projectsLeftOut_ = 0;
    qsizetype itemsLeftOut_ = 0;
    Generation loads_;
    // The newest catalogue asked for; one prepared on the pool for an older ask is dropped.
    Generation catalogs_;
    QTimer progressTimer_;
    bool showsProgress_ = false;
    QList<ToolbarSearchResult> results_;
    GadgetListModel<ToolbarSearchRow> rows_;
};

} // namespace yorvane
