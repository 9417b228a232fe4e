import QtQuick
import QtQuick.Dialogs
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Tasks

// The desktop's file choosers of a task board's CSV import and export. The model reads and writes the files.
Item {
    id: root

    property TaskBoardModel model

    function chooseImportFile() {
        importDialog.open();
    }

    function chooseExportFile() {
        exportDialog.selectedFile = exportDialog.currentFolder + "/" + (root.model ? root.model.csvExportFileName() : "tasks.csv");
        exportDialog.open();
    }

    FileDialog {
        id: importDialog
        objectName: "taskCsvImportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Import CSV")
        fileMode: FileDialog.OpenFile
        nameFilters: [Loc.t("CSV files") + " (*.csv *.txt)"]
        onAccepted: if (root.model) root.model.importTasksCSVFile(selectedFile)
    }

    FileDialog {
        id: exportDialog
        objectName: "taskCsvExportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Export CSV")
        fileMode: FileDialog.SaveFile
        // Qt's own dialog names its button "Open" in every mode.
        acceptLabel: Loc.t("Save")
        defaultSuffix: "csv"
        nameFilters: [Loc.t("CSV files") + " (*.csv)"]
        onAccepted: if (root.model) root.model.exportTasksCSVFile(selectedFile)
    }
}
