#pragma once

#include "features/personal/personal_notes_board_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The editor pane's draft of the board's note: the title, body and pinned flag being edited, apart from the
// stored note. It follows the board: a different note, starting or leaving a new note, and the end of a save
// load it again from what the model holds; a note refreshed under the same identity (after a pin change,
// say) keeps unsaved edits. Only save() writes the draft; the pin of a stored note is written at once and
// put back when the store does not take it.
class PersonalNoteDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::PersonalNotesBoardModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY changed)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    // The body is not blank: copy and export have something to give.
    Q_PROPERTY(bool hasMarkdown READ hasMarkdown NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    // A new note that holds typed text: leaving it would lose what was written, so the board asks first.
    Q_PROPERTY(bool holdsNewText READ holdsNewText NOTIFY changed)
    Q_PROPERTY(QString exportFilename READ exportFilename NOTIFY changed)
    // The author lines under a stored note: the author (empty without one) with the creation time, else the
    // update time; the last editor (empty when it is the author) with the update time.
    Q_PROPERTY(QString authorLabel READ authorLabel NOTIFY changed)
    Q_PROPERTY(QString primaryDate READ primaryDate NOTIFY changed)
    Q_PROPERTY(QString updatedByLabel READ updatedByLabel NOTIFY changed)
    Q_PROPERTY(QString updatedDate READ updatedDate NOTIFY changed)

public:
    explicit PersonalNoteDraft(QObject* parent = nullptr);

    PersonalNotesBoardModel* model() const { return model_; }
    void setModel(PersonalNotesBoardModel* model);
    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    const QString& body() const { return body_; }
    void setBody(const QString& body);
    bool pinned() const { return pinned_; }
    bool hasMarkdown() const;
    bool canSave() const;
    bool holdsNewText() const;
    QString exportFilename() const;
    QString authorLabel() const;
    QString primaryDate() const;
    QString updatedByLabel() const;
    QString updatedDate() const;
    // "new" while a new note is written, "none" without a note, else the note's id.
    QString identity() const;

    // Loads the draft from the model; unless forced, only when the identity changed.
    void sync(bool force);
    Q_INVOKABLE void save();
    // The Pinned checkbox: a new note keeps the flag for its save; a stored note stores it at once.
    Q_INVOKABLE void changePinned(bool pinned);
    Q_INVOKABLE void copy() const;
    Q_INVOKABLE void exportTo(const QUrl& destination);

Q_SIGNALS:
    void modelChanged();
    void changed();
    // A new note was started: the title field takes the focus.
    void titleFocusRequested();

private:
    void followModel();
    // The stored note the draft edits; none while a new note is written.
    std::optional<YNote> note() const;

    QPointer<PersonalNotesBoardModel> model_;
    QString title_;
    QString body_;
    bool pinned_ = false;
    QString syncedIdentity_;
    bool wasCreating_ = false;
};

} // namespace yorvane
