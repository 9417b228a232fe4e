#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The editing state of one checklist row: display mode, or edit mode with a title draft. The row reports a
// new title through renameRequested (already trimmed, never empty); the owner turns it into a change.
class ChecklistRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The item's current title, as the owner passes it.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY isEditingChanged)
    Q_PROPERTY(QString titleDraft READ titleDraft WRITE setTitleDraft NOTIFY titleDraftChanged)

public:
    explicit ChecklistRowModel(QObject* parent = nullptr);

    QString title() const { return title_; }
    // Outside edit mode the draft follows; while editing, the text being typed is kept.
    void setTitle(const QString& title);
    bool isEditing() const { return editing_; }
    QString titleDraft() const { return draft_; }
    void setTitleDraft(const QString& text);

    // Double click on the title, or the pencil: edit mode with the current title.
    Q_INVOKABLE void beginRename();
    // The xmark: back to display mode, nothing passed on.
    Q_INVOKABLE void cancelRename();
    // Return, the checkmark, or focus lost while editing: the trimmed draft goes out, even when unchanged;
    // a blank draft only cancels.
    Q_INVOKABLE void commitRename();
    // The title field lost focus. Commits only while still editing, so that the focus change that ending edit
    // mode itself causes commits nothing a second time.
    Q_INVOKABLE void focusLost();

Q_SIGNALS:
    void titleChanged();
    void isEditingChanged();
    void titleDraftChanged();
    void renameRequested(const QString& title);

private:
    void setEditing(bool editing);

    QString title_;
    bool editing_ = false;
    QString draft_;
};

} // namespace yorvane
