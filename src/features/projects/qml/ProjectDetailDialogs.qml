// The sheets and dialogs are components this file's loaders make here; Qt 6.4 cannot create them through a
// loader once they are marked bound, so the linter is told that their names from this file are meant.
// qmllint disable unqualified

import QtQuick
import QtQuick.Controls.Basic
import Yorvane.Localization
import Yorvane.Projects

// The open project's sheets and confirmations: its settings, the rename sheet, the delete, move and section
// confirmations. The detail view makes this the first time one of them opens, as most visits open none, and
// each of them the first time it is asked for.
Item {
    id: root

    required property ProjectDetailView view

    // The sheet or dialog of that name, made if it was not yet: "settings", "rename", "delete",
    // "sectionConfirm", "moveToCloud" or "moveToLocal".
    function made(name) {
        const loader = loaders()[name];
        loader.active = true;
        return loader.item;
    }
    function loaders() {
        return {
            settings: settingsSheet,
            rename: renameSheet,
            delete: confirmDelete,
            sectionConfirm: sectionConfirm,
            moveToCloud: confirmMoveToCloud,
            moveToLocal: confirmMoveToLocal
        };
    }
    // Closes whichever of them is open.
    function closeAll() {
        for (const loader of [settingsSheet, renameSheet, confirmDelete, sectionConfirm, confirmMoveToCloud, confirmMoveToLocal]) {
            if (loader.item)
                (loader.item as Popup).close();
        }
    }

    Loader {
        id: settingsSheet
        active: false
        sourceComponent: ProjectSettingsSheet {
            objectName: "settingsSheet"
            project: root.view.project
            store: root.view.store
            listModel: root.view.listModel
            canSyncProject: root.view.listModel !== null && root.view.listModel.canSyncProjects
            // The sheet closes first, so a confirmation or the rename sheet never opens on top of it.
            function then(action) {
                close();
                root.view.afterSettingsClose(action);
            }
            onRenameRequested: then(() => root.made("rename").openWith(root.view.project ? root.view.project.name : ""))
            onExportRequested: then(() => root.view.openExportDialog())
            onArchiveToggleRequested: root.view.listModel.setArchived(root.view.projectId, !archived)
            onMoveToCloudRequested: then(() => root.made("moveToCloud").open())
            onMoveToLocalRequested: then(() => root.made("moveToLocal").open())
            onDeleteRequested: then(() => root.made("delete").open())
        }
    }

    Loader {
        id: renameSheet
        active: false
        sourceComponent: RenameProjectSheet {
            onSaveRequested: name => root.view.listModel.rename(root.view.projectId, name)
        }
    }

    Loader {
        id: confirmDelete
        active: false
        sourceComponent: ProjectConfirmDialog {
            title: ProjectsPresentation.deleteTitle(root.view.project ? root.view.project.name : "", Loc.languageCode)
            message: "Tasks, notes, and other project records will no longer be visible."
            confirmLabel: "Delete Project"
            destructive: true
            onConfirmed: root.view.listModel.deleteProject(root.view.projectId)
        }
    }
    Loader {
        id: sectionConfirm
        active: false
        sourceComponent: ProjectConfirmDialog {
            objectName: "sectionConfirm"
            destructive: true
            // What the section runs once the answer is yes; the next request replaces it.
            property var accept: null
            onConfirmed: if (accept) accept.call()
        }
    }
    Loader {
        id: confirmMoveToCloud
        active: false
        sourceComponent: ProjectConfirmDialog {
            title: ProjectsPresentation.moveTitle(root.view.project ? root.view.project.name : "", true, Loc.languageCode)
            message: ProjectsPresentation.moveMessage(true)
            confirmLabel: "Move to Cloud"
            onConfirmed: root.view.listModel.transferLocalToCloud(root.view.projectId)
        }
    }
    Loader {
        id: confirmMoveToLocal
        active: false
        sourceComponent: ProjectConfirmDialog {
            title: ProjectsPresentation.moveTitle(root.view.project ? root.view.project.name : "", false, Loc.languageCode)
            message: ProjectsPresentation.moveMessage(false)
            confirmLabel: "Move to Local"
            onConfirmed: root.view.listModel.transferCloudToLocal(root.view.projectId)
        }
    }
}
