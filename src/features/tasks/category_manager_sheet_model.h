#pragma once

#include "features/tasks/task_board_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The category manager sheet's own state and rules: the create field, the one row in rename mode with its
// draft, and what the header and the create row show. Every change goes to the board's model, which the sheet
// shares with the board; the sheet never calls the store. Its texts are fixed English texts.
class CategoryManagerSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::TaskBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    Q_PROPERTY(QString newLabel READ newLabel WRITE setNewLabel NOTIFY newLabelChanged)
    // Id text of the category in rename mode; empty when none is.
    Q_PROPERTY(QString renamingId READ renamingId NOTIFY renamingChanged)
    Q_PROPERTY(QString renameDraft READ renameDraft WRITE setRenameDraft NOTIFY renamingChanged)

    // The language the title and subtitle are written in.
    Q_PROPERTY(QString languageCode MEMBER languageCode_ NOTIFY boardStateChanged)
    Q_PROPERTY(QString title READ title NOTIFY boardStateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY boardStateChanged)
    Q_PROPERTY(bool limitReached READ limitReached NOTIFY boardStateChanged)
    Q_PROPERTY(bool addDisabled READ addDisabled NOTIFY addDisabledChanged)
    Q_PROPERTY(QString limitMessage READ limitMessage CONSTANT)
    // The board's category message; empty when there is none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    explicit CategoryManagerSheetModel(QObject* parent = nullptr);

    TaskBoardModel* board() const { return board_; }
    void setBoard(TaskBoardModel* board);
    QString newLabel() const { return newLabel_; }
    void setNewLabel(const QString& text);
    QString renamingId() const { return renamingId_; }
    QString renameDraft() const { return renameDraft_; }
    void setRenameDraft(const QString& text);

    // "Personal Task Categories" or "Project Task Categories".
    QString title() const;
    // The list's description, then "3/12 categories" and a full stop.
    QString subtitle() const;
    // 12 categories or more: no more can be created.
    bool limitReached() const;
    bool addDisabled() const;
    QString limitMessage() const;
    QString errorMessage() const;

    // Return in the create field, and "Add": hands the typed text to the board and empties the field at once.
    Q_INVOKABLE void submitNewCategory();
    // The pencil: this row in rename mode, its label as the draft; another row in rename mode leaves it.
    Q_INVOKABLE void startRename(const QString& categoryId);
    // The checkmark, and Return in the rename field: the row leaves rename mode at once and the board renames.
    Q_INVOKABLE void submitRename(const QString& categoryId);
    // The xmark: nothing is sent.
    Q_INVOKABLE void cancelRename();
    // The trash: no confirmation; the row goes when the board removes the category.
    Q_INVOKABLE void deleteCategory(const QString& categoryId);

Q_SIGNALS:
    void boardChanged();
    void newLabelChanged();
    void renamingChanged();
    void boardStateChanged();
    void addDisabledChanged();
    void errorMessageChanged();

private:
    void setRenaming(const QString& id, const QString& draft);

    QPointer<TaskBoardModel> board_;
    QString languageCode_ = QStringLiteral("en");
    QString newLabel_;
    QString renamingId_;
    QString renameDraft_;
};

} // namespace yorvane
