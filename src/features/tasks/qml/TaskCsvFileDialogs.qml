import QtQuick
import Yorvane.Kit
import Yorvane.Localization
import Yorvane.Tasks
import Yorvane.UI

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

    YFileDialog {
        id: importDialog
        objectName: "taskCsvImportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Import CSV")
        fileMode: YFileDialog.OpenFile
        nameFilters: [Loc.t("CSV files") + " (*.csv *.txt)"]
        onAccepted: if (root.model) root.model.importTasksCSVFile(selectedFile)
    }

    YFileDialog {
        id: exportDialog
        objectName: "taskCsvExportDialog"
        currentFolder: DialogFolders.start
        title: Loc.t("Export CSV")
        fileMode: YFileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [Loc.t("CSV files") + " (*.csv)"]
        onAccepted: if (root.model) root.model.exportTasksCSVFile(selectedFile)
    }
}
